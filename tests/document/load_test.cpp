// Loading files: every line-break shape, the 8,192-byte block boundaries,
// the end-of-file byte, empty files, NUL bytes, and that loading then
// reading Text gives back the file's bytes with CR LF line breaks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "editor/model/file_loader.h"
#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

// Writes byte strings to temporary files, loads them through the fake editor and compares the
// resulting rows and Text with what the bytes call for. The expected rows of the fixed shapes are
// spelled out by hand, while the expected Text comes from Normalized, a second and simpler reading
// of the same bytes. The tests on byte values and random files compare Text, and the random ones
// also check how rows end. The remaining tests look at what loading leaves behind: undo history,
// update and hide counters, notifications, a failed open, and wrapped rows. A temporary file must
// stay in scope until LoadFromFile has returned, because its destructor deletes it.
class TTempFile {
 public:
  explicit TTempFile(const std::string& Bytes) {
    // The process id keeps test processes running side by side apart, and the counter does so for
    // files within one process.
    static int counter = 0;
    FPath = testing::TempDir() + "tarn-document-load-" + std::to_string(getpid()) + "-" +
            std::to_string(++counter) + ".txt";
    // Binary mode keeps the stream from translating line breaks. The unnamed stream is destroyed
    // at the end of the statement, so the bytes are flushed and the file closed before a test
    // loads it.
    std::ofstream(FPath, std::ios::binary)
        .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  }
  ~TTempFile() { std::remove(FPath.c_str()); }
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
};

// What Text must read after loading: the bytes up to the first 0x1A, every
// CR, LF and CR LF written as CR LF, nothing else changed.
std::string Normalized(const std::string& Bytes) {
  std::string out;
  for (size_t i = 0; i < Bytes.size(); ++i) {
    char c = Bytes[i];
    if (c == 0x1A) break;
    if (c == '\r') {
      out += "\r\n";
      // Takes the LF of a CR LF pair together with its CR, so "\r\n" gives one break but "\n\r"
      // two. The bound check covers a CR that is the last byte.
      if (i + 1 < Bytes.size() && Bytes[i + 1] == '\n') ++i;
    } else if (c == '\n') {
      out += "\r\n";
    } else {
      out += c;
    }
  }
  return out;
}

// The size is passed because a string built from the bare literal would end at its first NUL.
std::string Nul(const char* Text, size_t Size) {
  return std::string(Text, Size);
}

// Holds no expected Text, since the test derives it from Bytes with Normalized.
struct TLoadCase {
  const char* Name;
  std::string Bytes;
  std::vector<TRow> Rows;
};

void PrintTo(const TLoadCase& c, std::ostream* os) {
  *os << c.Name;
}

class LoadTest : public testing::TestWithParam<TLoadCase> {};

TEST_P(LoadTest, RowsAndText) {
  const TLoadCase& c = GetParam();
  TTempFile file(c.Bytes);
  TFakeEditor editor;
  editor.Lines().LoadFromFile(file.Path());
  EXPECT_EQ(RowsOf(editor.Doc()), c.Rows);
  EXPECT_EQ(editor.Lines().Text(), Normalized(c.Bytes));
}

// After 8,191 bytes a CR is the last byte of the first block and whatever follows it opens the
// second, so the loader has to remember the CR across two reads.
const std::string kX8191(8191, 'x');
const std::string kX8192(8192, 'x');

