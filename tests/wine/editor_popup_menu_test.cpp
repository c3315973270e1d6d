// The editor's own context menu on the real system under Wine: a real editor
// in a real form, a right click through the system's input opens the menu,
// and a timer callback reads its entries (GetMenuItemInfo on the open menu)
// inside the system's menu loop before it types a mnemonic or ends the menu.
// The entries' enabled states and the box-mode mark follow the editor and
// the real clipboard; a chosen item acts; the shortcuts, typed through the
// system's input, act with the states of that moment.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/model/screen_strings.h"
#include "wine/clipboard_text.h"
#include "wine/editor_form_fixture.h"
#include "wine/menu_reader.h"

namespace tarn::testing {
namespace {

class EditorPopupMenu : public EditorOnForm {
 protected:
  EditorPopupMenu()
      : EditorOnForm({.FontHeight = 0,
                      .ScrollBars = ssNone,
                      .Text = "abc\r\ndef\r\n",
                      .ClearUndo = true,
                      .FixedCaret = false}) {
    EmptyTheClipboard();
    Win32.ProcessMessages();
  }
  ~EditorPopupMenu() override { EmptyTheClipboard(); }
  std::string Text() const { return Editor->Rows()->DocumentText(); }

  // A right click over the text, then the menu read by Reader.
  void RightClick(TMenuReader& Reader) {
    Pump();
    const POINT p = Screen(Editor->TextLeft() + 60, Editor->TextTop() + 40);
    Click(p, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(PumpUntil([&] { return Reader.Shown; })) << "the menu opened";
    Pump();
  }
  // A key typed with Ctrl held, through the system's input.
  void CtrlStroke(WORD Key) {
    PressCtrl(Key);
    Pump();
  }
};

TEST_F(EditorPopupMenu, ARightClickShowsTheTwelveEntriesWithTheEditorsStates) {
  TMenuReader reader(0);
  RightClick(reader);
  EXPECT_EQ(reader.Lines, (std::vector<std::string>{
                              "元に戻す(&U)\tCtrl+Z disabled",
                              "やり直し(&R)\tCtrl+A disabled",
                              "-",
                              "切り取り(&T)\tCtrl+X disabled",
                              "コピー(&C)\tCtrl+C disabled",
                              "貼り付け(&P)\tCtrl+V disabled",
                              "Box貼り付け(&B)\tCtrl+B disabled",
                              "削除(&D) disabled",
                              "-",
                              "すべて選択(&A)",
                              "-",
                              "Box選択モード(&K)\tCtrl+K",
                          }));
}

TEST_F(EditorPopupMenu, ASelectionAndClipboardTextEnableTheirEntries) {
  Select(*Editor, 0, 1, 1, 2);
  PutText("zz");
  TMenuReader reader(0);
  RightClick(reader);
  ASSERT_EQ(reader.Lines.size(), 12u);
  EXPECT_EQ(reader.Lines[3], "切り取り(&T)\tCtrl+X");
  EXPECT_EQ(reader.Lines[4], "コピー(&C)\tCtrl+C");
  EXPECT_EQ(reader.Lines[5], "貼り付け(&P)\tCtrl+V");
  EXPECT_EQ(reader.Lines[6], "Box貼り付け(&B)\tCtrl+B");
  EXPECT_EQ(reader.Lines[7], "削除(&D)");
}

TEST_F(EditorPopupMenu, ReadOnlyLeavesCopyAndTheBoxMarkShows) {
  Editor->Lines().Add("more");  // something to undo
  Editor->SetSelectionMode(smBox);
  Select(*Editor, 0, 0, 1, 2);
  ASSERT_TRUE(Editor->CanUndo());
  Editor->SetReadOnly(true);
  PutText("zz");
  TMenuReader reader(0);
  RightClick(reader);
  EXPECT_EQ(reader.Lines, (std::vector<std::string>{
                              "元に戻す(&U)\tCtrl+Z disabled",
                              "やり直し(&R)\tCtrl+A disabled",
                              "-",
                              "切り取り(&T)\tCtrl+X disabled",
                              "コピー(&C)\tCtrl+C",
                              "貼り付け(&P)\tCtrl+V disabled",
                              "Box貼り付け(&B)\tCtrl+B disabled",
                              "削除(&D) disabled",
                              "-",
                              "すべて選択(&A)",
                              "-",
                              "Box選択モード(&K)\tCtrl+K checked",
                          }));
}

TEST_F(EditorPopupMenu, AChosenEntryActs) {
  Select(*Editor, 0, 1, 1, 2);
  TMenuReader cut('t');
  RightClick(cut);
  EXPECT_EQ(Text(), "af\r\n");
  EXPECT_EQ(ClipboardText(), "bc\r\nde");
  TMenuReader undo('u');
  RightClick(undo);
  ASSERT_EQ(undo.Lines.size(), 12u);
  EXPECT_EQ(undo.Lines[0], "元に戻す(&U)\tCtrl+Z") << "the cut is there to undo";
  EXPECT_EQ(Text(), "abc\r\ndef\r\n");
}

TEST_F(EditorPopupMenu, ShortcutsActWithTheStatesOfTheirMoment) {
  // The menu opens while there is nothing to undo or paste ...
  TMenuReader first(0);
  RightClick(first);
  ASSERT_EQ(first.Lines.size(), 12u);
  ASSERT_EQ(first.Lines[0], "元に戻す(&U)\tCtrl+Z disabled");
  // ... and the keys come after an edit and a copy by another program.
  Editor->SetRowCol(0, 3);
  Editor->InsertTypedText("x");
  CtrlStroke('Z');
  EXPECT_EQ(Text(), "abc\r\ndef\r\n") << "Ctrl+Z undid the edit";
  CtrlStroke('A');
  EXPECT_EQ(Text(), "abcx\r\ndef\r\n") << "Ctrl+A redid it";
  PutText("12");
  Editor->SetRowCol(1, 0);
  CtrlStroke('V');
  EXPECT_EQ(Text(), "abcx\r\n12def\r\n");
  CtrlStroke('K');
  EXPECT_EQ(Editor->SelectionMode(), smBox);
  Editor->SetReadOnly(true);
  CtrlStroke('Z');
  EXPECT_EQ(Text(), "abcx\r\n12def\r\n") << "read-only now";
}

}  // namespace
}  // namespace tarn::testing
