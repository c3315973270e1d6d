// tarn-dump script, run as a program, with the input steps: golden runs of
// keys, characters, the input method, the mouse, the scroll bars, the
// wheel, window messages and the context menu (script/steps/ on
// script/fixtures/, against script/golden/), a thumb position past 16 bits,
// and the refusals of bad input steps. With TARN_WRITE_GOLDEN=1 in the
// environment the runs write their golden files instead, to be read
// through before they are committed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "tests/support/dump_golden.h"

namespace {

using tarn::test::TToolRun;

const std::string kDir = std::string(TARN_SOURCE_DIR) + "/tests/tools/script/";

struct TScriptRun {
  const char* Name;
  std::string Options;
  std::string Script;   // under steps/
  std::string Fixture;  // under fixtures/
  std::string Golden;   // under golden/
};

class ScriptInputGolden : public testing::TestWithParam<TScriptRun> {};

TEST_P(ScriptInputGolden, PrintsEveryStep) {
  const TScriptRun& run = GetParam();
  const std::string options = run.Options + " '" + kDir + "steps/" + run.Script + "'";
  const std::string fixture = "'" + kDir + "fixtures/" + run.Fixture + "'";
  if (const char* write = std::getenv("TARN_WRITE_GOLDEN"); write && std::string(write) == "1") {
    const TToolRun result = tarn::test::RunDumpCommand("script", options + " " + fixture);
    ASSERT_EQ(result.status, 0) << result.err;
    std::ofstream(kDir + "golden/" + run.Golden, std::ios::binary) << result.out;
    GTEST_SKIP() << "wrote golden/" << run.Golden;
  }
  tarn::test::ExpectGoldenRun("script", kDir, {run.Name, options, run.Golden.c_str()}, fixture);
}

// The text area starts at (19, 2) with cells of 8 x 16 pixels in every run.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptInputGolden,
    testing::Values(
        // Caret keys at the view's edges: repeat steps, Ctrl scrolling, paging.
        TScriptRun{"KeysMoving", "--rows 5 --cols 20 --set Caret.FreeCaret 0", "keys_moving.script",
                   "rows.txt", "keys_moving.txt"},
        // Shift selecting, wrapped rows, double-byte characters, Delete, Alt.
        TScriptRun{"KeysSelecting", "--rows 5 --cols 30 --wrap 20 --set Caret.FreeCaret 0",
                   "keys_selecting.script", "wrapped.txt", "keys_selecting.txt"},
        // Typed characters, WantTabs, ReadOnly, lead and trail bytes.
        TScriptRun{"Characters", "--rows 5 --cols 30", "characters.script", "two_lines.txt",
                   "characters.txt"},
        // An input method's result inserted once, its echo skipped.
        TScriptRun{"InputMethod", "--rows 5 --cols 30", "input_method.script", "two_lines.txt",
                   "input_method.txt"},
        // Press, move, release: threshold, Shift, row selection, scrolling
        // above the text, the busy filter, a pending drag.
        TScriptRun{"Mouse", "--rows 5 --cols 20", "mouse.script", "rows.txt", "mouse.txt"},
        // Cursor kinds, dragging with Ctrl, Escape, a lost capture, dmManual.
        TScriptRun{"MouseDrag", "--rows 5 --cols 20", "mouse_drag.script", "rows.txt",
                   "mouse_drag.txt"},
        // The scroll-bar table on 100 rows with 20 visible.
        TScriptRun{"ScrollBars", "--rows 20 --cols 40 --set ScrollBars ssBoth --out /dev/null",
                   "scroll_bars.script", "hundred.txt", "scroll_bars.txt"},
        // Three lines per wheel message, none while the button is held.
        TScriptRun{"Wheel", "--rows 20 --cols 40 --set ScrollBars ssBoth --out /dev/null",
                   "wheel.script", "hundred.txt", "wheel.txt"},
        // Messages with numbers and points: dialog code, keys, scroll bars, mouse.
        TScriptRun{"Messages", "--rows 5 --cols 30", "messages.script", "three_rows.txt",
                   "messages.txt"},
        // The edit-control messages, with buffers and addresses.
        TScriptRun{"EditMessages", "--rows 5 --cols 30", "edit_messages.script", "three_rows.txt",
                   "edit_messages.txt"},
        // The context menu's states, clicks, shortcuts and the right click.
        TScriptRun{"Menu", "--rows 5 --cols 30", "menu.script", "three_rows.txt", "menu.txt"}),
    [](const testing::TestParamInfo<TScriptRun>& Info) { return std::string(Info.param.Name); });

