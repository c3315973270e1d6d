// The options and character lists of the line-break rules. Each setter
// stores a value only when it differs (strings byte for byte) and then
// notifies; WrapByte is clamped to 20 ... 250 by its setter (not by Assign).
#pragma once

#include <string>

#include "editor/settings/notify_persistent.h"

namespace tarn {

// Shift_JIS defaults: characters that may not begin a row,
// "、。，．・？！゛゜ヽヾゝゞ々ー）］｝」』!),.:;?]}｡｣､･ｰﾞﾟ" (56 bytes) ...
extern const char* const DefaultFollowStr;
// ... that may not end a row, "（［｛「『([{｢" (14 bytes) ...
extern const char* const DefaultLeadStr;
// ... and that may hang past the right edge, "、。，．,.｡､" (12 bytes).
extern const char* const DefaultPunctuationStr;

class TEditorWrapOption : public TNotifyPersistent {
 public:
  std::string ClassName() const override { return "TEditorWrapOption"; }

  // A line that fills its last row exactly takes its line break there.
  bool FollowRetMark() const { return FFollowRetMark; }
  void SetFollowRetMark(bool Value);
  // Characters of PunctuationStr may hang past the wrap width.
  bool FollowPunctuation() const { return FFollowPunctuation; }
  void SetFollowPunctuation(bool Value);
  const std::string& FollowStr() const { return FFollowStr; }
  void SetFollowStr(const std::string& Value);
  // Applies LeadStr and FollowStr.
  bool Leading() const { return FLeading; }
  void SetLeading(bool Value);
  const std::string& LeadStr() const { return FLeadStr; }
  void SetLeadStr(const std::string& Value);
  const std::string& PunctuationStr() const { return FPunctuationStr; }
  void SetPunctuationStr(const std::string& Value);
  // Rows are cut only after a delimiter, a tab or a double-byte character.
  bool WordBreak() const { return FWordBreak; }
  void SetWordBreak(bool Value);
  // The wrap width in display cells.
  int WrapByte() const { return FWrapByte; }
  void SetWrapByte(int Value);

  // From another TEditorWrapOption: all eight values (WrapByte unclamped),
  // then one notification. Any other source fails with the assign error.
  void Assign(const TPersistent* Source) override;

 private:
  bool FFollowRetMark = false;
  bool FFollowPunctuation = false;
  std::string FFollowStr = DefaultFollowStr;
  bool FLeading = false;
  std::string FLeadStr = DefaultLeadStr;
  std::string FPunctuationStr = DefaultPunctuationStr;
  bool FWordBreak = false;
  int FWrapByte = 80;
};

}  // namespace tarn
