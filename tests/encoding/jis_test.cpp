// JIS to and from Shift_JIS: mode switching, half-width katakana, pairs cut by
// the end of the text and escapes cut by the end of the text.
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
  std::string in;
  std::string out;
};

TEST(SjisToJis, Cases) {
  const std::vector<TConvertCase> cases = {
      {"empty", "", ""},
      {"ascii only", "plain text, longer than a word\r\n"s, "plain text, longer than a word\r\n"s},
      {"line break returns to roman", "a\x82\xa0\r\n"s, "a\x1b$B$\"\x1b(J\r\n"s},
      {"end returns to roman", "a\x82\xa0"s, "a\x1b$B$\"\x1b(J"s},
      {"one escape for a run", "\x82\xa0\x88\x9f"s, "\x1b$B$\"0!\x1b(J"s},
      {"every line its own run", "\x82\xa0\n\x82\xa0"s, "\x1b$B$\"\x1b(J\n\x1b$B$\"\x1b(J"s},
      {"kana joins the run of pairs", "\x82\xa0\xb1"s, "\x1b$B$\"%\"\x1b(J"s},
      {"ga", "\xb6\xde"s, "\x1b$B%,\x1b(J"s},
      {"pa", "\xca\xdf"s, "\x1b$B%Q\x1b(J"s},
      {"vu", "\xb3\xde"s, "\x1b$B%t\x1b(J"s},
      {"a and a separate mark", "\xb1\xde"s, "\x1b$B%\"!+\x1b(J"s},
      {"lead byte cut by the end pairs with 00", "a\x82"s, "a\x1b$B#\xe1\x1b(J"s},
      {"controls stay one-byte", "\x82\xa0\t\x82\xa0"s, "\x1b$B$\"\x1b(J\t\x1b$B$\"\x1b(J"s},
  };
  for (const TConvertCase& c : cases) {
    EXPECT_EQ(Hex(SjisToJis(c.in)), Hex(c.out)) << c.what;
  }
}

TEST(JisToSjis, Cases) {
  const std::vector<TConvertCase> cases = {
      {"empty", "", ""},
      {"ascii only", "plain text\r\n"s, "plain text\r\n"s},
      {"roman escape",
       "a\x1b$B$\"\x1b(J"
       "b\r\n"s,
       "a\x82\xa0"
       "b\r\n"s},
      {"ascii escape",
       "\x1b$B$\"0!\x1b(B"
       "c"s,
       "\x82\xa0\x88\x9f"
       "c"s},
      {"old kanji escape also switches", "\x1b$@$\"\x1b(J"s, "\x82\xa0"s},
      {"unknown final byte still three bytes", "\x1b(Hab"s, "ab"s},
      {"kana escape passes 7-bit bytes", "\x1b(I\x31\x32"s, "12"s},
      {"other escape keeps two-byte mode", "\x1b$B$\"\x1bxA$\"\x1b(B"s, "\x82\xa0\x82\xa0"s},
      {"byte after escape is not an escape", "\x1b(B\x1b(Bx"s, "\x1b(Bx"s},
      {"escape byte inside a pair is a cell", "\x1b$B$\x1b\x1b(B"s,
       PairBytes(JisPairToSjis(0x24, 0x1B))},
      {"pair cut by the end pairs with 00", "\x1b$B$"s, "\x82\x7e"s},
      {"line break inside two-byte mode is a pair", "\x1b$B\r\n"s,
       PairBytes(JisPairToSjis(0x0D, 0x0A))},
      // Escapes at the very end produce nothing, complete or cut off.
      {"complete escape at the end", "\x1b$B$\"\x1b(B"s, "\x82\xa0"s},
      {"escape missing its final byte", "\x1b$B$\"\x1b("s, "\x82\xa0"s},
      {"escape byte last", "\x1b$B$\"\x1b"s, "\x82\xa0"s},
      {"lone escape byte", "\x1b"s, ""},
      {"escape byte last in one-byte mode", "abc\x1b"s, "abc"s},
      {"only an escape", "\x1b$B"s, ""},
  };
  for (const TConvertCase& c : cases) {
    EXPECT_EQ(Hex(JisToSjis(c.in)), Hex(c.out)) << c.what;
  }
}

// Every JIS X 0208 character and every ASCII byte but ESC, in one text with
// line breaks, goes to JIS and back unchanged; each character on its own is
// exactly ESC $ B row cell ESC ( J.
TEST(JisRoundTrip, EveryJisX0208CharacterAndAscii) {
  std::string text;
  for (unsigned row = 0x21; row <= 0x7E; ++row) {
    for (unsigned cell = 0x21; cell <= 0x7E; ++cell) {
      const std::string sjis =
          PairBytes(JisPairToSjis(static_cast<uint8_t>(row), static_cast<uint8_t>(cell)));
      const std::string jis =
          "\x1b$B"s + static_cast<char>(row) + static_cast<char>(cell) + "\x1b(J";
      ASSERT_EQ(Hex(SjisToJis(sjis)), Hex(jis));
      ASSERT_EQ(Hex(JisToSjis(jis)), Hex(sjis));
      text += sjis;
      if (cell % 7 == 0) text += static_cast<char>(cell);
    }
    text += "\r\n";
  }
  for (int c = 0; c < 0x80; ++c) {
    if (c != 0x1B) text += static_cast<char>(c);
  }
  EXPECT_TRUE(JisToSjis(SjisToJis(text)) == text);
}

// Half-width katakana come back as their full-width forms.
TEST(JisRoundTrip, HalfWidthKatakanaComeBackFullWidth) {
  EXPECT_EQ(Hex(JisToSjis(SjisToJis("ｶﾞｲﾄﾞﾌﾞｯｸ ﾊﾟｰﾄ"))), Hex("ガイドブック パート"));
}

}  // namespace
}  // namespace tarn
