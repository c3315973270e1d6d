// Popup menus on the headless platform: what an opening shows after the
// opening handler, the choice a test makes, and shortcuts tried on a key.
#include <memory>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/window/popup_menu.h"

namespace tarn::testing {
namespace {

// A small editing menu: Undo (Ctrl+Z), Redo (Ctrl+A), a line, Cut (Ctrl+X),
// Delete (Del), a line, and a checkable Box mode (Ctrl+K). The opening
// handler sets the states from the fields below, as an editor would.
class TestMenu : public HeadlessTest {
 protected:
  // Positions count the lines too: 0 Undo, 1 Redo, 2 line, 3 Cut, 4 Delete, 5 line, 6 Box. The
  // tests choose and hide items by these numbers, so a new entry in the middle shifts their
  // expectations. Undo, Redo, Cut and Delete start disabled, so finding one enabled shows that the
  // opening handler ran; Box starts enabled and the handler only checks or unchecks it.
  TestMenu() {
    Undo = AddItem("\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)", "Ctrl+Z");  // 元に戻す(&U)
    Redo = AddItem("Redo(&R)", "Ctrl+A");
    AddItem("-", "");
    Cut = AddItem("Cu&t", "Ctrl+X");
    Delete = AddItem("&Delete", "Del");
    AddItem("-", "");
    Box = AddItem("Box(&K)", "Ctrl+K");
    for (TMenuItem* item : {Undo, Redo, Cut, Delete}) item->SetEnabled(false);
    // Each opening writes its log entry and then copies all four flags, false as well as true. An
    // item enabled by hand is therefore disabled again when its flag is false.
    Menu.OnPopup = [this](TObject* sender) {
      EXPECT_EQ(sender, &Menu);
      Log.push_back("popup");
      Undo->SetEnabled(CanUndo);
      Redo->SetEnabled(CanRedo);
      Cut->SetEnabled(Selected);
      Delete->SetEnabled(Selected);
      Box->SetChecked(BoxMode);
    };
  }

  // The menu takes ownership of the item, and the returned pointer is only borrowed from it. The
  // empty key text used for lines converts to no shortcut.
  TMenuItem* AddItem(const std::string& Caption, const std::string& Keys) {
    auto item = std::make_unique<TMenuItem>();
    item->SetCaption(Caption);
    item->SetShortCut(TextToShortCut(Keys));
    TMenuItem* added = Menu.Items().Add(std::move(item));
    // Lines get no click handler, so they can add nothing to the log.
    if (!added->IsLine())
      added->OnClick = [this, added](TObject* sender) {
        // The sender must be the item itself, not the menu. Only the ampersand is stripped for the
        // log: "Redo(&R)" is logged as "click Redo(R)".
        EXPECT_EQ(sender, added);
        Log.push_back("click " + StripHotkey(added->Caption()));
      };
    return added;
  }

  THeadlessMenus& Menus() { return Headless.Menus(); }

