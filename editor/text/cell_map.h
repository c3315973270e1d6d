// The cell map of a row: one code per display cell, built left to right from
// the row's bytes (tabs unexpanded):
//   "1" a single-byte character that is not a delimiter, "2" a delimiter,
//   "3" a filler cell of a tab (the tab's own cell is "1" or "2"),
//   "4" / "5" the left / right half of a double-byte character.
// A tab fills up to the next tab stop and, with wrapping on, never past a
// multiple of the wrap width. A lead byte at the very end still gives "45".
// The map's length is the row's display width; ExpandTabs gives the drawn
// text, one byte per cell.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/text/delimiters.h"
#include "editor/text/trail_runs.h"

namespace tarn {

constexpr char ccEnd = '0';  // the cell cursor's end sentinel
constexpr char ccOrdinary = '1';
constexpr char ccDelimiter = '2';
constexpr char ccTabFill = '3';
constexpr char ccLeftHalf = '4';
constexpr char ccRightHalf = '5';

// What the width of a tab depends on.
struct TCellLayout {
  int TabSpaceCount = 8;
  bool WordWrap = false;
  int WrapByte = 80;
};

// The tab width rule of the caret settings: 2 ... 8, rounded down to even.
int ClampTabSpaceCount(int Value);

// Builds cell maps for one delimiter set (and the lead-byte set in force
// when it was made) with a per-byte table, for callers that map many rows.
class TCellMapper {
 public:
  explicit TCellMapper(const TCharSet& Delimiters = DefaultDelimiters());
  // Writes the cell map of Text into Map (replacing it; its storage is reused).
  void Build(std::string_view Text, const TCellLayout& Layout, std::string& Map) const;

 private:
  friend class TLineCells;
  std::array<uint8_t, 256> FLead;  // 1 for a lead byte
  std::array<char, 256> FCode;     // "4" for a lead byte, else "1" or "2"
};

// Cell numbers and byte positions within a line: 64-bit, since a line of up
// to 2^31 - 1 bytes (the longest a document holds) takes up to 8 cells per
// byte, and the cursor's sentinel lies one past the end.
using TCellIndex = int64_t;

// The cell map of one line worked out only where it is looked at, walked
// like the cell cursor (TEditorAttributeArray: Cell 1-based, CellCount + 1
// the "0" sentinel, Pos the 1-based byte position owning the cell), with
// the same codes the map would hold. Cutting a long line looks at a few
// cells near each cut; this finds them from the bytes around them (the
// lead bytes just before a byte tell whether it is a second byte) and the
// line's real tabs, without a pass over every byte.
class TLineCells {
 public:
  // Over Text (which must outlive the use), standing on cell 1.
  void Reset(std::string_view Text, const TCellMapper& Mapper, const TCellLayout& Layout);

  char Code() const { return FCode; }
  TCellIndex Cell() const { return FCell; }
  TCellIndex Pos() const { return FPos; }
  TCellIndex CellCount() const { return FCellCount; }
  void Next() {
    if (FCode != ccEnd) Stand(FCell + 1);
  }
  void Prior() {
    if (FCell > 1) Stand(FCell - 1);
  }
  void MoveTo(TCellIndex C) {
    if (C < 1) C = 1;
    if (C > FCellCount + 1) C = FCellCount + 1;
    Stand(C);
  }
  std::string_view CurChar() const { return CharAt(FCode, FPos); }
  std::string_view NextChar();
  // Tells that the current cell starts a row, so that later looks need not
  // go back past it (it starts a character unless it is a second half).
  void RowStartsHere();

 private:
  // A run of the line's cells: the bytes between real tabs, or one tab
  // (none for a line without real tabs).
  struct TSegment {
    TCellIndex FirstByte;
    TCellIndex Bytes;
    TCellIndex FirstCell;  // 0-based
    TCellIndex Cells;
    bool Tab;
  };
  void Stand(TCellIndex C);
  // The code and position of cell C without moving there.
  void Look(TCellIndex C, char& Code, TCellIndex& Pos);
  // Whether byte I (0-based) is the second byte of a character, given that
  // a character starts at Floor (<= I).
  bool IsTrail(TCellIndex I, TCellIndex Floor) {
    const auto* text = reinterpret_cast<const unsigned char*>(FText.data());
    const auto& lead = FMapper->FLead;
    return FTrail.IsTrail(text, static_cast<size_t>(I), static_cast<size_t>(Floor),
                          [&lead](unsigned char b) { return lead[b] != 0; });
  }
  std::string_view CharAt(char Code, TCellIndex Pos) const;

  std::string_view FText;
  const TCellMapper* FMapper = nullptr;
  std::vector<TSegment> FSegments;
  TCellIndex FCellCount = 0;
  TCellIndex FEndPos = 1;  // Pos of the sentinel
  size_t FSegment = 0;
  TCellIndex FFloor = 0;  // a byte known to start a character
  TTrailRuns FTrail;
  char FCode = ccEnd;
  TCellIndex FCell = 1;
  TCellIndex FPos = 1;
};

// Writes the cell map of Text into Map (replacing it; its storage is reused).
void BuildCellMap(std::string_view Text, const TCharSet& Delimiters, const TCellLayout& Layout,
                  std::string& Map);
std::string CellMap(std::string_view Text, const TCharSet& Delimiters, const TCellLayout& Layout);

// The length of the cell map, without building it.
TCellIndex LineCellCount(std::string_view Text, const TCellLayout& Layout);
// The same as a column: INT_MAX for a line wider than that.
int DisplayWidth(std::string_view Text, const TCellLayout& Layout);

// The text as drawn: each tab becomes spaces up to its tab stop, double-byte
// pairs and other bytes are copied. A lead byte at the very end is followed
// by one space so that the result keeps one byte per cell. A text needing
// neither is returned unchanged.
std::string ExpandTabs(std::string_view Text, const TCellLayout& Layout);

}  // namespace tarn
