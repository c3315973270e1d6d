// EUC to and from Shift_JIS.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/jconvert.h"
#include "tests/encoding/byte_text.h"

namespace tarn {
namespace {

using namespace std::string_literals;
using testing_bytes::Hex;
using testing_bytes::PairBytes;

struct TConvertCase {
  const char* what;
  // A std::string holds its own length, so a 00 byte inside a case counts as data; the s suffix on
  // the literals keeps it, as in "a\0"s.
  std::string in;
  std::string out;
};

TEST(SjisToEuc, Cases) {
  // A cut lead 82 is converted as the pair 82 00: 2 * (82 - 70) - 1 = 23 and 00 - 1F = E1, and
  // setting the top bits gives A3 E1.
  const std::vector<TConvertCase> cases = {
      {"empty", "", ""},
      {"ascii and controls", "a\tb\r\n\x1b$B"s, "a\tb\r\n\x1b$B"s},
      {"hiragana a", "\x82\xa0"s, "\xa4\xa2"s},
      {"kanji a", "\x88\x9f"s, "\xb0\xa1"s},
      {"half-width katakana gets 8E", "\xb1"s, "\x8e\xb1"s},
      {"sound marks are not joined", "\xb6\xde"s, "\x8e\xb6\x8e\xde"s},
      {"lead byte cut by the end pairs with 00", "a\x82"s, "a\xa3\xe1"s},
      // 80 40: 2 * (80 - 70) - 1 = 1F, 40 - 1F = 21; A0 40: 2 * (A0 - B0) - 1 = DF, 21.
      {"80 and A0 are taken as leads", "\x80\x40\xa0\x40"s, "\x9f\xa1\xdf\xa1"s},
  };
  for (const TConvertCase& c : cases) {
    EXPECT_EQ(Hex(SjisToEuc(c.in)), Hex(c.out)) << c.what;
  }
}

TEST(EucToSjis, Cases) {
  // Both bytes of a pair lose their top bit before the pair arithmetic, so 8F B0 A1 is read as 0F
  // 30 and then 21 with 00 for the missing trail.
  const std::vector<TConvertCase> cases = {
      {"empty", "", ""},
      {"ascii and controls", "a\tb\r\n"s, "a\tb\r\n"s},
      {"hiragana a", "\xa4\xa2"s, "\x82\xa0"s},
      {"kanji a", "\xb0\xa1"s, "\x88\x9f"s},
      {"half-width katakana", "\x8e\xb1\x8e\xde"s, "\xb1\xde"s},
      {"80 and FF pass through", "\x80\xff\x80"s, "\x80\xff\x80"s},
      {"8F is an ordinary lead", "\x8f\xb0\xa1"s,
       PairBytes(JisPairToSjis(0x0F, 0x30)) + PairBytes(JisPairToSjis(0x21, 0x00))},
      {"trail byte loses its top bit", "\xa4\x22"s, "\x82\xa0"s},
      {"lead byte cut by the end pairs with 00", "\xa4"s, "\x82\x7e"s},
      {"8E cut by the end gives 00", "a\x8e"s, "a\0"s},
  };
  for (const TConvertCase& c : cases) {
    EXPECT_EQ(Hex(EucToSjis(c.in)), Hex(c.out)) << c.what;
  }
}

// Every JIS X 0208 character is row|80 cell|80 in EUC and comes back; with
// ASCII, half-width katakana and line breaks mixed in, a whole text does too.
TEST(EucRoundTrip, EveryJisX0208CharacterAsciiAndKana) {
  std::string text;
  for (unsigned row = 0x21; row <= 0x7E; ++row) {
    for (unsigned cell = 0x21; cell <= 0x7E; ++cell) {
      const std::string sjis =
          PairBytes(JisPairToSjis(static_cast<uint8_t>(row), static_cast<uint8_t>(cell)));
      // Built from row and cell alone, without the converters: row 24, cell 22 gives A4 A2.
      const std::string euc{static_cast<char>(row | 0x80), static_cast<char>(cell | 0x80)};
      ASSERT_EQ(Hex(SjisToEuc(sjis)), Hex(euc));
      ASSERT_EQ(Hex(EucToSjis(euc)), Hex(sjis));
      text += sjis;
      // The remainder is 0 to 62, so the byte stays within A1-DF: cell 7D (125) leaves 62 and
      // gives DF.
      if (cell % 5 == 0) text += static_cast<char>(0xA1 + cell % 63);
      // Single bytes between the pairs shift later pairs between even and odd offsets.
      if (cell % 9 == 0) text += static_cast<char>(cell);
    }
    text += "\r\n";
  }
  // ESC can be included here, since neither EUC direction treats it as a mode switch.
  for (int c = 0; c < 0x80; ++c) text += static_cast<char>(c);
  // Comparing inside EXPECT_TRUE keeps a mismatch from printing both long texts.
  EXPECT_TRUE(EucToSjis(SjisToEuc(text)) == text);
}

}  // namespace
}  // namespace tarn