  // Owns the items that the pointers below refer to; its handlers capture the fixture by address.
  TPopupMenu Menu;
  TMenuItem* Undo = nullptr;
  TMenuItem* Redo = nullptr;
  TMenuItem* Cut = nullptr;
  TMenuItem* Delete = nullptr;
  TMenuItem* Box = nullptr;
  // Changing one of these flags does nothing to the menu until the opening handler next runs,
  // either from Popup or from a shortcut that matches.
  bool CanUndo = false;
  bool CanRedo = false;
  bool Selected = false;
  bool BoxMode = false;
  std::vector<std::string> Log;
};

// One shown item in a line: caption, shortcut, states.
std::vector<std::string> Lines(const std::vector<TShownMenuItem>& Items) {
  // The states are appended in a fixed order: disabled, checked, submenu. The bar stays even
  // without a shortcut, so a plain submenu reads "&More| submenu". Nested items are not descended
  // into; a test passes their list separately.
  std::vector<std::string> lines;
  for (const TShownMenuItem& i : Items)
    lines.push_back(i.Separator
                        ? "-"
                        : i.Caption + "|" + i.ShortCutText + (i.Enabled ? "" : " disabled") +
                              (i.Checked ? " checked" : "") + (i.Submenu ? " submenu" : ""));
  return lines;
}

TEST_F(TestMenu, AnOpeningShowsTheStatesTheOpeningHandlerSet) {
  Menu.Popup(100, 200);
  ASSERT_EQ(Menus().Openings().size(), 1u);
  // This reference into the record is read only before the second Popup; afterwards the newest
  // opening is fetched afresh.
  const TMenuOpening& first = Menus().LastOpening();
  EXPECT_EQ(first.Menu, &Menu);
  EXPECT_EQ(first.At, (TPoint{100, 200}));
  EXPECT_EQ(Lines(first.Items),
            (std::vector<std::string>{"\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)|Ctrl+Z disabled",
                                      "Redo(&R)|Ctrl+A disabled", "-", "Cu&t|Ctrl+X disabled",
                                      "&Delete|Del disabled", "-", "Box(&K)|Ctrl+K"}));
  EXPECT_EQ(first.Clicked, "") << "no choice: dismissed";

  // CanRedo stays false, so Redo must remain disabled while its neighbours change. That shows each
  // state follows its own flag.
  CanUndo = true;
  Selected = true;
  BoxMode = true;
  Menu.Popup(5, 6);
  EXPECT_EQ(Lines(Menus().LastOpening().Items),
            (std::vector<std::string>{"\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)|Ctrl+Z",
                                      "Redo(&R)|Ctrl+A disabled", "-", "Cu&t|Ctrl+X", "&Delete|Del",
                                      "-", "Box(&K)|Ctrl+K checked"}));
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "popup"}));
}

TEST_F(TestMenu, HiddenItemsDoNotShow) {
  // The opening handler never touches visibility, so what is hidden here is still hidden when the
  // menu shows. Seven items less Redo and the first line leave five, and Cut moves from position 3
  // to 1.
  Redo->SetVisible(false);
  Menu.Items().Items(2)->SetVisible(false);  // the first line
  Menu.Popup(0, 0);
  const auto lines = Lines(Menus().LastOpening().Items);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1], "Cu&t|Ctrl+X disabled");
}

TEST_F(TestMenu, TheChosenItemIsClickedAfterTheOpening) {
  CanUndo = true;
  Selected = true;
  // By position among the shown items, then by mnemonic (either letter case).
  Menus().ChooseItem({4});
  // Choices are queued ahead and each opening uses up one, in order: the first clicks Delete at
  // position 4, the second finds &U and the third finds the t in Cu&t.
  Menus().ChooseKeys("u");
  Menus().ChooseKeys("T");
  Menu.Popup(0, 0);
  Menu.Popup(0, 0);
  Menu.Popup(0, 0);
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "click Delete", "popup",
                                           "click \x8c\xb3\x82\xc9\x96\xdf\x82\xb7(U)", "popup",
                                           "click Cut"}));
  // The record keeps the caption with its ampersand, unlike the log, which strips it.
  EXPECT_EQ(Menus().Openings()[0].Clicked, "&Delete");
  EXPECT_EQ(Menus().PendingChoices(), 0u);
}

