// The twelve items of the editor's own menu: their captions, shortcuts,
// separators and first states; their enabled states and the box-mode mark in
// each state of the editor and the clipboard; what each click does; the
// shortcuts acting with the states of the moment they are pressed (never
// those of an earlier opening); and a descendant's items and handlers.
#include <functional>

#include "busy_clipboard_editor.h"
#include "edit_fixture.h"
#include "editor/control/input/editor_popup_menu.h"
#include "platform/headless/headless_clipboard.h"

namespace tarn::test {
namespace {

// The items as shown: one letter per command item, its mnemonic when
// enabled and "." when disabled, "|" for a separator, and "*" after a
// checked item. All enabled: "UR|TCPBD|A|K".
std::string States(const std::vector<TShownMenuItem>& Items) {
  // The string is built in item order. Separators add just "|" and skip the rest, so their enabled
  // and checked states never show up in a comparison.
  std::string s;
  for (const TShownMenuItem& i : Items) {
    if (i.Separator) {
      s += '|';
      continue;
    }
    s += i.Enabled ? Mnemonic(i.Caption) : '.';
    // The mark is an extra character after the letter or the ".", so a string with a checked item
    // is longer than one without. Compare whole strings; a TItem value is not an index into them.
    if (i.Checked) s += '*';
  }
  return s;
}

// The positions of the items among the shown ones.
enum TItem {
  // The positions count the separators too, which is why 2, 8 and 10 are missing here. The same
  // numbers serve ChooseItem and Items(i), so an item added in the middle shifts the values after
  // it.
  iUndo = 0,
  iRedo = 1,
  iCut = 3,
  iCopy = 4,
  iPaste = 5,
  iBoxPaste = 6,
  iDelete = 7,
  iSelectAll = 9,
  iBoxMode = 11
};

// The fixture drives the menu through window messages and the key state, so a test passes through
// the editor's own message handling. What was shown and clicked is read back from the recorded
// openings, and the clipboard is filled directly to play the part of other programs.
class PopupMenuItems : public EditTest {
 protected:
  THeadlessMenus& Menus() { return Headless.Menus(); }
  THeadlessClipboard& Board() { return Headless.HeadlessClipboard(); }
  // This is the editor's own menu even while SetPopupMenu has put another one in its place. The
  // reference cast throws std::bad_cast if the menu is of a different type.
  TEditorPopupMenu& Own() { return dynamic_cast<TEditorPopupMenu&>(*Editor->OwnPopupMenu()); }
  // Opens the menu as the menu key does; Choose is the item to click, -1 for none.
  const TMenuOpening& Open(int Choose = -1) {
    // The choice has to be queued before the message is sent, because the menu opens and takes its
    // click while Send runs. LastOpening is therefore complete on the next line.
    if (Choose >= 0) Menus().ChooseItem({Choose});
    Window(*Editor).Send(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
    return Menus().LastOpening();
  }
  // Each call is a real opening: it refreshes the item states and adds one entry to Openings.
  std::string OpenStates() { return States(Open().Items); }
  // A key pressed with Ctrl, as the system delivers it.
  void CtrlKey(uint16_t Key) {
    // The key message itself does not say that Ctrl is held, so the key state must be set before
    // WM_KEYDOWN goes out, and reset afterwards so that later messages are not taken for
    // shortcuts.
    Headless.SetKeyDown(VK_CONTROL, true);
    Window(*Editor).Send(WM_KEYDOWN, Key, 1);
    Headless.SetKeyDown(VK_CONTROL, false);
    Window(*Editor).Send(WM_KEYUP, Key, 0xC0000001);
  }
  // The clipboard as another program leaves it.
  void BoardText(const std::string& Text) {
    // Clearing first guarantees that a box format left by an earlier case does not stay beside the
    // new text and turn a plain paste into a box paste.
    Board().Clear();
    Board().SetAsText(Text);
  }
  // A box copy of another editor: the text and the box format in one opening.
  void BoardBox(const std::string& Text) {
    Board().Open();
    Board().SetAsText(Text);
    // The box format carries a terminating zero. It is added as a one-character string because
    // appending the literal "\0" would stop at the zero and add nothing.
    Board().SetBuffer(TEditor::BoxFormat(), Text + std::string(1, '\0'));
    Board().Close();
  }
};

TEST_F(PopupMenuItems, CaptionsShortcutsAndOrder) {
  const TMenuItem& items = Own().Items();
  struct TExpected {
    const char* Caption;
    const char* ShortCut;
    bool Enabled;  // as created, before any opening
  };
  // The separators' Enabled value is not compared, as the loop checks states and handlers of
  // command items only. Of those, just the box-mode switch starts enabled; the others wait for the
  // opening handler.
  const std::vector<TExpected> expected = {
      {"元に戻す(&U)", "Ctrl+Z", false},
      {"やり直し(&R)", "Ctrl+A", false},
      {"-", "", true},
      {"切り取り(&T)", "Ctrl+X", false},
      {"コピー(&C)", "Ctrl+C", false},
      {"貼り付け(&P)", "Ctrl+V", false},
      {"Box貼り付け(&B)", "Ctrl+B", false},
      {"削除(&D)", "", false},
      {"-", "", true},
      {"すべて選択(&A)", "", false},
      {"-", "", true},
      {"Box選択モード(&K)", "Ctrl+K", true},
  };
  // An assertion, not an expectation: the loop below indexes the table by item position and would
  // read past its end if the menu had more items.
  ASSERT_EQ(items.Count(), static_cast<int>(expected.size()));
  for (int i = 0; i < items.Count(); ++i) {
    SCOPED_TRACE(i);
    const TMenuItem& item = *items.Items(i);
    const TExpected& e = expected[static_cast<size_t>(i)];
    EXPECT_EQ(item.Caption(), e.Caption);
    EXPECT_EQ(ShortCutToText(item.ShortCut()), e.ShortCut);
    EXPECT_EQ(item.IsLine(), std::string(e.Caption) == "-");
    if (!item.IsLine()) {
      EXPECT_EQ(item.Enabled(), e.Enabled);
      EXPECT_FALSE(item.Checked());
      EXPECT_TRUE(item.OnClick) << "every command item clicks";
    }
  }
  // The named accessors must give the very objects found by position, since later tests use both
  // ways to reach an item.
  EXPECT_EQ(Own().UndoItem(), items.Items(iUndo));
  EXPECT_EQ(Own().RedoItem(), items.Items(iRedo));
  EXPECT_EQ(Own().CutItem(), items.Items(iCut));
  EXPECT_EQ(Own().CopyItem(), items.Items(iCopy));
  EXPECT_EQ(Own().PasteItem(), items.Items(iPaste));
  EXPECT_EQ(Own().BoxPasteItem(), items.Items(iBoxPaste));
  EXPECT_EQ(Own().DeleteItem(), items.Items(iDelete));
  EXPECT_EQ(Own().SelectAllItem(), items.Items(iSelectAll));
  EXPECT_EQ(Own().BoxModeItem(), items.Items(iBoxMode));
  // Redo has Ctrl+A, so select all has none: Ctrl+A redoes.
  EXPECT_EQ(Own().Items().FindShortCut(TextToShortCut("Ctrl+A")), Own().RedoItem());
  EXPECT_EQ(Own().Items().FindShortCut(TextToShortCut("Ctrl+Y")), nullptr);
}

TEST_F(PopupMenuItems, StatesFollowTheEditorAndTheClipboard) {
  struct TCase {
    const char* Name;
    std::function<void()> Setup;
    const char* States;
  };
  const uint32_t box = TEditor::BoxFormat();
  const std::vector<TCase> cases = {
      {"empty editor", [] {}, "..|.....|.|K"},
      {"text, no history", [&] { Load("abc\r\ndef"); }, "..|.....|A|K"},
      {"after an edit",
       [&] {
         // Load leaves no history, as the case above shows, so the "U" can come only from the
         // typed character.
         Load("abc");
         Editor->InsertTypedText("x");
       },
       "U.|.....|A|K"},
      {"after an undo",
       [&] {
         Load("abc");
         Editor->InsertTypedText("x");
         Editor->Undo();
       },
       ".R|.....|A|K"},
      {"with a selection",
       [&] {
         Load("abc\r\ndef");
         // From row 0, column 1 to row 1, column 2, which is "bc\r\nde". Cut, copy and delete come
         // on together, while the paste items stay off because they depend on the clipboard.
         Select(0, 1, 1, 2);
       },
       "..|TC..D|A|K"},
      {"a selection that holds nothing",
       [&] {
         Load("abc\r\ndef");
         Select(0, 1, 0, 1);
         // A failed assertion in a lambda leaves just the lambda, so the state comparison in the
         // loop still runs for this case.
         ASSERT_TRUE(Editor->Selected()) << "a selection, of nothing";
       },
       "..|.....|A|K"},
      {"clipboard text", [&] { BoardText("zz"); }, "..|..PB.|A|K"},
      {"clipboard text and the box format", [&] { BoardBox("zz"); }, "..|..PB.|A|K"},
      {"the box format without text",
       [&] {
         Board().Clear();
         // The length 3 is given so that the zero becomes part of the buffer. Both paste items
         // stay disabled, so it is the text that enables them and not the box format.
         Board().SetBuffer(box, std::string("zz\0", 3));
       },
       "..|.....|A|K"},
      {"emptied clipboard",
       [&] {
         BoardText("zz");
         Board().Clear();
       },
       "..|.....|A|K"},
      {"box mode",
       [&] {
         Load("abc\r\ndef");
         // The mode outlives the case: the next one starts in box mode too, and the read-only case
         // has to set it back.
         Editor->SetSelectionMode(smBox);
       },
       "..|.....|A|K*"},
      {"box mode with a box selection",
       [&] {
         Load("abc\r\ndef");
         Editor->SetSelectionMode(smBox);
         Select(0, 1, 1, 2);
       },
       "..|TC..D|A|K*"},
      {"read-only with everything to do",
       [&] {
         Editor->SetSelectionMode(smNormal);
         Load("abc\r\ndef", 1, 3);
         // Two edits at different places, the second one undone, leave one step to undo and one to
         // redo. With the selection and the clipboard text, each item would be enabled if the
         // editor were writable, so what is off here is off because of read-only. Copy, select all
         // and the box switch remain.
         Editor->InsertTypedText("x");
         Editor->SetRowCol(0, 0);
         Editor->DeleteEdit();
         Editor->Undo();
         Select(0, 1, 1, 2);
         BoardText("zz");
         Editor->SetReadOnly(true);
       },
       "..|.C...|A|K"},
      {"writable again", [&] { Editor->SetReadOnly(false); }, "UR|TCPBD|A|K"},
  };
  // The cases build on the one before, as a user's session does.
  for (const TCase& c : cases) {
    // One editor and one clipboard serve the whole table, so the order of the cases matters.
    // "writable again" loads nothing and relies on the history, selection and clipboard of the
    // case before it, and the clipboard cases show "A" because of the text loaded earlier.
    SCOPED_TRACE(c.Name);
    c.Setup();
    EXPECT_EQ(OpenStates(), c.States);
  }
}

TEST_F(PopupMenuItems, TheMarkFollowsTheModeSetElsewhere) {
  // The mode is changed on the editor, without a click, so the mark can be right only if each
  // opening reads the mode again.
  Load("abc");
  Editor->SetSelectionMode(smBox);
  EXPECT_EQ(OpenStates(), "..|.....|A|K*");
  Editor->SetSelectionMode(smNormal);
  EXPECT_EQ(OpenStates(), "..|.....|A|K") << "not the mark of the last opening";
}

TEST_F(PopupMenuItems, EachClickDoesItsCommand) {
  struct TCase {
    const char* Name;
    std::function<void()> Setup;
    int Item;
    const char* Text;       // the document afterwards
    const char* Clipboard;  // its text afterwards
    // Checked apart from the text, because the text alone does not tell a box copy from a plain
    // one.
    bool BoxOnClipboard;
  };
  const std::vector<TCase> cases = {
      {"undo",
       [&] {
         // The caret is placed at column 3, after "abc", so the typed text is "abcx" and undo and
         // redo move between these two.
         Load("abc", 0, 3);
         Editor->InsertTypedText("x");
       },
       iUndo, "abc", "", false},
      {"redo",
       [&] {
         Load("abc", 0, 3);
         Editor->InsertTypedText("x");
         Editor->Undo();
       },
       iRedo, "abcx", "", false},
      {"cut",
       [&] {
         // The selection runs from the "b" to the "e", so "a" and "f" are left and join into one
         // line.
         Load("abc\r\ndef");
         Select(0, 1, 1, 2);
       },
       iCut, "af", "bc\r\nde", false},
      {"copy",
       [&] {
         Load("abc\r\ndef");
         Select(0, 1, 1, 2);
       },
       iCopy, "abc\r\ndef", "bc\r\nde", false},
      {"copy of a box",
       [&] {
         Load("abc\r\ndef");
         Editor->SetSelectionMode(smBox);
         // In box mode the same corners cover column 1 of both rows: "b" and "e", each followed by
         // a line break, instead of "bc\r\nde".
         Select(0, 1, 1, 2);
       },
       iCopy, "abc\r\ndef", "b\r\ne\r\n", true},
      {"paste over the selection",
       [&] {
         Load("abc\r\ndef");
         Select(0, 1, 1, 2);
         BoardText("1\r\n2");
       },
       iPaste, "a1\r\n2f", "1\r\n2", false},
      {"paste of a box copy",
       [&] {
         // The caret is at column 2 of the first row. The ordinary paste item finds the box format
         // and puts "1" and "2" at column 2 of two successive rows, giving "ab1" and "xy2z".
         Load("ab\r\nxyz", 0, 2);
         BoardBox("1\r\n2\r\n");
       },
       iPaste, "ab1\r\nxy2z", "1\r\n2\r\n", true},
      {"box paste of plain text",
       [&] {
         // The clipboard has no box format here, yet the result equals that of the case above: the
         // item, not the format, asks for the box.
         Load("ab\r\nxyz", 0, 2);
         BoardText("1\r\n2");
       },
       iBoxPaste, "ab1\r\nxy2z", "1\r\n2", false},
      {"delete",
       [&] {
         Load("abc\r\ndef");
         Select(0, 1, 1, 2);
         // Delete must not pass through the clipboard, so a text put there beforehand has to
         // survive.
         BoardText("kept");
       },
       iDelete, "af", "kept", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    BoardText("");
    Board().Clear();
    // The box copy case leaves box mode on, and the selections of the cases after it would become
    // boxes. It comes before Setup, which may choose the mode itself.
    Editor->SetSelectionMode(smNormal);
    c.Setup();
    const TMenuOpening& opening = Open(c.Item);
    // Clicked stays empty when the chosen item is disabled, so a matching caption also proves that
    // the opening handler enabled it.
    EXPECT_EQ(opening.Clicked, Own().Items().Items(c.Item)->Caption()) << "enabled, so clicked";
    EXPECT_EQ(Text(), c.Text);
    EXPECT_EQ(Board().AsText(), c.Clipboard);
    EXPECT_EQ(Board().HasFormat(TEditor::BoxFormat()), c.BoxOnClipboard);
  }
}

TEST_F(PopupMenuItems, SelectAllAndTheBoxSwitch) {
  Load("abc\r\n" + kA + "d", 1, 1);
  int modeChanges = 0;
  // Counting the events shows that one click changes the mode once, and that updating the mark at
  // an opening does not raise a further change.
  Editor->OnSelectionModeChange = [&](TObject*) { ++modeChanges; };
  EXPECT_EQ(Open(iSelectAll).Clicked, "すべて選択(&A)");
  EXPECT_EQ(Editor->SelText(), "abc\r\n" + kA + "d");

  Open(iBoxMode);
  EXPECT_EQ(Editor->SelectionMode(), smBox);
  EXPECT_TRUE(Own().BoxModeItem()->Checked());
  EXPECT_EQ(modeChanges, 1);
  // The box switch is the last item, so its mark is the last character of the string.
  EXPECT_EQ(OpenStates().back(), '*');
  Open(iBoxMode);
  EXPECT_EQ(Editor->SelectionMode(), smNormal);
  EXPECT_FALSE(Own().BoxModeItem()->Checked());
  EXPECT_EQ(modeChanges, 2);
}

TEST_F(PopupMenuItems, ADisabledItemChosenDoesNothing) {
  Load("abc\r\ndef");
  Select(0, 1, 1, 2);
  // The selection is still there, so read-only is the one reason left for cut and delete to be
  // disabled.
  Editor->SetReadOnly(true);
  EXPECT_EQ(Open(iCut).Clicked, "");
  EXPECT_EQ(Open(iDelete).Clicked, "");
  EXPECT_EQ(Text(), "abc\r\ndef");
  EXPECT_EQ(Open(iCopy).Clicked, "コピー(&C)") << "copying changes nothing";
  EXPECT_EQ(Board().AsText(), "bc\r\nde");
}

// Each shortcut acts with the states of the moment it is pressed: the menu
// never opened, or opened when the states were different.
TEST_F(PopupMenuItems, ShortcutsActWithTheStatesOfTheirMoment) {
  struct TCase {
    const char* Name;
    std::function<void()> Setup;  // after the text and an opening
    uint16_t Key;
    const char* Text;
    const char* Clipboard;
  };
  const std::vector<TCase> cases = {
      {"Ctrl+Z after an edit", [&] { Editor->InsertTypedText("x"); }, 'Z', "abc\r\ndef", ""},
      {"Ctrl+Z read-only",
       [&] {
         Editor->InsertTypedText("x");
         // The opening leaves Undo enabled in the item itself. If the key relied on that, the "x"
         // would be removed although the editor is now read-only.
         Open();  // Undo enabled here
         Editor->SetReadOnly(true);
       },
       'Z', "xabc\r\ndef", ""},
      {"Ctrl+A after an undo",
       [&] {
         Editor->InsertTypedText("x");
         Editor->Undo();
       },
       'A', "xabc\r\ndef", ""},
      {"Ctrl+X with a selection", [&] { Select(0, 1, 1, 2); }, 'X', "af", "bc\r\nde"},
      {"Ctrl+X after the selection went",
       [&] {
         Select(0, 1, 1, 2);
         Open();  // Cut enabled here
         Editor->CancelSelection();
       },
       'X', "abc\r\ndef", ""},
      {"Ctrl+C with a selection, read-only",
       [&] {
         Editor->SetReadOnly(true);
         Select(0, 0, 0, 2);
       },
       'C', "abc\r\ndef", "ab"},
      {"Ctrl+V once the clipboard has text", [&] { BoardText("12"); }, 'V', "12abc\r\ndef", "12"},
      {"Ctrl+V after the clipboard was emptied",
       [&] {
         BoardText("12");
         Open();  // Paste enabled here
         Board().Clear();
       },
       'V', "abc\r\ndef", ""},
      {"Ctrl+B",
       [&] {
         // From column 1 the two lines go into successive rows: "abc" becomes "a1bc" and "def"
         // becomes "d2ef".
         Editor->SetRowCol(0, 1);
         BoardText("1\r\n2");
       },
       'B', "a1bc\r\nd2ef", "1\r\n2"},
      {"Ctrl+B read-only",
       [&] {
         BoardText("1\r\n2");
         Open();  // box paste enabled here
         Editor->SetReadOnly(true);
       },
       'B', "abc\r\ndef", "1\r\n2"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Some cases end read-only, so this is lifted before the text is loaded and the next setup
    // types into it.
    Editor->SetReadOnly(false);
    Board().Clear();
    Load("abc\r\ndef");
    Open();  // the states before the setup: nothing to undo, cut or paste
    c.Setup();
    // Counted after Setup, because several setups open the menu themselves.
    const std::size_t openings = Menus().Openings().size();
    CtrlKey(c.Key);
    EXPECT_EQ(Text(), c.Text);
    EXPECT_EQ(Board().AsText(), c.Clipboard);
    EXPECT_EQ(Menus().Openings().size(), openings) << "a shortcut shows no menu";
  }
}

TEST_F(PopupMenuItems, CtrlKTogglesTheBoxModeFromTheModeOfNow) {
  Load("abc");
  CtrlKey('K');
  EXPECT_EQ(Editor->SelectionMode(), smBox) << "a fresh editor";
  // The item's mark is still set from the key before while the mode is normal again. A toggle
  // based on the mark would end in normal mode; one based on the editor's mode ends in box mode.
  Editor->SetSelectionMode(smNormal);
  CtrlKey('K');
  EXPECT_EQ(Editor->SelectionMode(), smBox) << "from the mode set elsewhere, not the stale mark";
  CtrlKey('K');
  EXPECT_EQ(Editor->SelectionMode(), smNormal);
}

TEST_F(PopupMenuItems, ShortcutsOfDisabledItemsGoToTheEditor) {
  Load("abc", 0, 1);
  int keyDowns = 0;
  // The handler counts key messages that reach the editor. Ctrl is set as a key state and not sent
  // as a message, so it adds nothing, and each refused shortcut counts once.
  Editor->OnKeyDown = [&](TObject*, uint16_t&, TShiftState) { ++keyDowns; };
  CtrlKey('X');  // nothing selected
  CtrlKey('Z');  // nothing to undo
  EXPECT_EQ(keyDowns, 2);
  EXPECT_EQ(Text(), "abc");
  Editor->InsertTypedText("x");
  CtrlKey('Z');
  EXPECT_EQ(keyDowns, 2) << "the menu took it";
  EXPECT_EQ(Text(), "abc");
}

TEST_F(PopupMenuItems, ABusyClipboardOnlyDisablesThePasteItems) {
  // The fixture's helpers send to its own Editor, so the messages for this second editor are
  // written out here.
  auto busy = TEditor::Create<TBusyClipboardEditor>();
  PlaceFocused(*busy);
  SetText(*busy, "abc");
  busy->SetRowCol(0, 3);
  busy->InsertTypedText("x");
  Menus().ChooseItem({iBoxPaste});
  Window(*busy).Send(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
  EXPECT_EQ(States(Menus().LastOpening().Items), "U.|.....|A|K");
  EXPECT_EQ(busy->ClipboardText(), std::nullopt);
  Headless.SetKeyDown(VK_CONTROL, true);
  // The shortcut refreshes the item states as an opening does, which includes asking the busy
  // clipboard. That failure must neither escape from the key message nor keep the undo from
  // running.
  EXPECT_NO_THROW(Window(*busy).Send(WM_KEYDOWN, 'Z', 1));
  Headless.SetKeyDown(VK_CONTROL, false);
  EXPECT_EQ(busy->Rows()->DocumentText(), "abc") << "Ctrl+Z still undoes";
}

TEST_F(PopupMenuItems, BoxPasteWithNothingToPasteKeepsTheSelection) {
  Load("abc\r\ndef");
  Select(0, 1, 1, 2);
  BoardText("1");
  Open();
  Board().Clear();  // between the opening and the click
  // Clicked directly, with no new opening, so the item is still enabled from the time the
  // clipboard had text. The command itself has to notice that there is nothing to insert before it
  // touches the selection.
  Own().BoxPasteItem()->Click();
  EXPECT_EQ(Text(), "abc\r\ndef");
  EXPECT_TRUE(Editor->Selected());
}

// A descendant: an item of its own, enabled by its opening handler, and a
// copy that records itself before the editor's.
class TLoggingMenu : public TEditorPopupMenu {
 public:
  explicit TLoggingMenu(TCreation Key) : TEditorPopupMenu(Key) {}
  std::vector<std::string> Log;
  // Copied into the item by PopupHandler, so a change takes effect at the next opening or shortcut
  // and not at once.
  bool Upper = true;

 protected:
  // The inherited items come first and keep their positions, so the TItem values hold for this
  // menu too. The added line and item follow at 12 and 13.
  void CreateItems() override {
    TEditorPopupMenu::CreateItems();
    AddLine();
    FUpper = AddItem("大文字(&L)", "Ctrl+L", [this](TObject*) { Log.push_back("upper"); });
  }
  // The inherited handler sets the editor's items and knows nothing of FUpper, so that state is
  // set here.
  void PopupHandler(TObject* Sender) override {
    TEditorPopupMenu::PopupHandler(Sender);
    FUpper->SetEnabled(Upper);
  }
  // The log entry shows that the override was reached, and the clipboard text shows that the
  // inherited copy ran after it.
  void CopyClick(TObject* Sender) override {
    Log.push_back("copy");
    TEditorPopupMenu::CopyClick(Sender);
  }

 private:
  TMenuItem* FUpper = nullptr;
};

// An editor whose own menu is the descendant.
class TLoggingMenuEditor : public TTestEditor {
 public:
  explicit TLoggingMenuEditor(TCreation Key) : TTestEditor(Key) {}
  TLoggingMenu& Menu() { return dynamic_cast<TLoggingMenu&>(*OwnPopupMenu()); }

 protected:
  // The editor obtains its own menu from this method. Passing "this" ties the menu's commands and
  // states to this editor.
  std::unique_ptr<TPopupMenu> CreatePopupMenu() override {
    return TEditorPopupMenu::Create<TLoggingMenu>(this);
  }
};

TEST_F(PopupMenuItems, ADescendantsItemsAndHandlersRun) {
  auto editor = TEditor::Create<TLoggingMenuEditor>();
  PlaceFocused(*editor);
  SetText(*editor, "abc");
  // Setting the text leaves a step to undo, which would show as "U" in the first states expected
  // below.
  editor->Rows()->UndoObj().Clear();
  TLoggingMenu& menu = editor->Menu();
  EXPECT_EQ(menu.Editor(), editor.get());
  EXPECT_EQ(editor->PopupMenu(), &menu);
  auto open = [&](int Choose) {
    if (Choose >= 0) Menus().ChooseItem({Choose});
    Window(*editor).Send(WM_CONTEXTMENU, 0, MakeLParam(-1, -1));
    return States(Menus().LastOpening().Items);
  };
  auto ctrl = [&](uint16_t Key) {
    Headless.SetKeyDown(VK_CONTROL, true);
    Window(*editor).Send(WM_KEYDOWN, Key, 1);
    Headless.SetKeyDown(VK_CONTROL, false);
  };
  EXPECT_EQ(open(-1), "..|.....|A|K|L");
  editor->SelectAll();
  open(iCopy);
  EXPECT_EQ(menu.Log, (std::vector<std::string>{"copy"}));
  EXPECT_EQ(Board().AsText(), "abc") << "the editor's copy ran too";
  ctrl('C');
  ctrl('L');
  EXPECT_EQ(menu.Log, (std::vector<std::string>{"copy", "copy", "upper"}));
  // No menu is opened between this change and the key, so the log can stay at three entries only
  // if the shortcut runs PopupHandler again.
  menu.Upper = false;
  ctrl('L');
  EXPECT_EQ(menu.Log.size(), 3u) << "disabled by the descendant's opening handler";
}

// A descendant that leaves the editor's items out.
class TBareMenu : public TEditorPopupMenu {
 public:
  explicit TBareMenu(TCreation Key) : TEditorPopupMenu(Key) {}

 protected:
  // The inherited method is not called, so the accessors stay null and the inherited opening
  // handler has to cope with that. The item is enabled by hand because no handler does it here.
  void CreateItems() override { AddItem("&Only", "", nullptr)->SetEnabled(true); }
};

TEST_F(PopupMenuItems, ADescendantWithoutTheEditorsItems) {
  auto menu = TEditorPopupMenu::Create<TBareMenu>(Editor.get());
  EXPECT_EQ(menu->UndoItem(), nullptr);
  EXPECT_EQ(menu->BoxModeItem(), nullptr);
  Editor->SetPopupMenu(menu.get());
  Load("abc", 0, 3);
  Editor->InsertTypedText("x");
  EXPECT_EQ(OpenStates(), "O");
  CtrlKey('Z');
  EXPECT_EQ(Text(), "abcx") << "no Undo item, no Ctrl+Z";
  // The menu is destroyed at the end of this test while the fixture's editor lives on, so the
  // editor must let go of it first.
  Editor->SetPopupMenu(nullptr);
}

TEST_F(PopupMenuItems, WithoutAnEditorNothingHappens) {
  auto menu = TEditorPopupMenu::Create(nullptr);
  Editor->SetPopupMenu(menu.get());
  Load("abc", 0, 3);
  // Select all stays disabled although text is loaded: without an editor the opening handler has
  // no state to read and leaves the items alone.
  EXPECT_EQ(OpenStates(), "..|.....|.|K") << "the states as created";
  menu->BoxModeItem()->Click();
  EXPECT_EQ(Editor->SelectionMode(), smNormal);
  // The mark flips with the click even so. It belongs to the item, and no editor is there to set
  // it back or to follow it.
  EXPECT_TRUE(menu->BoxModeItem()->Checked());
  Editor->SetPopupMenu(nullptr);
}

}  // namespace
}  // namespace tarn::test
