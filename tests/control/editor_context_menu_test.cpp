// The editor's context menu: it opens at the pointer for a right click and
// at the caret for a request from the keyboard (the point -1, -1), not over
// the frame, and not without a menu; its shortcuts are tried before the
// editor's own keys, with the states its opening handler sets at that moment.
#include "editor_fixture.h"
#include "platform/window/menu_item.h"
#include "platform/window/popup_menu.h"

namespace tarn::test {
namespace {

class EditorContextMenu : public EditorTest {
 protected:
  EditorContextMenu() : Editor(TEditor::Create<TTestEditor>()) {
    Editor->SetScrollBars(ssBoth);
    PlaceFocused(*Editor, 400, 330);
    // Away from the form's corner, so that client and screen points differ.
    Editor->SetBounds(30, 20, 400, 330);
    SetText(*Editor, "abc\r\ndef\r\nghi");
  }
  TMenuItem* AddItem(const std::string& Caption, const std::string& Keys) {
    auto item = std::make_unique<TMenuItem>();
    item->SetCaption(Caption);
    item->SetShortCut(TextToShortCut(Keys));
    TMenuItem* added = Menu.Items().Add(std::move(item));
    added->OnClick = [this, added](TObject*) { Log.push_back("click " + added->Caption()); };
    return added;
  }
  LRESULT Key(uint16_t VirtualKey, bool Ctrl = false) {
    Headless.SetKeyDown(VK_CONTROL, Ctrl);
    const LRESULT result = Window(*Editor).Send(WM_KEYDOWN, VirtualKey, 1);
    Headless.SetKeyDown(VK_CONTROL, false);
    return result;
  }
  THeadlessMenus& Menus() { return Headless.Menus(); }

  std::unique_ptr<TTestEditor> Editor;
  TPopupMenu Menu;
  std::vector<std::string> Log;
};

TEST_F(EditorContextMenu, OpensAtThePointerOrBelowTheCaret) {
  AddItem("&Undo", "Ctrl+Z");
  Editor->SetPopupMenu(&Menu);
  ASSERT_EQ(Editor->PopupMenu(), &Menu);
  // A right click: the system's default handling of the button-up asks.
  Window(*Editor).Send(WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(50, 40));
  Window(*Editor).Send(WM_RBUTTONUP, 0, MakeLParam(50, 40));
  ASSERT_EQ(Menus().Openings().size(), 1u);
  EXPECT_EQ(Menus().LastOpening().Menu, &Menu);
  EXPECT_EQ(Menus().LastOpening().At, Editor->ClientToScreen({50, 40}));
  // From the keyboard (Shift+F10, the menu key): at the caret, below its row.
  Editor->SetRowCol(2, 1);
  const TPoint caret = Editor->CaretPixelPos();
  EXPECT_EQ(Window(*Editor).Send(WM_CONTEXTMENU, Window(*Editor).Id(), MakeLParam(-1, -1)), 0);
  ASSERT_EQ(Menus().Openings().size(), 2u);
  EXPECT_EQ(Menus().LastOpening().At,
            Editor->ClientToScreen({caret.X, caret.Y + Editor->RowHeight()}));
  ASSERT_NE(Editor->ClientToScreen({0, 0}), (TPoint{0, 0}));
}

TEST_F(EditorContextMenu, TheCaretPointFollowsTheScrollPosition) {
  SetText(*Editor, std::string(300, 'x'));
  Editor->SetPopupMenu(&Menu);
  Editor->SetCol(250);
  ASSERT_GT(Editor->TopCol(), 0);
  Window(*Editor).Send(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
  ASSERT_EQ(Menus().Openings().size(), 1u);
  const TPoint client = Editor->ScreenToClient(Menus().LastOpening().At);
  EXPECT_EQ(client.X, Editor->TextLeft() + (250 - Editor->TopCol()) * Editor->ColWidth());
  EXPECT_LT(client.X, Editor->ClientWidth()) << "inside the window";
}

TEST_F(EditorContextMenu, NotOverTheFrameNorWithoutAMenu) {
  AddItem("&Undo", "Ctrl+Z");
  Editor->SetPopupMenu(nullptr);
  Window(*Editor).Send(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
  EXPECT_TRUE(Menus().Openings().empty()) << "no menu";
  Editor->SetPopupMenu(&Menu);
  // Over the vertical scroll bar, right of the client area.
  const TPoint bar = Editor->ClientToScreen({Editor->ClientWidth() + 3, 10});
  Window(*Editor).Send(WM_CONTEXTMENU, 0, MakeLParam(bar.X, bar.Y));
  EXPECT_TRUE(Menus().Openings().empty()) << "the scroll bar's own";
  Editor->SetPopupMenu(nullptr);
  Window(*Editor).Send(WM_RBUTTONUP, 0, MakeLParam(50, 40));
  EXPECT_TRUE(Menus().Openings().empty()) << "taken back";
}

TEST_F(EditorContextMenu, ChoosingAnItemClicksIt) {
  AddItem("&Undo", "Ctrl+Z");
  AddItem("&Redo", "Ctrl+A");
  Editor->SetPopupMenu(&Menu);
  Menus().ChooseItem({1});
  Window(*Editor).Send(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
  EXPECT_EQ(Log, (std::vector<std::string>{"click &Redo"}));
}

TEST_F(EditorContextMenu, ShortcutsComeBeforeTheEditorsKeys) {
  TMenuItem* down = AddItem("&Down", "Down");
  TMenuItem* end = AddItem("&End", "Ctrl+End");
  bool canEnd = false;
  int openings = 0;
  Menu.OnPopup = [&](TObject*) {
    ++openings;
    end->SetEnabled(canEnd);
  };
  int keyDowns = 0;
  Editor->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { ++keyDowns; };
  Editor->SetPopupMenu(&Menu);
  Editor->SetRowCol(0, 1);

  EXPECT_EQ(Key(VK_DOWN), 0);
  EXPECT_EQ(Log, (std::vector<std::string>{"click &Down"}));
  EXPECT_EQ(Editor->Row(), 0) << "the menu took the key";
  EXPECT_EQ(keyDowns, 0) << "before OnKeyDown";

  // Disabled by the opening handler, which runs for the key: the editor's key.
  Key(VK_END, true);
  EXPECT_EQ(openings, 2);
  EXPECT_EQ(Log.size(), 1u);
  EXPECT_EQ(Editor->Row(), 2) << "Ctrl+End moved the caret";
  EXPECT_EQ(keyDowns, 1);

  canEnd = true;
  Editor->SetRowCol(0, 0);
  Key(VK_END, true);
  EXPECT_EQ(Log.back(), "click &End") << "enabled at this moment";
  EXPECT_EQ(Editor->Row(), 0);

  down->SetShortCut(scNone);
  Key(VK_DOWN);
  EXPECT_EQ(Editor->Row(), 1) << "a key no item has is the editor's";
}

}  // namespace
}  // namespace tarn::test