TEST_F(TestMenu, DisabledItemsSeparatorsAndUnknownKeysClickNothing) {
  // Nothing selected: Cut and Delete are disabled when the menu shows.
  Menus().ChooseItem({3});  // Cut, disabled
  Menus().ChooseKeys("D");  // Delete, disabled
  Menus().ChooseItem({2});  // a line
  // The last item, Box, stands at position 6.
  Menus().ChooseItem({7});  // past the end
  Menus().ChooseKeys("Q");  // no such mnemonic
  Menus().Dismiss();
  // One opening for each of the six calls above. Every opening still runs the handler, hence six
  // "popup" entries and no click.
  for (int i = 0; i < 6; ++i) Menu.Popup(0, 0);
  ASSERT_EQ(Menus().Openings().size(), 6u);
  for (const TMenuOpening& o : Menus().Openings()) EXPECT_EQ(o.Clicked, "");
  EXPECT_EQ(Log, std::vector<std::string>(6, "popup"));

  // The state counts as the opening handler left it, not as it was before.
  Cut->SetEnabled(true);
  // Selected is still false, so the handler disables Cut during the opening, before the choice is
  // applied.
  Menus().ChooseItem({3});
  Menu.Popup(0, 0);
  EXPECT_EQ(Menus().LastOpening().Clicked, "") << "the handler disabled Cut again";
}

TEST_F(TestMenu, AClickMayDestroyTheMenu) {
  // A local menu is used because the fixture's own menu is a member and cannot be destroyed by a
  // click.
  auto menu = std::make_unique<TPopupMenu>();
  auto item = std::make_unique<TMenuItem>();
  item->SetCaption("&Close");
  TMenuItem* close = menu->Items().Add(std::move(item));
  // The reset destroys the menu, the item and this very handler while it runs, so nothing may
  // follow it here, and Popup must not touch the menu once the click returns. The caption checked
  // below has to come from the record's own copy.
  close->OnClick = [&](TObject*) { menu.reset(); };
  Menus().ChooseKeys("C");
  menu->Popup(0, 0);
  EXPECT_EQ(menu, nullptr);
  EXPECT_EQ(Menus().LastOpening().Clicked, "&Close");
}

TEST_F(TestMenu, ASubmenuOpensBeforeItsItemsShowAndAreChosen) {
  auto sub = std::make_unique<TMenuItem>();
  sub->SetCaption("&More");
  // Appended after the seven fixture items, so this one stands at position 7.
  TMenuItem* more = Menu.Items().Add(std::move(sub));
  auto leaf = std::make_unique<TMenuItem>();
  leaf->SetCaption("&Leaf");
  // Disabled at first, so the leaf can be chosen only if the parent's handler has run before the
  // choice is matched.
  leaf->SetEnabled(false);
  TMenuItem* leafItem = more->Add(std::move(leaf));
  // On an item with children, OnClick plays the part of an opening handler: it runs as the submenu
  // opens and may still change the items inside.
  more->OnClick = [&](TObject*) {
    Log.push_back("open more");
    leafItem->SetEnabled(true);
    leafItem->SetChecked(true);
  };
  leafItem->OnClick = [&](TObject*) { Log.push_back("click leaf"); };

  // One choice, two steps: M opens &More, then L picks &Leaf within it.
  Menus().ChooseKeys("ML");
  Menu.Popup(0, 0);
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "open more", "click leaf"}));
  const TShownMenuItem& shown = Menus().LastOpening().Items.back();
  EXPECT_EQ(Lines({shown}), (std::vector<std::string>{"&More| submenu"}));
  EXPECT_EQ(Lines(shown.Items), (std::vector<std::string>{"&Leaf| checked"}))
      << "the submenu shows what its opening set";

  // A submenu left open without a choice clicks nothing more.
  Log.clear();
  // The path stops at the submenu itself, so its handler runs but the leaf is not clicked.
  Menus().ChooseItem({7});
  Menu.Popup(0, 0);
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "open more"}));
}

// --- Shortcuts --------------------------------------------------------------

TEST_F(TestMenu, AShortCutRunsTheOpeningHandlerFirst) {
  // Undo is disabled as created; the handler enables it before the key is matched.
  CanUndo = true;
  // True means the key was used up by a click.
  EXPECT_TRUE(Menu.IsShortCut('Z', ssCtrl));
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "click \x8c\xb3\x82\xc9\x96\xdf\x82\xb7(U)"}));

  // And later the states follow the moment, not the last opening.
  Log.clear();
  // The item is still enabled from the previous call; only a fresh run of the handler can turn it
  // off before the match is acted on.
  CanUndo = false;
  EXPECT_FALSE(Menu.IsShortCut('Z', ssCtrl)) << "nothing to undo now";
  EXPECT_EQ(Log, (std::vector<std::string>{"popup"}));
}

