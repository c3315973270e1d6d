// The format a file is read with, for every code and line-break style and
// the cases that decide neither by the text: the first line break alone
// decides the style, the older JIS escape is no JIS, an empty file is
// Shift_JIS with CR+LF whatever the document had before.
#include <memory>

#include "app/core/document_file.h"
#include "app_fixture.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "encoding/jconvert.h"

namespace tarn::testing {
namespace {

// Two lines of kanji, kana and ASCII (no half-width katakana, which JIS
// does not carry), CR+LF between them and after the last.
const std::string kText = "日本語の text\r\nかな 2 行目\r\n";

class DocumentFormat : public AppTest {
 protected:
  TFormatCode Load(const std::string& Bytes, TFormatCode Previous = TFormatCode()) {
    return LoadDocumentFile(*Editor, WriteFile("in.txt", Bytes), true, Previous);
  }
  std::unique_ptr<TEditor> Editor = std::make_unique<TEditor>();
};

TEST_F(DocumentFormat, EveryCodeAndStyleIsFoundAndReadAsShiftJisWithCrLf) {
  const TLineBreak styles[] = {lbCrLf, lbCr, lbLf};
  for (TLineBreak style : styles) {
    const std::string sjis = ConvertLineBreaks(kText, style);
    struct TCase {
      const char* Name;
      std::string Bytes;
      TFileCode Code;
    };
    const TCase cases[] = {
        {"Shift_JIS", sjis, fcSjis},
        {"JIS", SjisToJis(sjis), fcJis},
        {"EUC", SjisToEuc(sjis), fcEuc},
    };
    for (const TCase& c : cases) {
      SCOPED_TRACE(std::string(c.Name) + " style " + std::to_string(static_cast<int>(style)));
      // Whatever the document had before, the file's own format.
      EXPECT_EQ(Load(c.Bytes, TFormatCode(fcEuc, lbCr)), TFormatCode(c.Code, style));
      EXPECT_EQ(Editor->Lines().Text(), kText);
      EXPECT_FALSE(Editor->Modified());
    }
  }
}

TEST_F(DocumentFormat, TheFirstLineBreakDecidesTheStyle) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    TLineBreak Style;
  };
  const TCase cases[] = {
      {"a lone CR, then LF", "a\rb\nc\n", lbCr},
      {"LF, then CR+LF", "a\nb\r\nc\r\n", lbLf},
      {"CR+LF, then a lone CR", "a\r\nb\rc\r", lbCrLf},
      {"no break at all", "abc", lbCrLf},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Load(c.Bytes), TFormatCode(fcSjis, c.Style));
  }
}

TEST_F(DocumentFormat, TheOlderJisEscapeIsShownAsItsBytes) {
  // あい between ESC $ @ and ESC ( B: not JIS to the detector.
  const std::string old = "\x1b$@$\"$$\x1b(B\n";
  EXPECT_EQ(Load(old, TFormatCode(fcJis, lbCr)), TFormatCode(fcSjis, lbLf));
  EXPECT_EQ(Editor->Lines().Text(), "\x1b$@$\"$$\x1b(B\r\n");
}

TEST_F(DocumentFormat, AnEmptyFileIsShiftJisWithCrLf) {
  EXPECT_EQ(Load("", TFormatCode(fcEuc, lbLf)), TFormatCode());
  EXPECT_EQ(Editor->Lines().Count(), 0);
}

}  // namespace
}  // namespace tarn::testing
