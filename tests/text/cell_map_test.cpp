// The cell map of a row, tab expansion and the default delimiters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/text/cell_map.h"
#include "editor/text/delimiters.h"

namespace tarn {
namespace {

// Checks how a row's bytes become display cells: which bytes count as delimiters, which code each
// cell gets, and how wide tabs and double-byte characters come out. For the same text and layout,
// the map, the display width and the tab-expanded text must agree on the number of cells. The
// table rows fix exact results, the loop over layouts checks the size rule on mixed texts, and the
// last tests cover the limits on tab widths.
TEST(DefaultDelimiters, ExactlyTheListedBytes) {
  const TCharSet set = DefaultDelimiters();
  std::string delimiters;
  // An int counter is needed, since an unsigned char could never reach 256 and the loop would not
  // end.
  for (int c = 0; c < 256; ++c)
    if (set.Contains(static_cast<unsigned char>(c))) delimiters += static_cast<char>(c);
  std::string expected;
  auto range = [&](int first, int last) {
    for (int c = first; c <= last; ++c) expected += static_cast<char>(c);
  };
  range(0x00, 0x2F);
  range(0x3A, 0x40);
  range(0x5B, 0x5E);
  range(0x60, 0x60);
  range(0x7B, 0x80);
  range(0xA0, 0xA5);
  range(0xFD, 0xFF);
  EXPECT_EQ(delimiters, expected);
  // '_' is 0x5F, the gap between the ranges ending at 0x5E and starting at 0x60, so it counts as
  // part of a word.
  EXPECT_FALSE(set.Contains('_'));
  EXPECT_FALSE(set.Contains('0'));
  EXPECT_FALSE(set.Contains(0xA6));  // half-width wo: a letter
}

struct TMapCase {
  const char* name;
  std::string text;
  TCellLayout layout;
  std::string map;
  std::string expanded;
};

class CellMapTest : public testing::TestWithParam<TMapCase> {};

// One layout goes to all three functions, so a change to the tab rule in just one of them fails
// here.
TEST_P(CellMapTest, MapAndExpansion) {
  const TMapCase& c = GetParam();
  EXPECT_EQ(CellMap(c.text, DefaultDelimiters(), c.layout), c.map);
  EXPECT_EQ(DisplayWidth(c.text, c.layout), static_cast<int>(c.map.size()));
  EXPECT_EQ(ExpandTabs(c.text, c.layout), c.expanded);
}

const TCellLayout kTab4{4, false, 80};
const TCellLayout kTab8{8, false, 80};
const TCellLayout kTab8Wrap20{8, true, 20};

// With stops every 4 cells, "a\tb" puts the tab in column 1 and runs it to column 4: three cells,
// coded 2 then 3 3. A tab already in column 3 fills one cell and leaves only the 2. A byte after a
// lead byte is a right half even if it is 0x09, and a lead byte ending the text still takes two
// cells, the second expanded to a blank.
INSTANTIATE_TEST_SUITE_P(
    Rows, CellMapTest,
    testing::Values(TMapCase{"LetterTabDoubleByte", "a\t\x82\xa0", kTab4, "123345", "a   \x82\xa0"},
                    TMapCase{"LetterTabLetter", "a\tb", kTab4, "12331", "a   b"},
                    TMapCase{"TabAtStart", "\tb", kTab4, "23331", "    b"},
                    TMapCase{"TabOnAStop", "abc\td", kTab4, "11121", "abc d"},
                    TMapCase{"TwoTabs", "\t\t", kTab4, "23332333", "        "},
                    TMapCase{"DelimitersAndUnderscore", "a_b c,1", kTab8, "1112121", "a_b c,1"},
                    TMapCase{"HalfWidthKana", "\xb1\xa1", kTab8, "12", "\xb1\xa1"},
                    TMapCase{"TrailByteLikeTab", "\x82\x09x", kTab4, "451", "\x82\x09x"},
                    TMapCase{"LeadByteAtTheEnd", "a\x82", kTab8, "145", "a\x82 "},
                    TMapCase{"Empty", "", kTab8, "", ""},
                    // 17 cells, then a tab that would run to 24 but stops at 20.
                    TMapCase{"TabStopsAtTheWrapWidth", "abcdefghijklmnopq\tr", kTab8Wrap20,
                             std::string(17, '1') + "233" + "1", "abcdefghijklmnopq   r"},
                    TMapCase{"TabPastTheWrapWidthWithoutWrapping", "abcdefghijklmnopq\tr", kTab8,
                             std::string(17, '1') + "2333333" + "1", "abcdefghijklmnopq       r"},
                    // Cell 21 starts a new wrap block: the tab runs to the stop at 24.
                    TMapCase{"TabAfterTheWrapWidth", "abcdefghijklmnopqrst\tr", kTab8Wrap20,
                             std::string(20, '1') + "2333" + "1", "abcdefghijklmnopqrst    r"}),
    [](const testing::TestParamInfo<TMapCase>& info) { return info.param.name; });

TEST(CellMap, ExpandedTextHasOneBytePerCell) {
  const std::vector<std::string> texts = {"\t\x82\xa0\tx", "\xe0\x40\t\t", "ab\x82", "\x81\x40 \t"};
  for (int tab : {2, 4, 8})
    for (bool wrap : {false, true})
      for (const std::string& t : texts) {
        TCellLayout layout{tab, wrap, 20};
        EXPECT_EQ(ExpandTabs(t, layout).size(), CellMap(t, DefaultDelimiters(), layout).size());
      }
}

// Odd values go down to the even one below, 7 to 6, and results stay within 2 to 8: 12 gives 8,
// while 1 and -9 give 2.
TEST(CellMap, TabSpaceCountRuleClampsAndRoundsDownToEven) {
  struct TCase {
    int value, stored;
  };
  const std::vector<TCase> cases = {{5, 4}, {1, 2}, {12, 8}, {8, 8}, {7, 6},
                                    {2, 2}, {3, 2}, {-9, 2}, {6, 6}};
  for (const TCase& c : cases) EXPECT_EQ(ClampTabSpaceCount(c.value), c.stored) << c.value;
}

// With a tab width and a wrap width of 0 the tab still takes one cell, so map and expansion keep
// their sizes equal.
TEST(CellMap, ZeroWidthsDoNotDivideByZero) {
  TCellLayout layout{0, true, 0};
  EXPECT_EQ(CellMap("a\tb", DefaultDelimiters(), layout), "121");
  EXPECT_EQ(ExpandTabs("a\tb", layout), "a b");
}

}  // namespace
}  // namespace tarn
