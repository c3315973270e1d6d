// Half-width katakana to full-width JIS: the whole table A1-DF and the
// joining of sound marks, checked against the characters themselves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/jconvert.h"
#include "platform/portable/exceptions.h"
#include "tests/encoding/byte_text.h"

namespace tarn {
namespace {

using testing_bytes::Hex;
using testing_bytes::PairBytes;

// The characters A1-DF in order, and their full-width forms in the same order
// (the sound marks as the spacing marks). The compiler turns both into
// Shift_JIS, which gives a second source for every entry.
const std::string kHalfWidth = "｡｢｣､･ｦｧｨｩｪｫｬｭｮｯｰｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾅﾆﾇﾈﾉﾊﾋﾌﾍﾎﾏﾐﾑﾒﾓﾔﾕﾖﾗﾘﾙﾚﾛﾜﾝﾞﾟ";
const std::string kFullWidth =
    "。「」、・ヲァィゥェォャュョッーアイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマ"
    "ミムメモ"
    "ヤユヨラリルレロワン゛゜";

// JIS row/cell of A1-DF, sixteen to a line as in the table of the format.
const uint16_t kTable[63] = {
    /* A1 */ 0x2123, 0x2156, 0x2157, 0x2122, 0x2126, 0x2572, 0x2521, 0x2523,
    /* A9 */ 0x2525, 0x2527, 0x2529, 0x2563, 0x2565, 0x2567, 0x2543,
    /* B0 */ 0x213C, 0x2522, 0x2524, 0x2526, 0x2528, 0x252A, 0x252B, 0x252D,
    /* B8 */ 0x252F, 0x2531, 0x2533, 0x2535, 0x2537, 0x2539, 0x253B, 0x253D,
    /* C0 */ 0x253F, 0x2541, 0x2544, 0x2546, 0x2548, 0x254A, 0x254B, 0x254C,
    /* C8 */ 0x254D, 0x254E, 0x254F, 0x2552, 0x2555, 0x2558, 0x255B, 0x255E,
    /* D0 */ 0x255F, 0x2560, 0x2561, 0x2562, 0x2564, 0x2566, 0x2568, 0x2569,
    /* D8 */ 0x256A, 0x256B, 0x256C, 0x256D, 0x256F, 0x2573, 0x212B, 0x212C};

TEST(HankanaToJis, SourceLiteralsAreTheExpectedShiftJis) {
  ASSERT_EQ(kHalfWidth.size(), 63u);
  for (size_t i = 0; i < kHalfWidth.size(); ++i) {
    EXPECT_EQ(static_cast<unsigned char>(kHalfWidth[i]), 0xA1 + i);
  }
  ASSERT_EQ(kFullWidth.size(), 2 * 63u);
}

TEST(HankanaToJis, EveryByteOnItsOwn) {
  for (unsigned i = 0; i < 63; ++i) {
    const std::string text(1, static_cast<char>(0xA1 + i));
    size_t pos = 0;
    const TBytePair jis = HankanaToJis(text, pos);
    EXPECT_EQ(pos, 1u);
    EXPECT_EQ(jis, (TBytePair{static_cast<uint8_t>(kTable[i] >> 8),
                              static_cast<uint8_t>(kTable[i] & 0xFF)}))
        << std::hex << 0xA1 + i;
    EXPECT_EQ(PairBytes(JisPairToSjis(jis.First, jis.Second)), kFullWidth.substr(2 * i, 2))
        << std::hex << 0xA1 + i;
  }
}

struct TJoinCase {
  std::string base;    // half-width letters that take the mark
  std::string mark;    // ﾞ or ﾟ
  std::string joined;  // their full-width forms with the mark
};

const std::vector<TJoinCase> kJoins = {
    {"ｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄﾊﾋﾌﾍﾎｳ", "ﾞ", "ガギグゲゴザジズゼゾダヂヅデドバビブベボヴ"},
    {"ﾊﾋﾌﾍﾎ", "ﾟ", "パピプペポ"},
};

// Every half-width byte followed by each mark: the pairs above join into one
// character and consume the mark; all others stay two characters.
TEST(HankanaToJis, SoundMarksJoinExactlyWhereAFullWidthFormExists) {
  for (const std::string mark : {"ﾞ", "ﾟ"}) {
    for (unsigned i = 0; i < 63; ++i) {
      const std::string letter(1, static_cast<char>(0xA1 + i));
      std::string expected;
      for (const TJoinCase& j : kJoins) {
        const size_t at = j.base.find(letter);
        if (j.mark == mark && at != std::string::npos) expected = j.joined.substr(2 * at, 2);
      }
      const std::string text = letter + mark + "x";
      size_t pos = 0;
      const std::string got = PairBytes(HankanaToJis(text, pos));
      if (expected.empty()) {
        EXPECT_EQ(pos, 1u) << Hex(text);
        EXPECT_EQ(Hex(PairBytes(SjisPairToJis(static_cast<uint8_t>(kFullWidth[2 * i]),
                                              static_cast<uint8_t>(kFullWidth[2 * i + 1])))),
                  Hex(got));
      } else {
        EXPECT_EQ(pos, 2u) << Hex(text);
        const TBytePair want =
            SjisPairToJis(static_cast<uint8_t>(expected[0]), static_cast<uint8_t>(expected[1]));
        EXPECT_EQ(Hex(PairBytes(want)), Hex(got)) << Hex(text);
      }
    }
  }
}

struct TPosCase {
  std::string text;
  size_t pos;
  uint16_t jis;
  size_t after;
};

TEST(HankanaToJis, ExamplesAndPositions) {
  const std::vector<TPosCase> cases = {
      {"\xb6\xde", 0, 0x252C, 2},   // ga
      {"\xca\xdf", 0, 0x2551, 2},   // pa
      {"\xb3\xde", 0, 0x2574, 2},   // vu
      {"\xb1\xde", 0, 0x2522, 1},   // a: the mark is left for later
      {"\xb6", 0, 0x252B, 1},       // nothing follows: no join
      {"a\xb6\xde", 1, 0x252C, 3},  // position inside the text
      {"\xde\xde", 0, 0x212B, 1},   // a lone mark is its spacing form
      {"\xcf\xdf", 0, 0x255E, 1},   // ma takes no mark
      {"\xc5\xde", 0, 0x254A, 1},   // na takes no mark
  };
  for (const TPosCase& c : cases) {
    size_t pos = c.pos;
    const TBytePair got = HankanaToJis(c.text, pos);
    EXPECT_EQ(got,
              (TBytePair{static_cast<uint8_t>(c.jis >> 8), static_cast<uint8_t>(c.jis & 0xFF)}))
        << Hex(c.text);
    EXPECT_EQ(pos, c.after) << Hex(c.text);
  }
}

TEST(HankanaToJis, RejectsPositionsThatAreNoHalfWidthKatakana) {
  const std::string text = "a\xa0\xb1\xe0";
  for (size_t pos : {0u, 1u, 3u, 4u, 100u}) {
    size_t p = pos;
    EXPECT_THROW(HankanaToJis(text, p), EConvertError) << pos;
    EXPECT_EQ(p, pos);
  }
  size_t p = 0;
  EXPECT_THROW(HankanaToJis(std::string_view(), p), EConvertError);
}

}  // namespace
}  // namespace tarn
