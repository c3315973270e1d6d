// Text coming into the editor gets CR LF for every line break: CR LF stays,
// a lone CR and a lone LF each become CR LF, wherever they stand.
#include <gtest/gtest.h>

#include <string>

#include "editor/control/edit/line_breaks.h"

namespace tarn {
namespace {

TEST(CrLfText, EveryKindOfBreakBecomesCrLf) {
  const struct {
    std::string In, Out;
  } cases[] = {
      {"", ""},
      {"abc", "abc"},
      {"\r\n", "\r\n"},
      {"\r", "\r\n"},
      {"\n", "\r\n"},
      {"\n\r", "\r\n\r\n"},
      {"\r\r\n\n", "\r\n\r\n\r\n"},
      {"a\rb\nc\r\nd", "a\r\nb\r\nc\r\nd"},
      {"ab\r", "ab\r\n"},
      {"ab\n", "ab\r\n"},
      {"\ra\n", "\r\na\r\n"},
      {"a\r\r", "a\r\n\r\n"},
      {std::string("a\0b\r", 4), std::string("a\0b\r\n", 5)},
  };
  for (const auto& c : cases) EXPECT_EQ(WithCrLf(c.In), c.Out) << c.In;
}

TEST(CrLfText, LongTextKeepsEveryByte) {
  std::string in, out;
  // Lines of one byte or more: an empty line after a lone CR would make CR LF.
  for (int i = 0; i < 5000; ++i) {
    const std::string line(static_cast<size_t>(1 + i % 97), static_cast<char>('a' + i % 26));
    static const char* const breaks[] = {"\r\n", "\r", "\n"};
    in += line + breaks[i % 3];
    out += line + "\r\n";
  }
  EXPECT_EQ(WithCrLf(in), out);
}

}  // namespace
}  // namespace tarn
