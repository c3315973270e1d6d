// The pair arithmetic between JIS X 0208 row/cell and Shift_JIS, on known
// characters, on the edges of the valid ranges and on bytes outside them.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "encoding/jconvert.h"

namespace tarn {
namespace {

struct TPairCase {
  const char* what;
  uint8_t s1, s2;  // Shift_JIS
  uint8_t j1, j2;  // JIS row, cell
};

// Valid characters: both directions give each other.
const std::vector<TPairCase> kCharacters = {
    {"hiragana a", 0x82, 0xA0, 0x24, 0x22},
    {"kanji a (first of level 1)", 0x88, 0x9F, 0x30, 0x21},
    {"ideographic space", 0x81, 0x40, 0x21, 0x21},
    {"row 21 cell 5F: last trail below 7F", 0x81, 0x7E, 0x21, 0x5F},
    {"row 21 cell 60: trail 80 after the 7F gap", 0x81, 0x80, 0x21, 0x60},
    {"row 21 cell 7E: last of an odd row", 0x81, 0x9E, 0x21, 0x7E},
    {"row 22 cell 21: first of an even row", 0x81, 0x9F, 0x22, 0x21},
    {"row 5E cell 7E: last lead below A0", 0x9F, 0xFC, 0x5E, 0x7E},
    {"row 5F cell 21: first lead from E0", 0xE0, 0x40, 0x5F, 0x21},
    {"row 7E cell 7E: last cell", 0xEF, 0xFC, 0x7E, 0x7E},
};

TEST(PairArithmetic, KnownCharactersBothWays) {
  for (const TPairCase& c : kCharacters) {
    EXPECT_EQ(SjisPairToJis(c.s1, c.s2), (TBytePair{c.j1, c.j2})) << c.what;
    EXPECT_EQ(JisPairToSjis(c.j1, c.j2), (TBytePair{c.s1, c.s2})) << c.what;
  }
}

// Bytes that are no character go through the formulas byte by byte.
TEST(PairArithmetic, OutOfRangeBytesFollowTheFormulas) {
  // SjisPairToJis(00, 00): 2 * (00 - 70) = 20, minus 1 for a trail below 9F;
  // 00 - 1F = E1.
  EXPECT_EQ(SjisPairToJis(0x00, 0x00), (TBytePair{0x1F, 0xE1}));
  // A lead byte at the end of a text pairs with 00: 82 -> 24 - 1, 00 - 1F.
  EXPECT_EQ(SjisPairToJis(0x82, 0x00), (TBytePair{0x23, 0xE1}));
  // FF FF: 2 * (FF - B0) = 9E; FF >= 9F so FF - 7E = 81.
  EXPECT_EQ(SjisPairToJis(0xFF, 0xFF), (TBytePair{0x9E, 0x81}));
  // JisPairToSjis(FF, 00): FF + 1 wraps to 00, so the lead is 00 + B0; odd row,
  // cell <= 5F: 00 + 1F.
  EXPECT_EQ(JisPairToSjis(0xFF, 0x00), (TBytePair{0xB0, 0x1F}));
  // JisPairToSjis(24, 00) (a pair cut by the end of a text): even row, 00 + 7E.
  EXPECT_EQ(JisPairToSjis(0x24, 0x00), (TBytePair{0x82, 0x7E}));
  // FE FE: (FF >> 1) + B0 = 7F + B0 = 2F; even: FE + 7E = 7C.
  EXPECT_EQ(JisPairToSjis(0xFE, 0xFE), (TBytePair{0x2F, 0x7C}));
}

bool IsSjisLead(unsigned c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xEF);
}
bool IsSjisTrail(unsigned c) {
  return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

// Every row/cell of JIS X 0208 is a valid, distinct Shift_JIS pair and comes
// back as itself.
TEST(PairArithmetic, EveryJisX0208CellRoundTrips) {
  std::set<std::pair<unsigned, unsigned>> seen;
  for (unsigned row = 0x21; row <= 0x7E; ++row) {
    for (unsigned cell = 0x21; cell <= 0x7E; ++cell) {
      const TBytePair sjis = JisPairToSjis(static_cast<uint8_t>(row), static_cast<uint8_t>(cell));
      ASSERT_TRUE(IsSjisLead(sjis.First)) << std::hex << row << " " << cell;
      ASSERT_TRUE(IsSjisTrail(sjis.Second)) << std::hex << row << " " << cell;
      EXPECT_TRUE(seen.insert({sjis.First, sjis.Second}).second) << std::hex << row << " " << cell;
      EXPECT_EQ(SjisPairToJis(sjis.First, sjis.Second),
                (TBytePair{static_cast<uint8_t>(row), static_cast<uint8_t>(cell)}));
    }
  }
  EXPECT_EQ(seen.size(), 94u * 94u);
}

// And the other way: every valid Shift_JIS pair with a lead up to EF lands on
// a JIS X 0208 row/cell that maps back.
TEST(PairArithmetic, EveryValidSjisPairRoundTrips) {
  for (unsigned s1 = 0x81; s1 <= 0xEF; ++s1) {
    if (!IsSjisLead(s1)) continue;
    for (unsigned s2 = 0x40; s2 <= 0xFC; ++s2) {
      if (!IsSjisTrail(s2)) continue;
      const TBytePair jis = SjisPairToJis(static_cast<uint8_t>(s1), static_cast<uint8_t>(s2));
      ASSERT_GE(jis.First, 0x21);
      ASSERT_LE(jis.First, 0x7E);
      ASSERT_GE(jis.Second, 0x21);
      ASSERT_LE(jis.Second, 0x7E);
      EXPECT_EQ(JisPairToSjis(jis.First, jis.Second),
                (TBytePair{static_cast<uint8_t>(s1), static_cast<uint8_t>(s2)}));
    }
  }
}

}  // namespace
}  // namespace tarn
