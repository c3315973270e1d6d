// Starts tarn.exe as a user does, finds its main window and the editor
// inside it from outside, and closes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "wine/program_process.h"

namespace tarn::testing {
namespace {

TEST(ProgramEnvironment, RunsUnderJapaneseCodePage) {
  EXPECT_EQ(GetACP(), 932u);
  // A Japanese literal must arrive as Shift_JIS bytes.
  EXPECT_EQ(std::string("あ"), std::string("\x82\xa0"));
}

TEST_F(ProgramStart, TheMainWindowHoldsAnEditorFillingItAndClosesWithExitCodeZero) {
  Start();
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr) << "no window of class TU1TarnMain";
  char title[64] = {};
  GetWindowTextA(main, title, sizeof(title));
  EXPECT_STREQ(title, "無題 1 - Tarn");
  EXPECT_TRUE(IsWindowVisible(main));

  // The tab control fills the space between the tool bar and the status bar;
  // the one editor fills the tab control's page.
  const std::vector<HWND> tabs = ChildrenOfClass(main, "TTabControl");
  ASSERT_EQ(tabs.size(), 1u);
  const std::vector<HWND> editors = ChildrenOfClass(main, "TEditor");
  ASSERT_EQ(editors.size(), 1u) << "exactly one editor";
  HWND editor = editors[0];
  EXPECT_EQ(GetParent(editor), tabs[0]);
  EXPECT_NE(GetWindowLongA(editor, GWL_STYLE) & WS_CHILD, 0);
  EXPECT_TRUE(IsWindowVisible(editor));
  // (TCM_ADJUSTRECT takes a pointer: the exact page is checked in process.)
  RECT tab{}, bounds{};
  GetClientRect(tabs[0], &tab);
  GetWindowRect(editor, &bounds);
  MapWindowPoints(nullptr, tabs[0], reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_GT(bounds.top, 10) << "below the tabs";
  EXPECT_LE(bounds.left, 8);
  EXPECT_GE(bounds.right, tab.right - 8) << "the editor fills the page";
  EXPECT_GE(bounds.bottom, tab.bottom - 8);
  EXPECT_LE(bounds.bottom, tab.bottom);

  EXPECT_EQ(Close(main), 0u);
}

TEST_F(ProgramStart, FilesOnTheCommandLineKeepOneEditorShown) {
  const std::string first = Folder.Write("first.txt", "first\r\n");
  const std::string second = Folder.Write("second.txt", "second\n");
  Start("\"" + first + "\" missing.txt \"" + second + "\"");
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  // Two documents (the first file took over the untitled one, the missing
  // name opened nothing); only the active one's editor is shown.
  int shown = 0;
  for (HWND e : ChildrenOfClass(main, "TEditor")) shown += IsWindowVisible(e) ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Close(main), 0u);
}

TEST_F(ProgramStart, AFileThatCannotBeReadIsReportedAndAnUntitledDocumentTakesItsPlace) {
  const std::string locked = Folder.Write("locked.txt", "text\r\n");
  // Open without sharing: the program finds the file but cannot read it.
  HANDLE hold = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(hold, INVALID_HANDLE_VALUE);
  Start("\"" + locked + "\"");
  HWND box = WaitForMessageBox(Process.dwProcessId);
  CloseHandle(hold);
  ASSERT_NE(box, nullptr) << "no message box";
  char caption[64] = {};
  GetWindowTextA(box, caption, sizeof(caption));
  EXPECT_STREQ(caption, "Tarn");
  EXPECT_NE(StaticTexts(box).find(locked + " を開くことができませんでした。"), std::string::npos)
      << StaticTexts(box);
  PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);

  // Then the program goes on to its window, with an untitled document.
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  // (The window answers messages while the box is still closing: wait for the start to end.)
  std::vector<HWND> editors;
  for (int waited = 0; waited < 10000; waited += 50) {
    editors = ChildrenOfClass(main, "TEditor");
    if (editors.size() == 1 && IsWindowVisible(editors[0])) break;
    Sleep(50);
  }
  ASSERT_EQ(editors.size(), 1u);
  EXPECT_TRUE(IsWindowVisible(editors[0]));
  EXPECT_EQ(WindowTitle(main), "無題 1 - Tarn");
  EXPECT_EQ(Close(main), 0u);
}

}  // namespace
}  // namespace tarn::testing