TEST_F(TestMenu, DisabledOrHiddenItemsAreNotClickedByTheirShortCut) {
  Selected = false;
  EXPECT_FALSE(Menu.IsShortCut(0x2E, 0)) << "Delete is disabled: the key is left to the control";
  EXPECT_FALSE(Menu.IsShortCut('X', ssCtrl));
  Selected = true;
  // With Selected true the handler enables Cut, so only its being hidden can stop the key.
  Cut->SetVisible(false);
  EXPECT_FALSE(Menu.IsShortCut('X', ssCtrl));
  EXPECT_TRUE(Menu.IsShortCut(0x2E, 0));
  // Four calls give four openings, because a matching key runs the handler even if the item turns
  // out disabled or hidden. Only the last call ends in a click.
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "popup", "popup", "popup", "click Delete"}));
}

TEST_F(TestMenu, OnlyTheExactModifiersMatch) {
  // Redo is made available so that the refusals below can come only from the modifiers.
  CanRedo = true;
  EXPECT_FALSE(Menu.IsShortCut('A', 0));
  EXPECT_FALSE(Menu.IsShortCut('A', ssCtrl | ssShift));
  EXPECT_FALSE(Menu.IsShortCut('A', ssAlt));
  EXPECT_TRUE(Menu.IsShortCut('A', ssCtrl | ssLeft)) << "mouse buttons held do not count";
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "click Redo(R)"}))
      << "keys that are no shortcut do not run the opening handler";
}

TEST_F(TestMenu, ASubmenuOnTheWayOpensAndMustBeAvailable) {
  auto sub = std::make_unique<TMenuItem>();
  sub->SetCaption("&More");
  TMenuItem* more = Menu.Items().Add(std::move(sub));
  auto find = std::make_unique<TMenuItem>();
  find->SetCaption("Find");
  find->SetShortCut(TextToShortCut("F3"));
  TMenuItem* findItem = more->Add(std::move(find));
  // The submenu's handler copies this flag to Find at each opening, so the test can change the
  // outcome between two presses of the same key.
  bool findEnabled = false;
  more->OnClick = [&](TObject*) {
    Log.push_back("open more");
    findItem->SetEnabled(findEnabled);
  };
  findItem->OnClick = [&](TObject*) { Log.push_back("find"); };

  // F3 matches Find, so the menu opens and then the submenu, whose handler disables Find: the walk
  // is made but nothing is clicked.
  EXPECT_FALSE(Menu.IsShortCut(0x72, 0));
  findEnabled = true;
  EXPECT_TRUE(Menu.IsShortCut(0x72, 0));
  // The menu's own handler still runs, which gives the last "popup", but the walk ends before the
  // submenu's handler, so "open more" is not logged a third time.
  more->SetEnabled(false);
  EXPECT_FALSE(Menu.IsShortCut(0x72, 0)) << "a disabled submenu cannot be walked through";
  EXPECT_EQ(
      Log, (std::vector<std::string>{"popup", "open more", "popup", "open more", "find", "popup"}));
}

TEST_F(TestMenu, SeparatorsHaveNoShortCut) {
  // The shortcut is forced onto the line at position 2. The empty log shows that it does not even
  // count as a match, since a match would have run the opening handler.
  Menu.Items().Items(2)->SetShortCut(TextToShortCut("Ctrl+L"));
  EXPECT_FALSE(Menu.IsShortCut('L', ssCtrl));
  EXPECT_TRUE(Log.empty());
}

}  // namespace
}  // namespace tarn::testing
