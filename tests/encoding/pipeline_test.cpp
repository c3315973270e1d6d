// A text read as the editor reads a file and written in a code and style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/pipeline.h"
#include "tests/encoding/byte_text.h"

namespace tarn {
namespace {

using namespace std::string_literals;
using testing_bytes::Hex;

struct TPipelineCase {
  const char* what;
  std::string in;
  TFileCode code;
  TLineBreak style;
  std::string out;
};

TEST(ConvertText, Cases) {
  const std::vector<TPipelineCase> cases = {
      {"sjis kept", "a\x82\xa0\r\n"s, fcSjis, lbNone, "a\x82\xa0\r\n"s},
      {"jis read", "a\x1b$B$\"\x1b(B\r\n"s, fcSjis, lbNone, "a\x82\xa0\r\n"s},
      {"euc read", "\xa4\xa2\xb0\xa1\n"s, fcSjis, lbNone, "\x82\xa0\x88\x9f\n"s},
      {"euc to jis with crlf", "\xa4\xa2\n\xa4\xa2\n"s, fcJis, lbCrLf,
       "\x1b$B$\"\x1b(J\r\n\x1b$B$\"\x1b(J\r\n"s},
      {"sjis to euc with cr", "\x82\xa0\r\n\xb1\r\n"s, fcEuc, lbCr, "\xa4\xa2\r\x8e\xb1\r"s},
      {"jis to euc", "\x1b$B0!\x1b(B"s, fcEuc, lbLf, "\xb0\xa1"s},
      // Shift_JIS half-width katakana pairs look like EUC and are read as EUC.
      {"undecided read as euc", "\xb1\xb2"s, fcSjis, lbNone, "\x89\x51"s},
      // Old JIS and binary data are not converted on reading.
      {"old jis kept", "\x1b$@$\"\x1b(J"s, fcSjis, lbNone, "\x1b$@$\"\x1b(J"s},
      {"binary kept", "\x82\xa0\0\xa4\xa2"s, fcEuc, lbNone, "\xa4\xa2\0\x8e\xa4\x8e\xa2"s},
      {"empty", "", fcJis, lbCrLf, ""},
  };
  for (const TPipelineCase& c : cases) {
    EXPECT_EQ(Hex(ConvertText(c.in, c.code, c.style)), Hex(c.out)) << c.what;
  }
}

TEST(ConvertText, JapaneseTextThroughEveryCodeComesBack) {
  const std::string sjis = "日本語のテキスト。\r\nＡＢＣ abc ー・\r\n漢字かな交じり文\r\n";
  for (TFileCode code : {fcSjis, fcJis, fcEuc}) {
    for (TLineBreak style : {lbCrLf, lbCr, lbLf}) {
      const std::string written = ConvertText(sjis, code, style);
      EXPECT_TRUE(ConvertText(written, fcSjis, lbCrLf) == sjis) << code << " " << style;
    }
  }
}

}  // namespace
}  // namespace tarn
