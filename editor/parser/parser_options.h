// TParserOptions: tokenizer settings held as plain values, for the tools
// and for tokenizing without an editor control. The editor control does not
// use it; it forwards TParserEditor to its own View settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/parser/parser_editor.h"
#include "editor/parser/reserve_words.h"

namespace tarn {

struct TParserBracket {
  std::string Left;
  std::string Right;
  const TEditorColor* Color = nullptr;
};

class TParserOptions : public TParserEditor {
 public:
  // Bracket items, in the order they are tried.
  std::vector<TParserBracket> Brackets;

  void SetCommenter(std::string_view Value) { FCommenter = Value; }
  // Keeps the first character only (two bytes for a double-byte one).
  void SetQuotation(std::string_view Value);
  void SetHexPrefix(std::string_view Value) { FHexPrefix = Value; }
  void SetControlCode(bool Value) { FControlCode = Value; }
  void SetMail(bool Value) { FMail = Value; }
  void SetUrl(bool Value) { FUrl = Value; }
  void SetColors(TColorClass Class, const TEditorColor* Color);
  // The colour handed out for tokens inside tags, per bracket item.
  void SetTagColor(int BracketIndex, const TEditorColor* Color);
  // Adds a reserved word unless one equal to it ignoring case is there.
  void AddReserveWord(std::string_view Word);
  const std::vector<std::string>& ReserveWords() const { return FReserveWords; }

  int BracketCount() const override { return static_cast<int>(Brackets.size()); }
  std::string_view LeftBracket(int Index) const override;
  std::string_view RightBracket(int Index) const override;
  const TEditorColor* BracketColor(int Index) const override;
  std::string_view Commenter() const override { return FCommenter; }
  std::string_view Quotation() const override { return FQuotation; }
  std::string_view HexPrefix() const override { return FHexPrefix; }
  bool ControlCode() const override { return FControlCode; }
  bool Mail() const override { return FMail; }
  bool Url() const override { return FUrl; }
  const TEditorColor* Colors(TColorClass Class) const override;
  bool IsReserveWord(std::string_view Word) const override;
  const bool* ReserveWordStarts() const override { return FWords.Starts(); }
  const TEditorColor* TagColor(int BracketIndex) override;

 private:
  std::string FCommenter;
  std::string FQuotation;
  std::string FHexPrefix;
  bool FControlCode = false;
  bool FMail = false;
  bool FUrl = false;
  const TEditorColor* FColors[ccBracket + 1] = {};
  std::vector<const TEditorColor*> FTagColors;
  std::vector<std::string> FReserveWords;  // sorted ignoring case
  TReserveWords FWords;                    // the same, for look-ups
};

// Compares two Shift_JIS texts ignoring the case of single-byte ASCII
// letters; double-byte characters (both bytes) compare exactly.
int CompareIgnoringCase(std::string_view A, std::string_view B);

}  // namespace tarn
