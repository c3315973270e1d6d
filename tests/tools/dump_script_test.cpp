// tarn-dump script, run as a program: golden runs per group of commands (text
// edits, selection and clipboard, dragging, box selection and whole rows),
// the text written with --out, and the refusals of bad scripts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/run_tool.h"

namespace {

using TRun = tarn::test::TToolRun;

// The first line: text area at (19, 2), cells of 8 x 16 pixels.
const std::string kGeometry = "geometry 19 2 8 16\n";

// A scratch folder with the file every script edits: "ab" and a line break.
class DumpScript : public testing::Test {
 protected:
  // The process id in the folder name keeps test programs running at the same time apart. Tests in
  // one process share the folder, so text.txt is written anew for each of them and no test sees an
  // earlier one's input.
  DumpScript() {
    Dir = testing::TempDir() + "dump_script_" + std::to_string(getpid()) + "/";
    tarn::test::RunShell("mkdir -p '" + Dir + "'");
    Write("text.txt", "ab\r\n");
  }
  void Write(const std::string& Name, const std::string& Bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // any command reads the file. Binary mode keeps the CR LF bytes as given.
    std::ofstream(Dir + Name, std::ios::binary) << Bytes;
  }
  // Returns the bytes unchanged. A file that does not exist gives an empty string, just like an
  // empty file, and the test of refused scripts relies on that.
  std::string Read(const std::string& Name) {
    std::ifstream in(Dir + Name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Options go into the command line unquoted, so one string can carry several arguments; a caller
  // that puts a path in them must quote it itself. Passing options replaces the default, so such a
  // run no longer sets Caret.FreeCaret.
  TRun Run(const std::string& Script, const std::string& Options = "--set Caret.FreeCaret 1") {
    Write("script.txt", Script);
    // The single quotes keep each path one argument even when a folder name contains blanks. The
    // script comes before the text file on the command line.
    return tarn::test::RunShell(std::string("'") + TARN_BIN_DIR + "/tarn-dump' script " + Options +
                                " '" + Dir + "script.txt' '" + Dir + "text.txt'");
  }
  std::string Dir;
};

struct TScriptCase {
  const char* Name;
  // Commands are separated by line breaks, and a backslash escape meant for the tool is doubled in
  // the C++ literal: \\x82 reaches the script as \x82.
  std::string Script;
  // Holds the complete standard output: the geometry line, one state line per step and then the
  // rows with their bytes in hex. A step's number is its line in the script, so a comment line
  // uses up a number: the box case opens with a comment and its first step is 2. What a show or
  // drag prints itself comes before that step's state line.
  std::string Expected;
};

// DumpScript is already a testing::Test, so only the parameter interface is added; deriving from
// TestWithParam as well would bring in a second Test base.
class DumpScriptGolden : public DumpScript, public testing::WithParamInterface<TScriptCase> {};

// The output is compared as one string, so a changed state field in any step fails the case, even
// when the final text is right.
TEST_P(DumpScriptGolden, PrintsEveryStep) {
  const TRun run = Run(GetParam().Script);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, GetParam().Expected);
}

// In TextEdits, X and a double-byte character typed at column 1 move the caret to 1 + 1 + 2 = 4.
// The later Tab moves it from column 4 to 8 but the start only from 4 to 5, since columns count
// cells and start counts bytes. In SelectionAndClipboard the box "1", "2" pasted at row 0, column
// 1 goes in column-wise, giving a1 and b2. In Dragging, "one" moves behind " two", and the copy
// ended by escape leaves the text as it was. In BoxAndRows, SelStart 1 falls between CR and LF and
// lands on 0.
INSTANTIATE_TEST_SUITE_P(
    Groups, DumpScriptGolden,
    testing::Values(
        TScriptCase{"TextEdits",
                    "SetRowCol 0 1\nInsertTypedText "
                    "\"X\\x82\\xa0\"\nEnter\nBackspace\nDelete\nTab\nUndo\nRedo\n",
                    kGeometry + "1 SetRowCol caret 0 1 sel none start 1 length 0 undo 0 0 modified "
                                "0 top 0 0 cursor 0 drag 0\n"
                                "2 InsertTypedText caret 0 4 sel none start 4 length 0 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "3 Enter caret 1 0 sel none start 6 length 0 undo 1 0 modified 1 "
                                "top 0 0 cursor 0 drag 0\n"
                                "4 Backspace caret 0 4 sel none start 4 length 0 undo 1 0 modified "
                                "1 top 0 0 cursor 0 drag 0\n"
                                "5 Delete caret 0 4 sel none start 4 length 0 undo 1 0 modified 1 "
                                "top 0 0 cursor 0 drag 0\n"
                                "6 Tab caret 0 8 sel none start 5 length 0 undo 1 0 modified 1 top "
                                "0 0 cursor 0 drag 0\n"
                                "7 Undo caret 0 4 sel none start 4 length 0 undo 1 1 modified 1 "
                                "top 0 0 cursor 0 drag 0\n"
                                "8 Redo caret 0 8 sel none start 5 length 0 undo 1 0 modified 1 "
                                "top 0 0 cursor 0 drag 0\n"
                                "rows 1\n"
                                "0\tbreak\t615882a009\n"},
        TScriptCase{"SelectionAndClipboard",
                    "select 0 1 0 2\nshow seltext\nCutToClipboard\nshow clip\nSetRowCol 1 "
                    "0\nPasteFromClipboard\nsetclip \"1\\r\\n2\\r\\n\" box\nSetRowCol 0 "
                    "1\nPasteFromClipboard\n",
                    kGeometry + "1 select caret 0 2 sel normal 0 1 0 1 0 0 1 2 start 1 length 1 "
                                "undo 0 0 modified 0 top 0 0 cursor 0 drag 0\n"
                                "seltext 62\n"
                                "2 show caret 0 2 sel normal 0 1 0 1 0 0 1 2 start 1 length 1 undo "
                                "0 0 modified 0 top 0 0 cursor 0 drag 0\n"
                                "3 CutToClipboard caret 0 1 sel none start 1 length 0 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "clip 62 box 0\n"
                                "4 show caret 0 1 sel none start 1 length 0 undo 1 0 modified 1 "
                                "top 0 0 cursor 0 drag 0\n"
                                "5 SetRowCol caret 1 0 sel none start 3 length 0 undo 1 0 modified "
                                "1 top 0 0 cursor 0 drag 0\n"
                                "6 PasteFromClipboard caret 1 1 sel none start 4 length 0 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "7 setclip caret 1 1 sel none start 4 length 0 undo 1 0 modified 1 "
                                "top 0 0 cursor 0 drag 0\n"
                                "8 SetRowCol caret 0 1 sel none start 1 length 0 undo 1 0 modified "
                                "1 top 0 0 cursor 0 drag 0\n"
                                "9 PasteFromClipboard caret 1 2 sel none start 6 length 0 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "rows 2\n"
                                "0\tbreak\t6131\n"
                                "1\tend\t6232\n"},
        TScriptCase{
            "Dragging",
            "set Caret.SelMove 1\nInsertTypedText \"one two\"\nselect 0 0 0 3\ndrag 0 7\nselect 0 "
            "0 0 2\ndrag 0 5 copy escape\n",
            kGeometry + "1 set caret 0 0 sel none start 0 length 0 undo 0 0 modified 0 top 0 0 "
                        "cursor 0 drag 0\n"
                        "2 InsertTypedText caret 0 7 sel none start 7 length 0 undo 1 0 modified 1 "
                        "top 0 0 cursor 0 drag 0\n"
                        "3 select caret 0 3 sel normal 0 0 0 2 0 0 0 3 start 0 length 3 undo 1 0 "
                        "modified 1 top 0 0 cursor 0 drag 0\n"
                        "cursor 3 drag 2\n"
                        "4 drag caret 0 7 sel none start 7 length 0 undo 1 0 modified 1 top 0 0 "
                        "cursor 0 drag 0\n"
                        "5 select caret 0 2 sel normal 0 0 0 1 0 0 0 2 start 0 length 2 undo 1 0 "
                        "modified 1 top 0 0 cursor 0 drag 0\n"
                        "cursor 4 drag 2\n"
                        "6 drag caret 0 5 sel none start 5 length 0 undo 1 0 modified 1 top 0 0 "
                        "cursor 0 drag 0\n"
                        "rows 1\n"
                        "0\tbreak\t2074776f6f6e656162\n"},
        TScriptCase{"BoxAndRows",
                    "# box selection and whole rows\nEnter\nInsertTypedText \"cd\"\nSelectionMode "
                    "smBox\nselect 0 1 1 2\nshow seltext\nDeleteSelection\nSelectionMode "
                    "smNormal\nStartRowSelection 0\nExtendRowSelection 1\nshow "
                    "seltext\nSelectAll\nSelStart 1\nSelLength 2\n",
                    kGeometry + "2 Enter caret 1 0 sel none start 2 length 0 undo 1 0 modified 1 "
                                "top 0 0 cursor 0 drag 0\n"
                                "3 InsertTypedText caret 1 2 sel none start 4 length 0 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "4 SelectionMode caret 1 2 sel none start 4 length 0 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "5 select caret 1 2 sel box 0 0 1 1 0 1 1 2 start 0 length 5 undo "
                                "1 0 modified 1 top 0 0 cursor 0 drag 0\n"
                                "seltext 0d0a640d0a\n"
                                "6 show caret 1 2 sel box 0 0 1 1 0 1 1 2 start 0 length 5 undo 1 "
                                "0 modified 1 top 0 0 cursor 0 drag 0\n"
                                "7 DeleteSelection caret 0 1 sel none start 0 length 0 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "8 SelectionMode caret 0 1 sel none start 0 length 0 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "9 StartRowSelection caret 0 0 sel normal 0 0 1 -1 0 1 0 0 start 0 "
                                "length 2 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "10 ExtendRowSelection caret 2 0 sel normal 0 0 2 -1 0 2 0 0 start "
                                "0 length 7 undo 1 0 "
                                "modified 1 top 0 0 cursor 0 drag 0\n"
                                "seltext 0d0a6361620d0a\n"
                                "11 show caret 2 0 sel normal 0 0 2 -1 0 2 0 0 start 0 length 7 "
                                "undo 1 0 modified 1 top 0 0 cursor 0 drag 0\n"
                                "12 SelectAll caret 2 0 sel normal 0 0 2 -1 0 2 0 0 start 0 length "
                                "7 undo 1 0 modified 1 top 0 0 cursor 0 drag 0\n"
                                "13 SelStart caret 0 0 sel none start 0 length 0 undo 1 0 modified "
                                "1 top 0 0 cursor 0 drag 0\n"
                                "14 SelLength caret 1 0 sel normal 0 0 1 -1 0 1 0 0 start 0 length "
                                "2 undo 1 0 modified 1 top 0 0 cursor 0 drag 0\n"
                                "rows 2\n"
                                "0\tbreak\t\n"
                                "1\tbreak\t636162\n"}),
    [](const testing::TestParamInfo<TScriptCase>& Info) { return Info.param.Name; });

// The script receives \r as an escape for a lone CR. It breaks the row at column 2, so the caret
// goes to row 1, column 0, and the start goes from 2 to 4 because the new break counts as two
// characters.
TEST_F(DumpScript, OutWritesTheTextInstead) {
  const TRun run = Run("SetRowCol 0 2\nInsertTypedText \"\\r\"\n", "--out '" + Dir + "out.txt'");
  EXPECT_EQ(run.status, 0) << run.err;
  // With --out the state lines are still printed, but the closing rows listing is not.
  EXPECT_EQ(run.out, kGeometry +
                         "1 SetRowCol caret 0 2 sel none start 2 length 0 undo 0 0 modified 0 top "
                         "0 0 cursor 0 drag 0\n"
                         "2 InsertTypedText caret 1 0 sel none start 4 length 0 undo 1 0 modified "
                         "1 top 0 0 cursor 0 drag 0\n");
  // The typed CR is written as CR LF, like the break the file already had.
  EXPECT_EQ(Read("out.txt"), "ab\r\n\r\n");
}

TEST_F(DumpScript, BadScriptsAreRefusedBeforeAnythingRuns) {
  const struct {
    std::string Script, Error;
  } cases[] = {
      {"SetRowCol 0 1\nBogus\n", "tarn-dump: script:2: unknown command Bogus\n"},
      {"# fine\n\nSetRowCol 1\n", "tarn-dump: script:3: SetRowCol: too few arguments\n"},
      {"SelStart x\n", "tarn-dump: script:1: SelStart: bad number x\n"},
      {"InsertTypedText abc\n",
       "tarn-dump: script:1: InsertTypedText: a string in double quotes expected\n"},
      {"InsertTypedText \"ab\n", "tarn-dump: script:1: unterminated string\n"},
      {"InsertTypedText \"\\xZ1\"\n", "tarn-dump: script:1: bad \\x escape\n"},
      {"SelectionMode smRound\n",
       "tarn-dump: script:1: SelectionMode: smNormal or smBox expected\n"},
      {"drag 1 2 upwards\n", "tarn-dump: script:1: drag: unexpected upwards\n"},
  };
  for (const auto& c : cases) {
    // The cases share the same checks, so a failure would not otherwise tell which script caused
    // it.
    SCOPED_TRACE(c.Script);
    // The output name differs from the out.txt of the test above, since both tests may use the
    // same folder and a file left there would make the last check fail.
    const TRun run = Run(c.Script, "--out '" + Dir + "never.txt'");
    // A refused script ends with status 2 and its message on the error stream alone, while a
    // completed run ends with 0.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.Error);
    // Empty here means that no text was written: either the file was never created or nothing was
    // put in it.
    EXPECT_EQ(Read("never.txt"), "");
  }
}

}  // namespace
