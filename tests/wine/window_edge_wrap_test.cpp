// Wrapping at the window edge as the window changes: a resize re-wraps the
// active document only, another tab takes the new width when it becomes
// active, and a minimised window re-wraps nothing (no document is wrapped
// to the width of an icon) until it comes back.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

// Each file holds one line of 300 letters, so a change of wrap width also changes how many rows
// that line breaks into.
class WindowEdgeWrap : public ::testing::Test {
 protected:
  WindowEdgeWrap() : Scope(Win32) {
    Main.FormCreate({Folder.Write("a.txt", std::string(300, 'a') + "\r\n"),
                     Folder.Write("b.txt", std::string(300, 'b') + "\r\n")});
    Main.Item("view_wrap2").Click();
    Win32.ProcessMessages();
  }
  void Resize(int Width, int Height) {
    // The size includes the window's frame, so the tests compare against VisibleCols() instead of
    // working out columns from these pixels.
    SetWindowPos(HwndOf(Main), nullptr, 0, 0, Width, Height, SWP_NOZORDER | SWP_NOMOVE);
    Win32.ProcessMessages();
  }
  TEditor& Tab(int Index) { return Main.Documents().Tab(Index).Editor(); }

  // The order matters: Scope is built from Win32, and Main, declared last, is destroyed first,
  // while the platform and the folder still exist.
  TWin32Platform Win32;
  TPlatformScope Scope;
  TScratchFolder Folder;
  TU1TarnMain Main;
};

TEST_F(WindowEdgeWrap, AResizeReWrapsTheActiveDocumentAndTheOtherOnItsTurn) {
  ASSERT_EQ(Main.Documents().ActiveIndex(), 1);
  Resize(500, 400);
  const int narrow = Tab(1).VisibleCols();
  // Keeps the equality below from passing on a zero or tiny width.
  ASSERT_GT(narrow, 10);
  EXPECT_EQ(Tab(1).WrapOption().WrapByte(), narrow);
  EXPECT_TRUE(Tab(1).WordWrap());
  // Sampled after the first resize, so the later check isolates what the second one does to the
  // inactive tab.
  const int before = Tab(0).WrapOption().WrapByte();
  Resize(800, 400);
  const int wide = Tab(1).VisibleCols();
  EXPECT_GT(wide, narrow);
  EXPECT_EQ(Tab(1).WrapOption().WrapByte(), wide);
  EXPECT_EQ(Tab(0).WrapOption().WrapByte(), before) << "the inactive tab waits";

  Main.view_prevClick();
  EXPECT_EQ(Main.Documents().ActiveIndex(), 0);
  EXPECT_TRUE(Tab(0).WordWrap());
  EXPECT_EQ(Tab(0).WrapOption().WrapByte(), Tab(0).VisibleCols());
  // The tab takes the width of the last resize, not the 500-pixel one in between.
  EXPECT_EQ(Tab(0).VisibleCols(), wide);
}

TEST_F(WindowEdgeWrap, AMinimisedWindowKeepsTheWrapWidthUntilItComesBack) {
  Resize(600, 400);
  TEditor& editor = Main.ActiveEditor();
  const int width = editor.WrapOption().WrapByte();
  // A second witness beside the width: at 60 columns 300 letters fill 5 rows, at 10 they would
  // fill 30.
  const int rows = editor.RowCount();
  ASSERT_EQ(width, editor.VisibleCols());
  ShowWindow(HwndOf(Main), SW_MINIMIZE);
  Win32.ProcessMessages();
  // Without a real minimise the unchanged values below would prove nothing.
  ASSERT_TRUE(IsIconic(HwndOf(Main)));
  EXPECT_EQ(editor.WrapOption().WrapByte(), width);
  EXPECT_EQ(editor.RowCount(), rows) << "not re-wrapped";
  EXPECT_TRUE(editor.WordWrap());

  ShowWindow(HwndOf(Main), SW_RESTORE);
  Win32.ProcessMessages();
  ASSERT_FALSE(IsIconic(HwndOf(Main)));
  EXPECT_EQ(editor.WrapOption().WrapByte(), editor.VisibleCols());
  EXPECT_EQ(editor.VisibleCols(), width) << "back at its size";
}

}  // namespace
}  // namespace tarn::testing
