// The options and character lists of the line-break rules. Each setter
// stores a value only when it differs (strings byte for byte) and then
// notifies; WrapByte is clamped to 20 ... 250 by its setter (not by Assign).
#pragma once

#include <string>

#include "editor/settings/field_table.h"
#include "editor/settings/notify_persistent.h"

namespace tarn {

// Shift_JIS defaults, written as bytes so that they do not depend on how
// sources are compiled: characters that may not begin a row,
// "、。，．・？！゛゜ヽヾゝゞ々ー）］｝」』!),.:;?]}｡｣､･ｰﾞﾟ" (56 bytes) ...
inline constexpr const char* DefaultFollowStr =
    "\x81\x41\x81\x42\x81\x43\x81\x44\x81\x45\x81\x48\x81\x49\x81\x4a\x81\x4b\x81\x52"
    "\x81\x53\x81\x54\x81\x55\x81\x58\x81\x5b\x81\x6a\x81\x6e\x81\x70\x81\x76\x81\x78"
    "!),.:;?]}"
    "\xa1\xa3\xa4\xa5\xb0\xde\xdf";
// ... that may not end a row, "（［｛「『([{｢" (14 bytes) ...
inline constexpr const char* DefaultLeadStr =
    "\x81\x69\x81\x6d\x81\x6f\x81\x75\x81\x77"
    "([{"
    "\xa2";
// ... and that may hang past the right edge, "、。，．,.｡､" (12 bytes).
inline constexpr const char* DefaultPunctuationStr =
    "\x81\x41\x81\x42\x81\x43\x81\x44"
    ",."
    "\xa1\xa4";

class TEditorWrapOption : public TNotifyPersistent {
 public:
  TEditorWrapOption();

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

  static constexpr auto Fields() {
    using C = TEditorWrapOption;
    return std::tuple{
        SetterField("FollowRetMark", &C::FFollowRetMark, false, &C::SetFollowRetMark),
        SetterField("FollowPunctuation", &C::FFollowPunctuation, false, &C::SetFollowPunctuation),
        SetterField("FollowStr", &C::FFollowStr, DefaultFollowStr, &C::SetFollowStr),
        SetterField("Leading", &C::FLeading, false, &C::SetLeading),
        SetterField("LeadStr", &C::FLeadStr, DefaultLeadStr, &C::SetLeadStr),
        SetterField("PunctuationStr", &C::FPunctuationStr, DefaultPunctuationStr,
                    &C::SetPunctuationStr),
        SetterField("WordBreak", &C::FWordBreak, false, &C::SetWordBreak),
        SetterField("WrapByte", &C::FWrapByte, 80, &C::SetWrapByte),
    };
  }

 private:
  bool FFollowRetMark{};
  bool FFollowPunctuation{};
  std::string FFollowStr;
  bool FLeading{};
  std::string FLeadStr;
  std::string FPunctuationStr;
  bool FWordBreak{};
  int FWrapByte{};
};

}  // namespace tarn