class ScriptInputRun : public testing::Test {
 protected:
  ScriptInputRun() {
    Dir = testing::TempDir() + "dump_script_input_" + std::to_string(getpid()) + "/";
    tarn::test::RunShell("mkdir -p '" + Dir + "'");
    std::ofstream(Dir + "text.txt", std::ios::binary) << "ab\r\n";
  }
  ~ScriptInputRun() override { tarn::test::RunShell("rm -rf '" + Dir + "'"); }
  void WriteText(const std::string& Bytes) {
    std::ofstream(Dir + "text.txt", std::ios::binary) << Bytes;
  }
  TToolRun Run(const std::string& Script, const std::string& Options = "") {
    std::ofstream(Dir + "script.txt", std::ios::binary) << Script;
    return tarn::test::RunDumpCommand("script",
                                      Options + " '" + Dir + "script.txt' '" + Dir + "text.txt'");
  }
  std::string Dir;
};

TEST_F(ScriptInputRun, BadInputStepsAreRefusedBeforeAnythingRuns) {
  const struct {
    std::string Script, Error;
  } cases[] = {
      {"key A\nkey NOPE\n", "script:2: key: unknown key NOPE"},
      {"key VK_LEFT\n", "script:1: key: unknown key VK_LEFT"},
      {"key A +meta\n", "script:1: key: unexpected +meta"},
      {"keyup\n", "script:1: keyup: too few arguments"},
      {"char abc\n", "script:1: char: a string in double quotes expected"},
      {"ime x\n", "script:1: ime: a string in double quotes expected"},
      {"mouse press 1 2\n", "script:1: mouse: down, move, up, dblclick or right expected"},
      {"mouse down 1\n", "script:1: mouse: too few arguments"},
      {"mouse down 1 40000\n", "script:1: mouse: 40000 is not 16 bits"},
      {"mouse move 1 2 +alt\n", "script:1: mouse: unexpected +alt"},
      {"wheel up\n", "script:1: wheel: bad number up"},
      {"scroll diagonal 1\n", "script:1: scroll: vert or horz expected"},
      {"scroll vert -1\n", "script:1: scroll: -1 is not a request code"},
      {"scroll vert 1 2 3\n", "script:1: scroll: unexpected 3"},
      {"msg WM_BOGUS 0 0\n", "script:1: msg: unknown message WM_BOGUS"},
      {"msg EM_GETSEL 0\n", "script:1: msg: too few arguments"},
      {"msg EM_GETSEL 0 0 0\n", "script:1: msg: unexpected 0"},
      {"msg EM_GETLINE 0 buf:x\n", "script:1: msg: bad buffer size buf:x"},
      {"msg EM_GETLINE 0 buf:-1\n", "script:1: msg: bad buffer size buf:-1"},
      {"msg EM_CHARFROMPOS 0 1,y\n", "script:1: msg: bad point 1,y"},
      {"msg EM_GETSEL pointer 0\n",
       "script:1: msg: bad argument pointer (a number, X,Y, \"text\", buf:N, ptr or nil)"},
      {"menu 0\n", "script:1: menu: items count from 1"},
      {"menu x\n", "script:1: menu: bad number x"},
      {"set WantReturns 2\n", "script:1: WantReturns: 0 or 1 expected"},
      {"set ScrollBars ssDiagonal\n",
       "script:1: ScrollBars: ssNone, ssHorizontal, ssVertical or ssBoth expected"},
      {"set Bogus 1\n", "script:1: unknown setting Bogus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Script);
    const TToolRun run = Run(c.Script);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tarn-dump: " + c.Error + "\n");
  }
}

TEST_F(ScriptInputRun, BadSettingsOnTheCommandLineAreRefused) {
  for (const char* option : {"--set Bogus 1", "--set ScrollBars 1", "--set WantReturns x"}) {
    SCOPED_TRACE(option);
    const TToolRun run = Run("key A\n", option);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find("tarn-dump: script: "), 0u) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
  }
}

// The vertical thumb's position travels in the message's 16 bits and in
// full as the bar's tracking position, which is the one that counts.
TEST_F(ScriptInputRun, TheVerticalThumbGoesPastSixteenBits) {
  std::string text;
  for (int i = 0; i < 70000; ++i) text += "r\r\n";
  WriteText(text);
  const TToolRun run =
      Run("scroll vert 5 69000\nscroll vert 4 65536\n",
          "--rows 20 --cols 40 --set ScrollBars ssVertical --out '" + Dir + "out.txt'");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "geometry 19 2 8 16\n"
            "1 scroll caret 0 0 sel none start 0 length 0 undo 0 0 modified 0 top 69000 0 "
            "cursor 0 drag 0\n"
            "2 scroll caret 0 0 sel none start 0 length 0 undo 0 0 modified 0 top 65536 0 "
            "cursor 0 drag 0\n");
}

}  // namespace
