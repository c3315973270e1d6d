// tarn.exe and the clipboard, driven from outside as a user drives it: text
// copied with Ctrl+C stays on the clipboard after the program has ended,
// and Ctrl+X while another program holds the clipboard open says so in a
// message box and leaves the text alone, until the clipboard is free again.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wine/program_process.h"
#include "wine/remote_read.h"

namespace tarn::testing {
namespace {

using TTexts = std::vector<std::string>;

// Ctrl and a key through the system's input queue, into the focused window.
void PressCtrl(WORD Key) {
  INPUT inputs[4] = {};
  for (INPUT& in : inputs) in.type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = VK_CONTROL;
  inputs[1].ki.wVk = Key;
  inputs[2].ki.wVk = Key;
  inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
  inputs[3].ki.wVk = VK_CONTROL;
  inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(4, inputs, sizeof(INPUT));
}

// Wine's clipboard service may open the clipboard for a moment after a change
// (to offer it to the X server): tried again for a while, as the program does.
bool OpenTheClipboard() {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(10);
  }
  return false;
}

std::string ClipboardText() {
  if (!OpenTheClipboard()) return "<not open>";
  std::string text = "<none>";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    text = static_cast<const char*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

void PutText(const std::string& Text) {
  ASSERT_TRUE(OpenTheClipboard());
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
  memcpy(GlobalLock(block), Text.c_str(), Text.size() + 1);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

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
