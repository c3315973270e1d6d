// tarn.exe and the clipboard, driven from outside as a user drives it: text
// copied with Ctrl+C stays on the clipboard after the program has ended,
// and Ctrl+X while another program holds the clipboard open says so in a
// message box and leaves the text alone, until the clipboard is free again.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wine/clipboard_text.h"
#include "wine/program_process.h"
#include "wine/remote_read.h"
#include "wine/system_input.h"

namespace tarn::testing {
namespace {

using TTexts = std::vector<std::string>;

template <typename F>
bool WaitFor(F Done) {
  for (int waited = 0; waited < 10000; waited += 50) {
    if (Done()) return true;
    Sleep(50);
  }
  return Done();
}

const std::string kText = "hello \x8a\xbf\r\nworld\r\n";  // 漢 in Shift_JIS

TEST_F(ProgramStart, CopiedTextOutlivesTheProgram) {
  PutText("old");
  const std::string file = Folder.Write("a.txt", kText);
  Start("\"" + file + "\"");
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  SetForegroundWindow(main);
  PressCtrl('A');
  PressCtrl('C');
  EXPECT_TRUE(WaitFor([] { return ClipboardText() == kText; })) << ClipboardText();
  EXPECT_EQ(Close(main), 0u);
  EXPECT_EQ(ClipboardText(), kText);
}

TEST_F(ProgramStart, CutWhileAnotherProgramHoldsTheClipboardDeletesNothing) {
  PutText("theirs");
  const std::string file = Folder.Write("a.txt", kText);
  Start("\"" + file + "\"");
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  SetForegroundWindow(main);
  PressCtrl('A');
  // This process holds the clipboard open while the program cuts.
  ASSERT_TRUE(OpenTheClipboard());
  PressCtrl('X');
  HWND box = WaitForMessageBox(Process.dwProcessId);
  const std::string said = box ? StaticTexts(box) : "<no message box>";
  CloseClipboard();
  EXPECT_NE(said.find("クリップボードに書き込めませんでした。"), std::string::npos) << said;
  if (box) PostMessageA(box, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  EXPECT_EQ(RemoteTabCaptions(main), TTexts{"a.txt"}) << "the text was changed";
  EXPECT_EQ(ClipboardText(), "theirs");
  // With the clipboard free, the same cut goes through.
  SetForegroundWindow(main);
  PressCtrl('X');
  EXPECT_TRUE(WaitFor([&] { return RemoteTabCaptions(main) == TTexts{"a.txt *"}; }));
  EXPECT_EQ(ClipboardText(), kText);
}

}  // namespace
}  // namespace tarn::testing
