// The editor's own context menu: its items in order with their captions and
// shortcuts, created disabled and enabled by the opening handler from the
// editor's state at that moment (also for a shortcut: Ctrl+Z does nothing
// in a fresh editor, and nothing once the editor is read-only), the clicks
// reaching the editor, and a descendant's items through Create.
#include "editor/control/input/editor_popup_menu.h"
#include "editor_fixture.h"

namespace tarn::test {
namespace {

std::vector<std::string> Shown(const TMenuOpening& Opening) {
  std::vector<std::string> lines;
  for (const TShownMenuItem& i : Opening.Items)
    if (i.Separator)
      lines.push_back("-");
    else
      lines.push_back(i.Caption + "|" + i.ShortCutText + (i.Enabled ? "" : " disabled"));
  return lines;
}

// The first two items: Undo and Redo.
std::vector<std::string> UndoRedo(const TMenuOpening& Opening) {
  std::vector<std::string> lines = Shown(Opening);
  lines.resize(2);
  return lines;
}

// The menu of an editor without text: only the box-mode switch enabled.
const std::vector<std::string> kEmptyEditor = {
    "元に戻す(&U)|Ctrl+Z disabled",
    "やり直し(&R)|Ctrl+A disabled",
    "-",
    "切り取り(&T)|Ctrl+X disabled",
    "コピー(&C)|Ctrl+C disabled",
    "貼り付け(&P)|Ctrl+V disabled",
    "Box貼り付け(&B)|Ctrl+B disabled",
    "削除(&D)| disabled",
    "-",
    "すべて選択(&A)| disabled",
    "-",
    "Box選択モード(&K)|Ctrl+K",
};

class EditorPopupMenu : public EditorTest {
 protected:
  EditorPopupMenu() : Editor(TEditor::Create<TTestEditor>()) { PlaceFocused(*Editor); }
  void OpenMenu() { Window(*Editor).Send(WM_CONTEXTMENU, 0, MakeLParam(-1, -1)); }
  LRESULT CtrlKey(uint16_t Key) {
    Headless.SetKeyDown(VK_CONTROL, true);
    const LRESULT result = Window(*Editor).Send(WM_KEYDOWN, Key, 1);
    Headless.SetKeyDown(VK_CONTROL, false);
    return result;
  }
  THeadlessMenus& Menus() { return Headless.Menus(); }

  std::unique_ptr<TTestEditor> Editor;
};

TEST_F(EditorPopupMenu, TheEditorOpensItsOwnMenu) {
  ASSERT_NE(Editor->OwnPopupMenu(), nullptr);
  EXPECT_EQ(Editor->PopupMenu(), Editor->OwnPopupMenu());
  auto* own = dynamic_cast<TEditorPopupMenu*>(Editor->OwnPopupMenu());
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->Editor(), Editor.get());
  EXPECT_FALSE(own->UndoItem()->Enabled()) << "created disabled";
  OpenMenu();
  ASSERT_EQ(Menus().Openings().size(), 1u);
  EXPECT_EQ(Menus().LastOpening().Menu, own);
  EXPECT_EQ(Shown(Menus().LastOpening()), kEmptyEditor);
}

TEST_F(EditorPopupMenu, StatesFollowTheEditorWhenTheMenuOpens) {
  SetText(*Editor, "abc");
  Editor->Lines().Add("def");
  ASSERT_TRUE(Editor->CanUndo());
  OpenMenu();
  EXPECT_EQ(UndoRedo(Menus().LastOpening()),
            (std::vector<std::string>{"元に戻す(&U)|Ctrl+Z", "やり直し(&R)|Ctrl+A disabled"}));
  Editor->SetReadOnly(true);
  OpenMenu();
  EXPECT_EQ(
      UndoRedo(Menus().LastOpening()),
      (std::vector<std::string>{"元に戻す(&U)|Ctrl+Z disabled", "やり直し(&R)|Ctrl+A disabled"}));
  Editor->SetReadOnly(false);
  Menus().ChooseItem({0});
  OpenMenu();
  EXPECT_EQ(Menus().LastOpening().Clicked, "元に戻す(&U)");
  EXPECT_EQ(RowsOf(*Editor), (std::vector<std::string>{"abc|2"})) << "undone";
  OpenMenu();
  EXPECT_EQ(UndoRedo(Menus().LastOpening())[1], "やり直し(&R)|Ctrl+A");
}

TEST_F(EditorPopupMenu, ShortcutsFollowTheStatesOfTheirMoment) {
  ASSERT_FALSE(Editor->CanUndo());
  OpenMenu();  // a fresh editor's states: Undo disabled
  SetText(*Editor, "abc");
  ASSERT_TRUE(Editor->CanUndo());
  EXPECT_EQ(CtrlKey('Z'), 0);
  EXPECT_TRUE(RowsOf(*Editor).empty()) << "undone: the states of now, not of the last opening";
  CtrlKey('A');
  EXPECT_EQ(RowsOf(*Editor), (std::vector<std::string>{"abc|2"})) << "redone by Ctrl+A";
  Editor->SetReadOnly(true);
  CtrlKey('Z');
  EXPECT_EQ(RowsOf(*Editor), (std::vector<std::string>{"abc|2"})) << "read-only";
  EXPECT_EQ(Menus().Openings().size(), 1u) << "shortcuts show no menu";
}

// A descendant adds an item of its own after the editor's.
class TMoreMenu : public TEditorPopupMenu {
 public:
  explicit TMoreMenu(TCreation Key) : TEditorPopupMenu(Key) {}

 protected:
  void CreateItems() override {
    TEditorPopupMenu::CreateItems();
    AddItem("&More", "", nullptr)->SetEnabled(true);
  }
};

TEST_F(EditorPopupMenu, ADescendantsItemsComeThroughCreate) {
  auto menu = TEditorPopupMenu::Create<TMoreMenu>(Editor.get());
  Editor->SetPopupMenu(menu.get());
  OpenMenu();
  std::vector<std::string> expected = kEmptyEditor;
  expected.push_back("&More|");
  EXPECT_EQ(Shown(Menus().LastOpening()), expected);
  Editor->SetPopupMenu(nullptr);
}

}  // namespace
}  // namespace tarn::test
