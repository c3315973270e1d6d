// The cell cursor over tabs and double-byte characters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/text/cell_cursor.h"
#include "editor/text/cell_map.h"

namespace tarn {
namespace {

// Checks a cursor that steps through a row cell by cell, where one tab or double-byte character
// can fill several cells. A stop pairs a 1-based cell with its map code, the 1-based byte position
// and the whole character found there. The walk cases drive Next and Prior over a map written by
// hand, while the tab fixture takes its map from CellMap and jumps with MoveTo. A walk ends on a
// sentinel, one cell past the map, with code '0' and an empty character.
struct TStop {
  int cell;
  char code;
  int pos;
  std::string curChar;
};

void ExpectAt(const TEditorAttributeArray& c, const TStop& s, const std::string& where) {
  EXPECT_EQ(c.Cell(), s.cell) << where;
  EXPECT_EQ(c.Code(), s.code) << where;
  EXPECT_EQ(c.Pos(), s.pos) << where;
  EXPECT_EQ(std::string(c.CurChar()), s.curChar) << where;
}

struct TWalkCase {
  const char* name;
  std::string text;
  std::string map;
  std::vector<TStop> stops;  // cell 1 ... the sentinel
};

class CellCursorWalkTest : public testing::TestWithParam<TWalkCase> {};

// Next from cell 1 to the sentinel visits each stop; Prior back visits them
// in reverse, so Prior undoes Next exactly.
TEST_P(CellCursorWalkTest, NextAndPriorVisitEveryCell) {
  const TWalkCase& w = GetParam();
  TEditorAttributeArray c(w.text, w.map);
  EXPECT_EQ(c.CellCount(), static_cast<int>(w.map.size()));
  // Codes is the map plus the sentinel's '0', so it is one longer than CellCount.
  EXPECT_EQ(c.Codes(), w.map + "0");
  for (size_t i = 0; i < w.stops.size(); ++i) {
    ExpectAt(c, w.stops[i], "forward " + std::to_string(i));
    // This also runs on the last stop: with six stops the sixth Next is called on the sentinel and
    // must not move.
    c.Next();
  }
  ExpectAt(c, w.stops.back(), "Next on the sentinel stays");
  // The test reads i before decrementing it, so six stops give 5 down to 0 and the unsigned index
  // never wraps inside the body.
  for (size_t i = w.stops.size(); i-- > 0;) {
    ExpectAt(c, w.stops[i], "back " + std::to_string(i));
    c.Prior();
  }
  ExpectAt(c, w.stops.front(), "Prior on cell 1 stays");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CellCursorWalkTest,
    testing::Values(
        TWalkCase{"LetterTabLetter",
                  "a\tb",
                  "12331",
                  {{1, '1', 1, "a"},
                   {2, '2', 2, "\t"},
                   {3, '3', 2, "\t"},
                   {4, '3', 2, "\t"},
                   {5, '1', 3, "b"},
                   {6, '0', 4, ""}}},
        TWalkCase{"DoubleByteCharacters",
                  "\x82\xa0x\x88\x9f",
                  "45145",
                  {{1, '4', 1, "\x82\xa0"},
                   {2, '5', 2, "\x82\xa0"},
                   {3, '1', 3, "x"},
                   {4, '4', 4, "\x88\x9f"},
                   {5, '5', 5, "\x88\x9f"},
                   {6, '0', 6, ""}}},
        TWalkCase{"LeadByteAtTheEnd",
                  "a\x82",
                  "145",
                  {{1, '1', 1, "a"}, {2, '4', 2, "\x82"}, {3, '5', 3, "\x82"}, {4, '0', 4, ""}}},
        TWalkCase{"Empty", "", "", {{1, '0', 1, ""}}}),
    [](const testing::TestParamInfo<TWalkCase>& info) { return info.param.name; });

// The cursor over a, TAB, b with tab stops every 4 cells.
class CellCursorTabTest : public testing::Test {
 protected:
  // Must stay declared before c: members are initialized in declaration order, and c's initializer
  // reads text.
  const std::string text = "a\tb";
  TEditorAttributeArray c{text, CellMap(text, DefaultDelimiters(), TCellLayout{4, false, 80})};
};

TEST_F(CellCursorTabTest, MapAndMoves) {
  EXPECT_EQ(c.Codes(), "123310");
  c.MoveTo(4);
  ExpectAt(c, {4, '3', 2, "\t"}, "MoveTo(4) stands on the tab");
  c.MoveTo(3);
  c.Prior();
  // Cells 2 to 4 all belong to the tab at byte 2, so a step between them changes the cell but not
  // Pos.
  ExpectAt(c, {2, '2', 2, "\t"}, "Prior from 3 to 2 keeps Pos");
  EXPECT_EQ(std::string(c.NextChar()), "\t");
  ExpectAt(c, {2, '2', 2, "\t"}, "NextChar leaves the cursor");
  c.MoveTo(5);
  c.Next();
  ExpectAt(c, {6, '0', 4, ""}, "Next from 5 reaches the sentinel");
  EXPECT_EQ(std::string(c.NextChar()), "");
  ExpectAt(c, {6, '0', 4, ""}, "NextChar on the sentinel leaves the cursor");
  c.MoveTo(99);
  // A target past the end stops on the sentinel, here cell 6 after the five map cells.
  EXPECT_EQ(c.Cell(), 6);
  c.MoveTo(-5);
  ExpectAt(c, {1, '1', 1, "a"}, "MoveTo below 1 stops on cell 1");
}

TEST(CellCursor, NextCharReadsTheNextCharacterWhole) {
  // A hex escape takes every hex digit that follows; y is not one, so it stays a character of its
  // own.
  const std::string text = "x\x82\xa0y";
  TEditorAttributeArray c(text, "1451");
  EXPECT_EQ(std::string(c.NextChar()), "\x82\xa0");
  c.MoveTo(2);
  EXPECT_EQ(std::string(c.NextChar()), "\x82\xa0");  // from the left half: the right half
  c.MoveTo(3);
  EXPECT_EQ(std::string(c.NextChar()), "y");
  EXPECT_EQ(c.Cell(), 3);
}

TEST(CellCursor, ResetStartsOverOnANewText) {
  TEditorAttributeArray c("abc", "111");
  c.MoveTo(3);
  c.Reset("\x82\xa0", "45");
  ExpectAt(c, {1, '4', 1, "\x82\xa0"}, "after Reset");
  EXPECT_EQ(c.Text(), "\x82\xa0");
  EXPECT_EQ(c.CellCount(), 2);
}

// Destroying the original before reading the copy shows that the copy's text and position do not
// depend on it.
TEST(CellCursor, ACopyKeepsItsOwnTextWhenTheOriginalGoes) {
  auto original = std::make_unique<TEditorAttributeArray>("x\x82\xa0", "145");
  original->MoveTo(3);
  TEditorAttributeArray copy = *original;
  original.reset();
  ExpectAt(copy, {3, '5', 3, "\x82\xa0"}, "copy");
  copy.Prior();
  ExpectAt(copy, {2, '4', 2, "\x82\xa0"}, "copy after Prior");
}

}  // namespace
}  // namespace tarn
