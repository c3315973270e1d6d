// TParserOptions: tokenizer settings as plain values.
#include "editor/parser/parser_options.h"

#include <algorithm>

#include "editor/text/lead_bytes.h"

namespace tarn {

int CompareIgnoringCase(std::string_view A, std::string_view B) {
  auto fold = [](unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; };
  size_t i = 0;
  while (i < A.size() && i < B.size()) {
    unsigned char a = A[i];
    unsigned char b = B[i];
    if (IsLeadByte(a) && IsLeadByte(b) && i + 1 < A.size() && i + 1 < B.size()) {
      // A double-byte character: both bytes as they are.
      if (a != b) return a < b ? -1 : 1;
      unsigned char ta = A[i + 1];
      unsigned char tb = B[i + 1];
      if (ta != tb) return ta < tb ? -1 : 1;
      i += 2;
      continue;
    }
    int fa = IsLeadByte(a) ? a : fold(a);
    int fb = IsLeadByte(b) ? b : fold(b);
    if (fa != fb) return fa < fb ? -1 : 1;
    ++i;
  }
  if (A.size() == B.size()) return 0;
  return A.size() < B.size() ? -1 : 1;
}

void TParserOptions::SetQuotation(std::string_view Value) {
  size_t n = Value.empty() ? 0 : (Value.size() >= 2 && IsLeadByte(Value[0]) ? 2 : 1);
  FQuotation = Value.substr(0, n);
}

void TParserOptions::SetColors(TColorClass Class, const TEditorColor* Color) {
  if (Class > ccNone && Class < ccBracket) FColors[Class] = Color;
}

void TParserOptions::SetTagColor(int BracketIndex, const TEditorColor* Color) {
  if (BracketIndex < 0) return;
  if (FTagColors.size() <= static_cast<size_t>(BracketIndex)) FTagColors.resize(BracketIndex + 1);
  FTagColors[BracketIndex] = Color;
}

void TParserOptions::AddReserveWord(std::string_view Word) {
  auto less = [](const std::string& a, std::string_view b) {
    return CompareIgnoringCase(a, b) < 0;
  };
  auto at = std::lower_bound(FReserveWords.begin(), FReserveWords.end(), Word, less);
  if (at != FReserveWords.end() && CompareIgnoringCase(*at, Word) == 0) return;
  FReserveWords.insert(at, std::string(Word));
  FWords.Add(Word);
}

std::string_view TParserOptions::LeftBracket(int Index) const {
  return Index >= 0 && Index < BracketCount() ? std::string_view(Brackets[Index].Left)
                                              : std::string_view();
}

std::string_view TParserOptions::RightBracket(int Index) const {
  return Index >= 0 && Index < BracketCount() ? std::string_view(Brackets[Index].Right)
                                              : std::string_view();
}

const TEditorColor* TParserOptions::BracketColor(int Index) const {
  return Index >= 0 && Index < BracketCount() ? Brackets[Index].Color : nullptr;
}

const TEditorColor* TParserOptions::Colors(TColorClass Class) const {
  return Class > ccNone && Class < ccBracket ? FColors[Class] : nullptr;
}

bool TParserOptions::IsReserveWord(std::string_view Word) const {
  return FWords.Contains(Word);
}

const TEditorColor* TParserOptions::TagColor(int BracketIndex) {
  if (BracketIndex < 0 || BracketIndex >= BracketCount()) return nullptr;
  return static_cast<size_t>(BracketIndex) < FTagColors.size() ? FTagColors[BracketIndex] : nullptr;
}

}  // namespace tarn
