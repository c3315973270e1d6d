#include "editor/text/cell_cursor.h"

namespace tarn {

void TEditorAttributeArray::Reset(std::string_view Text, std::string_view CellMap) {
  FOwnText.assign(Text);
  FText = FOwnText;
  FOwnsText = true;
  FCodes.assign(CellMap);
  Start();
}

TEditorAttributeArray& TEditorAttributeArray::operator=(const TEditorAttributeArray& Other) {
  if (this == &Other) return *this;
  FCode = Other.FCode;
  FCodes = Other.FCodes;
  FCell = Other.FCell;
  FOwnText = Other.FOwnText;
  FOwnsText = Other.FOwnsText;
  FText = FOwnsText ? std::string_view(FOwnText) : Other.FText;
  FPos = Other.FPos;
  FFillers = Other.FFillers;
  FPosOf = Other.FPosOf;
  return *this;
}

void TEditorAttributeArray::ResetOver(std::string_view Text, std::string& CellMap) {
  FText = Text;
  FOwnsText = false;
  FCodes.swap(CellMap);
  Start();
}

void TEditorAttributeArray::Start() {
  FCodes += '0';
  // Walking from cell 0 (Pos 0), every cell but a tab filler is one more
  // position; the sentinel counts as one.
  FFillers = FCodes.find('3') != std::string::npos;
  if (FFillers) {
    const int cells = static_cast<int>(FCodes.size());
    FPosOf.resize(cells + 1);
    int pos = 0;
    FPosOf[0] = 0;
    for (int c = 1; c <= cells; ++c) {
      pos += FCodes[c - 1] != '3';
      FPosOf[c] = pos;
    }
  }
  Stand(1);
}

std::string_view TEditorAttributeArray::CurChar() const {
  if (FCode == '0') return {};
  // 0-based start of the owning character.
  int start = FPos - 1;
  int length = 1;
  if (FCode == '5') {
    start = FPos - 2;
    length = 2;
  } else if (FCode == '4') {
    length = 2;
  }
  // A lead byte at the very end has no trail byte behind it.
  const int size = static_cast<int>(FText.size());
  if (start < 0 || start >= size) return {};
  if (start + length > size) length = size - start;
  return FText.substr(start, length);
}

std::string_view TEditorAttributeArray::NextChar() {
  // On the sentinel there is no next cell, and Next would not move.
  if (FCode == '0') return {};
  Next();
  std::string_view c = CurChar();
  Prior();
  return c;
}

}  // namespace tarn