// A last row is ekEndOfText only if the bytes before any 0x1A do not end in a break; with nothing
// before it there are no rows. Literals are split after "\x1a" because a hex escape would take in
// the following c, d or a as further digits. The 20,000-byte line runs into a third block, as two
// hold 16,384.
INSTANTIATE_TEST_SUITE_P(
    Shapes, LoadTest,
    testing::Values(
        TLoadCase{"MixedBreaks",
                  "a\r\nb\rc\nd",
                  {{"a", ekLineBreak}, {"b", ekLineBreak}, {"c", ekLineBreak}, {"d", ekEndOfText}}},
        TLoadCase{"Empty", "", {}}, TLoadCase{"OnlyCr", "\r", {{"", ekLineBreak}}},
        TLoadCase{"OnlyLf", "\n", {{"", ekLineBreak}}},
        TLoadCase{"OnlyCrLf", "\r\n", {{"", ekLineBreak}}},
        TLoadCase{"LfCrIsTwoBreaks", "\n\r", {{"", ekLineBreak}, {"", ekLineBreak}}},
        TLoadCase{"CrCr", "a\r\r", {{"a", ekLineBreak}, {"", ekLineBreak}}},
        TLoadCase{"FinalBreak", "a\r\n", {{"a", ekLineBreak}}},
        TLoadCase{"NoFinalBreak", "a", {{"a", ekEndOfText}}},
        TLoadCase{"DoubleByteTrailLikeBreakBytes", "\x82\x0a", {{"\x82", ekLineBreak}}},
        TLoadCase{"EofMidLine",
                  "ab\x1a"
                  "cd\r\nef",
                  {{"ab", ekEndOfText}}},
        TLoadCase{"EofAfterBreak",
                  "ab\r\n\x1a"
                  "cd",
                  {{"ab", ekLineBreak}}},
        TLoadCase{"EofFirst",
                  "\x1a"
                  "abc",
                  {}},
        TLoadCase{"EofAfterCr", "ab\r\x1a\n", {{"ab", ekLineBreak}}},
        TLoadCase{"NulBytesKept",
                  Nul("a\0b\r\n\0\0\r\nc\0", 11),
                  {{Nul("a\0b", 3), ekLineBreak},
                   {Nul("\0\0", 2), ekLineBreak},
                   {Nul("c\0", 2), ekEndOfText}}},
        TLoadCase{"CrEndsBlockLfStartsNext",
                  kX8191 + "\r\ny",
                  {{kX8191, ekLineBreak}, {"y", ekEndOfText}}},
        TLoadCase{"CrEndsBlockCrStartsNext",
                  kX8191 + "\r\ry",
                  {{kX8191, ekLineBreak}, {"", ekLineBreak}, {"y", ekEndOfText}}},
        TLoadCase{"CrEndsBlockTextStartsNext",
                  kX8191 + "\ry",
                  {{kX8191, ekLineBreak}, {"y", ekEndOfText}}},
        TLoadCase{"CrEndsTheFile", kX8191 + "\r", {{kX8191, ekLineBreak}}},
        TLoadCase{
            "LfStartsTheSecondBlock", kX8192 + "\nz", {{kX8192, ekLineBreak}, {"z", ekEndOfText}}},
        TLoadCase{"LfAfterCrLfAtTheBoundaryIsAnEmptyLine",
                  kX8191 + "\r\n\n",
                  {{kX8191, ekLineBreak}, {"", ekLineBreak}}},
        TLoadCase{"LineOverSeveralBlocks",
                  std::string(20000, 'l') + "\r\nm",
                  {{std::string(20000, 'l'), ekLineBreak}, {"m", ekEndOfText}}},
        TLoadCase{"EofStartsTheSecondBlock",
                  kX8192 + "\x1a"
                           "more",
                  {{kX8192, ekEndOfText}}},
        TLoadCase{"NulAtTheBlockEnd",
                  kX8191 + std::string(1, '\0') + "tail",
                  {{kX8191 + std::string(1, '\0') + "tail", ekEndOfText}}}),
    [](const testing::TestParamInfo<TLoadCase>& info) { return info.param.Name; });

// Every byte value but 0x1A, next to each kind of break and alone, comes
// back as it was.
TEST(Load, EveryByteValueSurvives) {
  std::string bytes;
  for (int b = 0; b < 256; ++b) {
    // 0x1A would end the text there and leave the higher values untested.
    if (b == 0x1A) continue;
    const char c = static_cast<char>(b);
    bytes += c;
    bytes += "a";
    bytes += c;
    // Rotates the three breaks by value. For 13 the remainder is 1, so the bytes are CR, a, CR,
    // LF, and the second CR pairs with the LF into one break; Normalized expects the same.
    bytes += (b % 3 == 0) ? "\r\n" : (b % 3 == 1) ? "\n" : "\r";
  }
  TTempFile file(bytes);
  TFakeEditor editor;
  editor.Lines().LoadFromFile(file.Path());
  EXPECT_EQ(editor.Lines().Text(), Normalized(bytes));
}

