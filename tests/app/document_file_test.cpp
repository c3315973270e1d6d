// Reading a file into an editor settles its format and gives the editor
// Shift_JIS lines; writing converts back, so an unedited document comes
// back byte for byte.
#include "app/core/document_file.h"

#include <memory>

#include "app_fixture.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "encoding/jconvert.h"

namespace tarn::testing {
namespace {

// Shift_JIS sample text: ASCII, kanji, kana, half-width katakana and a
// character whose second byte is "\" (表).
const std::string kSjisLines[] = {"Tarn 表示テスト", "ｶﾀｶﾅ and 漢字", "", "last"};

// Every line but the last is always followed by Break; the last gets one only with FinalBreak. The
// four sample lines thus give three or four breaks, and the empty third line puts two of them in a
// row.
std::string Joined(const char* Break, bool FinalBreak) {
  std::string text;
  for (std::size_t i = 0; i < std::size(kSjisLines); ++i) {
    text += kSjisLines[i];
    if (i + 1 < std::size(kSjisLines) || FinalBreak) text += Break;
  }
  return text;
}

class DocumentFile : public AppTest {
 protected:
  // One editor serves all the cases of a test, so each load must fully replace the text left by
  // the case before.
  std::unique_ptr<TEditor> Editor = std::make_unique<TEditor>();
};

TEST_F(DocumentFile, FormatIsFoundAndTheTextIsShiftJisWithCrLf) {
  // The explicit lengths on the NUL strings keep the NUL and what follows it; built from the bare
  // literal they would stop after "ab". The LF behind the NUL is not seen by the probe, so the
  // format is CR+LF, yet the break itself is still converted in the text.
  struct TCase {
    const char* Name;
    std::string Bytes;
    TFormatCode Format;
    std::string Text;  // the editor's text after reading
  };
  // Whatever the file's breaks are, the editor holds CR+LF, so most cases share this one expected
  // text.
  const std::string sjis = Joined("\r\n", true);
  // The line fills the probe exactly, which puts its LF just beyond the bytes looked at. The style
  // falls back to CR+LF although the file uses LF.
  const std::string longLine = std::string(kLineBreakProbeSize, 'a');
  const TCase cases[] = {
      {"Shift_JIS CR+LF", sjis, TFormatCode(fcSjis, lbCrLf), sjis},
      {"Shift_JIS CR", Joined("\r", true), TFormatCode(fcSjis, lbCr), sjis},
      {"Shift_JIS LF", Joined("\n", true), TFormatCode(fcSjis, lbLf), sjis},
      // JIS has no half-width katakana: they come back full-width.
      {"JIS LF", SjisToJis(Joined("\n", true)), TFormatCode(fcJis, lbLf),
       JisToSjis(SjisToJis(sjis))},
      {"EUC CR", SjisToEuc(Joined("\r", true)), TFormatCode(fcEuc, lbCr), sjis},
      {"no break in the first bytes", longLine + "\nb\n", TFormatCode(fcSjis, lbCrLf),
       longLine + "\r\nb\r\n"},
      {"a NUL ends the probe", std::string("ab\0\n", 4) + "c\n", TFormatCode(fcSjis, lbCrLf),
       std::string("ab\0\r\n", 5) + "c\r\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = WriteFile("in.txt", c.Bytes);
    EXPECT_EQ(LoadDocumentFile(*Editor, file, true, TFormatCode()), c.Format);
    EXPECT_EQ(Editor->Lines().Text(), c.Text);
  }
}

// The JIS inputs are made by SjisToJis, so their half-width katakana are already full-width before
// the first load. That loss lies outside the round trip, and the bytes can be expected back
// exactly.
TEST_F(DocumentFile, UneditedDocumentsAreWrittenBackByteForByte) {
  struct TCase {
    const char* Name;
    std::string Bytes;
  };
  const TCase cases[] = {
      {"Shift_JIS CR+LF", Joined("\r\n", true)},
      {"Shift_JIS CR+LF without a final break", Joined("\r\n", false)},
      {"Shift_JIS CR", Joined("\r", true)},
      {"Shift_JIS LF without a final break", Joined("\n", false)},
      {"Shift_JIS LF", Joined("\n", true)},
      {"JIS CR", SjisToJis(Joined("\r", true))},
      {"EUC CR+LF", SjisToEuc(Joined("\r\n", true))},
      {"JIS CR+LF", SjisToJis(Joined("\r\n", true))},
      {"JIS LF", SjisToJis(Joined("\n", true))},
      {"EUC LF with half-width katakana", SjisToEuc(Joined("\n", true))},
      {"EUC CR", SjisToEuc(Joined("\r", true))},
      {"one line, no break", "just one line"},
      {"empty lines only", "\r\n\r\n\r\n"},
      {"bytes kept as they are", std::string("a\0b\x80\xff\r\n", 7)},
      {"empty file", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string in = WriteFile("in.txt", c.Bytes);
    // Saving goes to a second file, so the comparison cannot succeed merely because the input was
    // left alone.
    const std::string out = Path("out.txt");
    // The editor's text no longer shows which code and breaks the file had. The returned format
    // carries them to the save and has to be kept with the document.
    const TFormatCode format = LoadDocumentFile(*Editor, in, true, TFormatCode());
    SaveDocumentFile(*Editor, out, format);
    EXPECT_EQ(ReadFile(out), c.Bytes);
  }
}

TEST_F(DocumentFile, JisAndEucTextGainAFinalBreak) {
  // Converted text goes back into the editor as whole lines.
  struct TCase {
    const char* Name;
    std::string Bytes;
    std::string Saved;
  };
  // Both inputs end in "last" without a break and are saved with one after it. Shift_JIS text,
  // which needs no code conversion, keeps its missing break, as the round-trip cases above show.
  const TCase cases[] = {
      {"JIS", SjisToJis(Joined("\n", false)), SjisToJis(Joined("\n", true))},
      {"EUC", SjisToEuc(Joined("\r\n", false)), SjisToEuc(Joined("\r\n", true))},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TFormatCode format =
        LoadDocumentFile(*Editor, WriteFile("in.txt", c.Bytes), true, TFormatCode());
    SaveDocumentFile(*Editor, Path("out.txt"), format);
    EXPECT_EQ(ReadFile(Path("out.txt")), c.Saved);
  }
}

TEST_F(DocumentFile, WithoutConversionTheBytesAndThePreviousFormatStay) {
  const std::string jis = SjisToJis(Joined("\n", true));
  const std::string in = WriteFile("in.txt", jis);
  // This differs in code and style both from the file (JIS, LF) and from the default format, so
  // getting it back proves that nothing was detected or reset.
  const TFormatCode previous(fcEuc, lbCr);
  EXPECT_EQ(LoadDocumentFile(*Editor, in, false, previous), previous);
  // Switching conversion off stops only the code conversion. Line breaks still become CR+LF,
  // because the editor works on such lines.
  EXPECT_EQ(Editor->Lines().Text(), ConvertLineBreaks(jis, lbCrLf)) << "escapes shown as text";
}

TEST_F(DocumentFile, WritingConvertsToTheChosenFormat) {
  // The text is set directly, with no load before it, so the format passed to the save alone
  // decides the bytes written.
  Editor->Lines().SetText(Joined("\r\n", true));
  SaveDocumentFile(*Editor, Path("out.txt"), TFormatCode(fcEuc, lbLf));
  EXPECT_EQ(ReadFile(Path("out.txt")), SjisToEuc(Joined("\n", true)));
  // The second save replaces the first file's content. It starts again from the editor's Shift_JIS
  // text, which the EUC save must have left unconverted.
  SaveDocumentFile(*Editor, Path("out.txt"), TFormatCode(fcJis, lbCr));
  EXPECT_EQ(ReadFile(Path("out.txt")), SjisToJis(Joined("\r", true)));
}

TEST_F(DocumentFile, LoadingIsNoChangeAndSavingClearsModified) {
  int changes = 0;
  // The handler counts each change reported during the load. EUC with LF is used so that both code
  // and breaks have to be converted while the count stays 0.
  Editor->OnChange = [&](TObject*) { ++changes; };
  // The flag is set first, so finding it false afterwards shows that the load cleared it and not
  // that it was never set.
  Editor->SetModified(true);
  LoadDocumentFile(*Editor, WriteFile("in.txt", SjisToEuc(Joined("\n", true))), true,
                   TFormatCode());
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(Editor->Modified());
  ASSERT_TRUE(Editor->OnChange) << "the handler is back";
  Editor->SetModified(true);
  SaveDocumentFile(*Editor, Path("out.txt"), TFormatCode());
  EXPECT_FALSE(Editor->Modified());
}

TEST_F(DocumentFile, FailuresRaiseAndLeaveTheStateAsItWas) {
  Editor->OnChange = [](TObject*) {};
  EXPECT_THROW(LoadDocumentFile(*Editor, Path("missing.txt"), true, TFormatCode()), EFOpenError);
  EXPECT_TRUE(Editor->OnChange) << "the handler is back after a failure too";
  Editor->Lines().SetText("keep\r\n");
  Editor->SetModified(true);
  // The folder does not exist, so the file cannot be created. Modified must stay true, or the
  // unsaved text would pass for saved.
  EXPECT_THROW(SaveDocumentFile(*Editor, Path("no-such-folder/out.txt"), TFormatCode()),
               EWriteError);
  EXPECT_TRUE(Editor->Modified());
}

// The styles count CR+LF 0, CR 1, LF 2 and the codes Shift_JIS 0, JIS 1, EUC 2. JIS with LF is 1 *
// 3 + 2 = 5, and 7 splits into code 2 and style 1, EUC with CR.
TEST(FormatCode, IsThreeTimesTheCodePlusTheStyle) {
  for (int v = 0; v <= 8; ++v) {
    const TFormatCode f = TFormatCode::FromValue(v);
    EXPECT_EQ(f.Value(), v);
    EXPECT_EQ(TFormatCode(f.Code(), f.LineBreak()), f);
  }
  EXPECT_EQ(TFormatCode(fcJis, lbLf).Value(), 5);
  EXPECT_EQ(TFormatCode(fcEuc, lbNone).Value(), 6) << "no break counts as CR+LF";
  EXPECT_EQ(TFormatCode().Value(), 0);
  // The largest valid value is EUC with LF, 2 * 3 + 2 = 8, so 9 and -1 are the nearest values
  // outside the range.
  EXPECT_THROW(TFormatCode::FromValue(9), EInvalidOperation);
  EXPECT_THROW(TFormatCode::FromValue(-1), EInvalidOperation);
}

}  // namespace
}  // namespace tarn::testing

namespace tarn::testing {
namespace {

// The code found from the first lines alone must be the one the whole text gives.
TEST_F(DocumentFile, LargeFilesGetTheCodeTheWholeTextGives) {
  // Each line is 72 bytes with its break, so 1500 of them put 108000 bytes of plain ASCII between
  // the start and the bytes that decide the code.
  const std::string ascii = std::string(70, 'a') + "\r\n";
  std::string manyAscii;
  for (int i = 0; i < 1500; ++i) manyAscii += ascii;     // past the first lines looked at
  const std::string sjisKanji = "\x8a\xbf\x8e\x9a\r\n";  // 漢字
  const std::string eucKanji = "\xb4\xc1\xbb\xfa\r\n";
  struct TCase {
    const char* Name;
    std::string Bytes;
    // The format as its number. All the texts here break with CR+LF, style 0, so only 0, 3 and 6
    // occur.
    int Format;
  };
  // The bytes B4 C1 are one kanji in EUC but two half-width katakana in Shift_JIS, so in the mixed
  // case the start settles nothing and the answer has to come from the end of the text.
  const TCase cases[] = {
      {"Shift_JIS at the start", sjisKanji + manyAscii + eucKanji, 0},
      {"EUC only after many ASCII lines", manyAscii + eucKanji, 6},
      {"Shift_JIS only after many ASCII lines", manyAscii + sjisKanji, 0},
      {"JIS after many ASCII lines", manyAscii + "\x1b$B4A;z\x1b(B\r\n", 3},
      {"EUC or Shift_JIS bytes, then EUC", "\xb4\xc1\r\n" + manyAscii + "\xf0\xa1\r\n", 6},
      {"ASCII only", manyAscii, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string file = WriteFile("big.txt", c.Bytes);
    EXPECT_EQ(LoadDocumentFile(*Editor, file, true, TFormatCode()).Value(), c.Format);
    const TKanjiCode whole = DetectKanjiCode(c.Bytes);
    // Text that fits both EUC and Shift_JIS counts as EUC. Everything else that is not JIS, plain
    // ASCII included, counts as Shift_JIS.
    const int code = whole == kcJis ? 1 : (whole == kcEuc || whole == kcEucOrSjis) ? 2 : 0;
    // Dividing by 3 drops the line-break style and leaves the code: 6 / 3 = 2 for EUC.
    EXPECT_EQ(c.Format / 3, code) << "the whole text's code";
  }
}

}  // namespace
}  // namespace tarn::testing
