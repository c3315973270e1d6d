// Line-break styles: detection by the first break, and conversion of every
// break of that style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/jconvert.h"
#include "platform/portable/exceptions.h"
#include "tests/encoding/byte_text.h"

namespace tarn {
namespace {

using namespace std::string_literals;
using testing_bytes::Hex;

TEST(DetectLineBreak, Cases) {
  const std::vector<std::pair<std::string, TLineBreak>> cases = {
      {"", lbNone},
      {"no break at all, longer than a word", lbNone},
      {"a\r\nb\nc\r", lbCrLf},
      {"a\nb\r\n", lbLf},
      {"a\rb\r\n", lbCr},
      {"a\r", lbCr},  // lone CR as the last byte
      {"\r", lbCr},
      {"\n", lbLf},
      {"\r\n", lbCrLf},
      {"0123456789abcdef0123456\r\n", lbCrLf},  // past a few words
      {"01234567\r", lbCr},                     // CR just after a word
      {"0123456\r\n", lbCrLf},                  // CR LF across a word edge
      {"\x82\xa0\x88\x9f\x8d\x0a"s, lbLf},      // a 0A after a lead byte is still 0A
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(DetectLineBreak(text), expected) << Hex(text);
  }
}

struct TBreakCase {
  std::string in;
  TLineBreak target;
  std::string out;
};

TEST(ConvertLineBreaks, Cases) {
  const std::vector<TBreakCase> cases = {
      {"a\r\nb\r\n", lbLf, "a\nb\n"},
      {"a\r\nb\r\n", lbCrLf, "a\r\nb\r\n"},
      {"a\r\nb\r\n", lbCr, "a\rb\r"},
      {"a\nb\nc", lbCrLf, "a\r\nb\r\nc"},
      {"\n\n\n", lbCrLf, "\r\n\r\n\r\n"},
      {"a\rb\r", lbCrLf, "a\r\nb\r\n"},
      {"a\rb\r", lbLf, "a\nb\n"},
      {"a\nb", lbCr, "a\rb"},
      {"", lbLf, ""},
      {"no breaks", lbCrLf, "no breaks"},
      // Only the style of the first break is replaced.
      {"a\r\nb\nc\rd\r\n", lbLf, "a\nb\nc\rd\n"},
      {"a\nb\r\nc", lbCr, "a\rb\r\rc"},
      {"a\rb\r\n", lbLf, "a\nb\n\n"},
      // Inserted bytes are not scanned again.
      {"a\nb\n", lbCrLf, "a\r\nb\r\n"},
      {"a\rb\rc", lbCrLf, "a\r\nb\r\nc"},
  };
  for (const TBreakCase& c : cases) {
    EXPECT_EQ(Hex(ConvertLineBreaks(c.in, c.target)), Hex(c.out))
        << Hex(c.in) << " to " << c.target;
  }
}

TEST(ConvertLineBreaks, LongTextWithEveryBreak) {
  std::string crlf;
  std::string lf;
  for (int i = 0; i < 5000; ++i) {
    const std::string line(static_cast<size_t>(i % 37), static_cast<char>('a' + i % 26));
    crlf += line + "\r\n";
    lf += line + "\n";
  }
  EXPECT_TRUE(ConvertLineBreaks(crlf, lbLf) == lf);
  EXPECT_TRUE(ConvertLineBreaks(lf, lbCrLf) == crlf);
}

TEST(ConvertLineBreaks, RejectsATargetThatIsNoStyle) {
  for (int target : {0, 4, -1}) {
    EXPECT_THROW(ConvertLineBreaks("a\r\n", static_cast<TLineBreak>(target)), EInvalidOperation)
        << target;
  }
}

}  // namespace
}  // namespace tarn