// Random bytes of every value, with breaks of every shape and the odd end-
// of-file byte, at sizes around the block size.
TEST(Load, RandomFilesReadBackNormalized) {
  // The fixed seed gives the same files on each run with the same library, so the iteration number
  // in a failure is enough to find its file.
  std::mt19937 rng(3208);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> pick(0, 99);
  for (int iteration = 0; iteration < 40; ++iteration) {
    // Zero to three whole blocks plus up to 600 bytes, so ends fall on or shortly after a
    // boundary, and some files are small or empty.
    const size_t size =
        kLoadBlockSize * (iteration % 4) + std::uniform_int_distribution<size_t>(0, 600)(rng);
    std::string bytes;
    // A rejected 0x1A adds nothing and the loop draws again; a CR LF may overshoot the size by one
    // byte.
    while (bytes.size() < size) {
      int p = pick(rng);
      if (p < 4)
        bytes += "\r\n";
      else if (p < 7)
        bytes += '\r';
      else if (p < 10)
        bytes += '\n';
      else if (int b = byte(rng); b != 0x1A || iteration % 5 == 0)
        bytes += static_cast<char>(b);  // most files keep going to their end
    }
    TTempFile file(bytes);
    TFakeEditor editor;
    editor.Lines().LoadFromFile(file.Path());
    ASSERT_EQ(editor.Lines().Text(), Normalized(bytes)) << "iteration " << iteration;
    // Rows hold no break bytes; only the last lacks a line break, and only
    // when the text does not end with one.
    const TEditorScreenStrings& doc = editor.Doc();
    const std::string text = Normalized(bytes);
    // Single CRs and LFs are already CR LF in the normalized text, so one comparison covers all
    // shapes. The size check keeps size() - 2 from wrapping around on short text.
    const bool finalBreak = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
    for (int i = 0; i < doc.Count(); ++i) {
      ASSERT_EQ(doc.RowText(i).find_first_of("\r\n"), std::string_view::npos);
      const bool last = i + 1 == doc.Count();
      ASSERT_EQ(doc.EndKind(i), last && !finalBreak ? ekEndOfText : ekLineBreak) << i;
    }
  }
}

TEST(Load, ReplacesTextEmptiesHistoryAndClosesTheBracket) {
  TFakeEditor editor;
  editor.Lines().Add("old");
  editor.Doc().Undo();
  editor.Lines().Add("older");
  // Without a step to drop, the CanUndo check after loading would prove nothing.
  ASSERT_TRUE(editor.Doc().UndoObj().CanUndo());
  TTempFile file("new\r\n");
  editor.ClearLog();
  editor.Lines().LoadFromFile(file.Path());
  EXPECT_EQ(editor.Lines().Text(), "new\r\n");
  EXPECT_FALSE(editor.Doc().UndoObj().CanUndo());
  EXPECT_FALSE(editor.Doc().UndoObj().CanRedo());
  EXPECT_EQ(editor.Doc().UpdateCount(), 0);
  EXPECT_EQ(editor.CaretHides, 0);
  // Clearing the old text and adding the new rows reach the editor as a single notification.
  EXPECT_EQ(editor.CountOf("RowsChanged"), 1);
}

TEST(Load, AFileThatCannotBeOpenedRaisesAfterClearing) {
  TFakeEditor editor;
  editor.Lines().SetText("kept?\r\n");
  editor.Lines().Add("x");
  // The directory does not exist, so the open fails whatever rights the test runs with.
  const std::string missing = testing::TempDir() + "tarn-no-such-dir/none.txt";
  try {
    editor.Lines().LoadFromFile(missing);
    // Leaves the test at once; the checks after the catch run only when the error was raised.
    FAIL() << "no error";
  } catch (const EFOpenError& e) {
    EXPECT_NE(std::string(e.what()).find("Cannot open file \"" + missing + "\"."),
              std::string::npos)
        << e.what();
  }
  // The old text is gone although nothing was loaded, because clearing comes before the open. The
  // counters below must still return to zero when the exception passes through.
  EXPECT_EQ(editor.Doc().Count(), 0);
  EXPECT_FALSE(editor.Doc().UndoObj().CanUndo());
  EXPECT_EQ(editor.Doc().UpdateCount(), 0);
  EXPECT_EQ(editor.CaretHides, 0);
  EXPECT_EQ(editor.UnderlineHides, 0);
}

TEST(Load, WrapsWhenWordWrapIsOn) {
  TFakeEditor editor;
  editor.Doc().WrapOption().SetWrapByte(20);
  editor.Doc().SetWordWrap(true);
  TTempFile file(std::string(30, 'q') + "\nshort");
  editor.Lines().LoadFromFile(file.Path());
  EXPECT_EQ(RowsOf(editor.Doc()), (std::vector<TRow>{{std::string(20, 'q'), ekWrapped},
                                                     {std::string(10, 'q'), ekLineBreak},
                                                     {"short", ekEndOfText}}));
  // Lines counts logical lines: the 30 q's fill two rows, 20 and 10, but are one line.
  EXPECT_EQ(editor.Lines().Count(), 2);
}

}  // namespace
}  // namespace tarn::test
