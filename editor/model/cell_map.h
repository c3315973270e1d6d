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

#include "editor/model/delimiters.h"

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
  std::array<uint8_t, 256> FLead;  // 1 for a lead byte
  std::array<char, 256> FCode;     // "4" for a lead byte, else "1" or "2"
};

// Writes the cell map of Text into Map (replacing it; its storage is reused).
void BuildCellMap(std::string_view Text, const TCharSet& Delimiters, const TCellLayout& Layout,
                  std::string& Map);
std::string CellMap(std::string_view Text, const TCharSet& Delimiters, const TCellLayout& Layout);

// The length of the cell map, without building it.
int DisplayWidth(std::string_view Text, const TCellLayout& Layout);

// The text as drawn: each tab becomes spaces up to its tab stop, double-byte
// pairs and other bytes are copied. A lead byte at the very end is followed
// by one space so that the result keeps one byte per cell. A text needing
// neither is returned unchanged.
std::string ExpandTabs(std::string_view Text, const TCellLayout& Layout);

}  // namespace tarn
