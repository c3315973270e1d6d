// The cell cursor: walks a text and its cell map together. Cell is 1-based
// (CellCount + 1 = on the "0" end sentinel); Pos is the 1-based byte position
// of the character that owns the current cell. A tab's filler cells share the
// tab's Pos; the sentinel counts as one more position. The cursor never moves
// before cell 1 or past the sentinel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class TEditorAttributeArray {
 public:
  // Over an empty map: on the sentinel.
  TEditorAttributeArray() { Reset({}, {}); }
  TEditorAttributeArray(std::string_view Text, std::string_view CellMap) { Reset(Text, CellMap); }
  // A copy of a cursor that owns its text owns a copy of the text.
  TEditorAttributeArray(const TEditorAttributeArray& Other) { *this = Other; }
  TEditorAttributeArray& operator=(const TEditorAttributeArray& Other);

  // Starts over on another text and map, reusing this cursor's storage; the
  // cursor then stands on cell 1 (or on the sentinel for an empty map).
  void Reset(std::string_view Text, std::string_view CellMap);
  // As Reset, without copying: Text must outlive the cursor's use, and
  // CellMap's bytes are taken by swapping buffers with it (CellMap comes back
  // with unspecified contents, ready to be rebuilt).
  void ResetOver(std::string_view Text, std::string& CellMap);

  char Code() const { return FCode; }
  // The cell map with the "0" sentinel appended.
  const std::string& Codes() const { return FCodes; }
  int Cell() const { return FCell; }
  std::string_view Text() const { return FText; }
  int Pos() const { return FPos; }
  int CellCount() const { return static_cast<int>(FCodes.size()) - 1; }

  // One cell on; Pos moves unless the new cell is a tab filler.
  void Next() {
    if (FCode == '0') return;
    Stand(FCell + 1);
  }
  // Undoes what Next did on the way into the current cell.
  void Prior() {
    if (FCell <= 1) return;
    Stand(FCell - 1);
  }
  // As repeated Next or Prior: ends on C, or on cell 1 or the sentinel.
  void MoveTo(int C) {
    if (C < 1) C = 1;
    if (C > CellCount() + 1) C = CellCount() + 1;
    Stand(C);
  }

  // The character owning the current cell (empty on the sentinel). A view
  // into Text, valid while Text is.
  std::string_view CurChar() const;
  // The character of the next cell; the cursor stays where it is.
  std::string_view NextChar();

 private:
  void Stand(int C) {
    FCell = C;
    FCode = FCodes[C - 1];
    FPos = FFillers ? FPosOf[C] : C;
  }
  void Start();

  char FCode = 0;
  std::string FCodes;
  int FCell = 0;
  std::string_view FText;  // FOwnText, or the caller's text for ResetOver
  std::string FOwnText;
  bool FOwnsText = false;
  int FPos = 0;
  // Pos for each cell 0 ... CellCount + 1, so that every move is a single
  // step however far it goes; without filler cells Pos equals Cell.
  bool FFillers = false;
  std::vector<int> FPosOf;
};

}  // namespace tarn
