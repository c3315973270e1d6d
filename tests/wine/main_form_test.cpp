// The main window in process: a form on the platform layer whose documents'
// editors are real child windows of it, driven by the platform's message
// loop, which ends when the window is closed and surfaces the exceptions
// that handlers throw.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/portable/exceptions.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "platform/window/custom_control.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

// The buffer starts zeroed, so a window whose class cannot be read gives an empty string.
std::string ClassOf(HWND Window) {
  char name[64] = {};
  GetClassNameA(Window, name, sizeof(name));
  return name;
}

class MainForm : public ::testing::Test {
 protected:
  MainForm() : Scope(Win32) {}

  // The order matters: Scope is built on Win32, so Win32 has to come first and is destroyed last.
  // A main window local to a test is gone before any of these.
  TWin32Platform Win32;
  TPlatformScope Scope;
  TScratchFolder Folder;
};

TEST_F(MainForm, TheEditorIsAChildWindowOfTheTabControl) {
  TU1TarnMain main;
  main.FormCreate({});
  Win32.ProcessMessages();
  ASSERT_EQ(main.Documents().Count(), 1);
  EXPECT_EQ(main.Documents().Active().Name(), "無題 1");
  HWND form = HwndOf(main);
  HWND editor = HwndOf(main.Documents().Active().Editor());
  ASSERT_NE(form, nullptr);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(ClassOf(form), "TU1TarnMain");
  EXPECT_EQ(ClassOf(editor), "TEditor");
  // The direct parent is the tab control; the form is reached only as the root above it.
  EXPECT_EQ(GetParent(editor), HwndOf(main.PageControl()));
  EXPECT_EQ(GetAncestor(editor, GA_ROOT), form);
  EXPECT_TRUE(IsWindowVisible(editor));
  EXPECT_EQ(GetFocus(), editor) << "the active document's editor has the focus";
  // Both rectangles are relative to the tab control, so they can be compared without conversion.
  const TRect display = main.PageControl().DisplayRect();
  EXPECT_EQ(main.Documents().Active().Editor().BoundsRect(), display);
}

TEST_F(MainForm, TheActiveEditorFollowsTheClientSize) {
  TU1TarnMain main;
  main.FormCreate({});
  TEditor& editor = main.Documents().Active().Editor();
  // SWP_NOMOVE makes the two zeros meaningless; 700 x 500 is the outer size, frame included.
  SetWindowPos(HwndOf(main), nullptr, 0, 0, 700, 500, SWP_NOZORDER | SWP_NOMOVE);
  Win32.ProcessMessages();
  RECT client{}, bounds{};
  GetClientRect(HwndOf(main), &client);
  GetWindowRect(HwndOf(editor), &bounds);
  const TRect display = main.PageControl().DisplayRect();
  // GetWindowRect answers in screen coordinates, so only the sizes are compared, not the
  // positions.
  EXPECT_EQ(bounds.right - bounds.left, display.Width());
  EXPECT_EQ(bounds.bottom - bounds.top, display.Height());
  EXPECT_EQ(main.PageControl().Width(), client.right);
  EXPECT_GT(client.right, 470);
}

TEST_F(MainForm, CommandLineFilesAreOpenedIntoTheirEditors) {
  const std::string first = Folder.Write("first.txt", "一行目\n二行目\n");
  const std::string second = Folder.Write("second.txt", "second");
  TU1TarnMain main;
  // The file in the middle is never written. It must add no tab and must not keep the one after it
  // from opening.
  main.FormCreate({first, Folder.Path("missing.txt"), second});
  TDocumentTabs& docs = main.Documents();
  ASSERT_EQ(docs.Count(), 2) << "the first file took over the untitled document";
  EXPECT_EQ(docs.Tab(0).Name(), first);
  EXPECT_EQ(docs.Tab(0).Caption(), "first.txt");
  // The editor's text has CR LF breaks although the file has bare LF; the file's own kind of break
  // is kept in the tab's FormatCode.
  EXPECT_EQ(docs.Tab(0).Editor().Lines().Text(), "一行目\r\n二行目\r\n");
  EXPECT_EQ(docs.Tab(0).FormatCode, TFormatCode(fcSjis, lbLf));
  // A file without a final break gets none added.
  EXPECT_EQ(docs.Tab(1).Editor().Lines().Text(), "second");
  EXPECT_EQ(docs.ActiveIndex(), 1);
  // Both editors keep their windows; changing tabs only shows one and hides the other.
  EXPECT_FALSE(IsWindowVisible(HwndOf(docs.Tab(0).Editor())));
  EXPECT_TRUE(IsWindowVisible(HwndOf(docs.Tab(1).Editor())));
  EXPECT_EQ(GetParent(HwndOf(docs.Tab(1).Editor())), HwndOf(main.PageControl()));
}

// A control whose handler fails the way a command can.
class TThrowingControl : public TCustomControl {
 public:
  TThrowingControl() { SetWinClassName("TThrowingControl"); }
  // The window is destroyed while the object is still a TThrowingControl, so messages sent during
  // destruction reach its own WndProc. In the loop test the form's closing has already taken the
  // window by then.
  ~TThrowingControl() override { DestroyHandle(); }
  // The two private messages throw before the base class sees them, one an ordinary error and one
  // an abort; everything else is handled as usual.
  void WndProc(TMessage& Message) override {
    if (Message.Msg == WM_USER + 1) throw EInvalidOperation("broken command");
    if (Message.Msg == WM_USER + 2) throw EAbort();
    TCustomControl::WndProc(Message);
  }
};

TEST_F(MainForm, TheLoopShowsHandlerExceptionsAndEndsWhenTheWindowCloses) {
  TU1TarnMain main;
  main.FormCreate({});
  TThrowingControl control;
  control.SetBounds(0, 0, 20, 20);
  control.SetParent(&main);
  std::vector<std::string> errors;
  // Any question is answered No at once, since a real message box would hold up the test until
  // someone pressed a button.
  Win32.OnMessageBox = [](const std::string&, const std::string&, uint32_t) { return IDNO; };
  Win32.OnException = [&](const std::exception& e) { errors.push_back(e.what()); };
  // Posted messages wait in the queue and are handled in this order once Run starts. The error
  // after the abort proves that the loop outlives an abort too, and WM_CLOSE comes last so that
  // all three are handled before the window goes.
  PostMessageA(HwndOf(control), WM_USER + 1, 0, 0);
  PostMessageA(HwndOf(control), WM_USER + 2, 0, 0);
  PostMessageA(HwndOf(control), WM_USER + 1, 0, 0);
  PostMessageA(HwndOf(main), WM_CLOSE, 0, 0);
  EXPECT_EQ(Win32.Run(), 0);
  EXPECT_EQ(errors, (std::vector<std::string>{"broken command", "broken command"}))
      << "the loop went on after each, and a cancelled command is silent";
  // Both objects are still in scope here; only their windows are gone.
  EXPECT_FALSE(main.HandleAllocated()) << "closed";
  EXPECT_FALSE(control.HandleAllocated()) << "its children went with it";
}

}  // namespace
}  // namespace tarn::testing
