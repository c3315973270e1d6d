// Menu items: the tree they form, their command numbers and their captions'
// mnemonics.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "platform/portable/exceptions.h"
#include "platform/window/menu_item.h"

namespace tarn::testing {
namespace {

// The caller owns the new item until Add or Insert takes it over. Those return a plain pointer,
// which is good just as long as the parent keeps the item.
std::unique_ptr<TMenuItem> Item(const std::string& Caption) {
  auto item = std::make_unique<TMenuItem>();
  item->SetCaption(Caption);
  return item;
}

TEST(MenuItems, OwnTheirSubItemsAndKeepTheirOrder) {
  TMenuItem root;
  TMenuItem* b = root.Add(Item("b"));
  // Inserting at 0 moves b from index 0 to 1, and c is then added at 2.
  TMenuItem* a = root.Insert(0, Item("a"));
  TMenuItem* c = root.Add(Item("c"));
  ASSERT_EQ(root.Count(), 3);
  EXPECT_EQ(root.Items(0), a);
  EXPECT_EQ(root.Items(1), b);
  EXPECT_EQ(b->Parent(), &root);
  EXPECT_EQ(c->MenuIndex(), 2);
  // An item without a parent has no place in a list and reports -1.
  EXPECT_EQ(root.MenuIndex(), -1);

  // An item destroyed on its own leaves the list.
  delete b;
  EXPECT_EQ(root.Count(), 2);
  // The indexes close up behind a destroyed item: c moves from 2 to 1.
  EXPECT_EQ(c->MenuIndex(), 1);
  {
    // Remove hands the ownership back, so the item dies at the end of this block without a parent.
    // The count falls from 2 to 1 and does not change again when the item is destroyed.
    std::unique_ptr<TMenuItem> taken = root.Remove(a);
    EXPECT_EQ(taken->Parent(), nullptr);
  }
  EXPECT_EQ(root.Count(), 1);

  // With c alone in the list, index 5 lies beyond the end.
  EXPECT_THROW(root.Insert(5, Item("x")), EListError);
  EXPECT_THROW(root.Add(nullptr), EInvalidOperation);
  TMenuItem other;
  EXPECT_THROW(root.Remove(&other), EInvalidOperation);
}

TEST(MenuItems, EveryItemHasItsOwnCommandUntilItGoes) {
  std::set<uint16_t> seen;
  TMenuItem root;
  for (int i = 0; i < 50; ++i) {
    TMenuItem* item = root.Add(Item("item"));
    // Command 0 stands for no item, as the lookup at the end of the test shows, so each number
    // lies between 1 and 0x7FFF.
    EXPECT_NE(item->Command(), 0);
    EXPECT_LE(item->Command(), 0x7FFF);
    EXPECT_TRUE(seen.insert(item->Command()).second) << "command " << item->Command() << " twice";
    EXPECT_EQ(TMenuItem::FromCommand(item->Command()), item);
  }
  // The number is taken before Clear, because the items must not be touched afterwards.
  const uint16_t gone = root.Items(10)->Command();
  root.Clear();
  EXPECT_EQ(root.Count(), 0);
  EXPECT_EQ(TMenuItem::FromCommand(gone), nullptr) << "a destroyed item is not found";
  EXPECT_EQ(TMenuItem::FromCommand(0), nullptr);
}

TEST(MenuItems, SubItemsGoWithTheirParent) {
  auto parent = Item("parent");
  TMenuItem* child = parent->Add(Item("child"));
  TMenuItem* grandchild = child->Add(Item("grandchild"));
  // Both numbers are saved as plain values: once the parent is reset, the two pointers dangle and
  // the lookup by command is the way left to ask about the items.
  const uint16_t childCommand = child->Command();
  const uint16_t grandchildCommand = grandchild->Command();
  parent.reset();
  EXPECT_EQ(TMenuItem::FromCommand(childCommand), nullptr);
  EXPECT_EQ(TMenuItem::FromCommand(grandchildCommand), nullptr);
}

TEST(MenuItems, ShortCutsAreFoundDepthFirstButNeverOnSeparators) {
  TMenuItem root;
  // Three items share the shortcut. The separator comes first and must be skipped; cut, one level
  // down inside edit, must win over later, which a search level by level would reach first.
  TMenuItem* line = root.Add(Item("-"));
  line->SetShortCut(scCtrl | 'X');
  TMenuItem* edit = root.Add(Item("edit"));
  TMenuItem* cut = edit->Add(Item("cut"));
  cut->SetShortCut(scCtrl | 'X');
  TMenuItem* later = root.Add(Item("later"));
  later->SetShortCut(scCtrl | 'X');
  EXPECT_TRUE(line->IsLine());
  EXPECT_EQ(root.FindShortCut(scCtrl | 'X'), cut);
  // The item edit has no shortcut of its own; the answer includes its sub-items.
  EXPECT_TRUE(edit->HasShortCut(scCtrl | 'X'));
  EXPECT_FALSE(line->HasShortCut(scCtrl | 'X'));
  EXPECT_EQ(root.FindShortCut(scNone), nullptr) << "items without a shortcut do not match 0";
}

// A Mnemonic of 0 means that the caption has no key, and letters are expected in upper case
// whatever the caption uses. Shown is the caption with its marks removed. In "&&&x" the first two
// ampersands give one literal "&" and the third marks the x, so the key is 'X' and the text "&x".
struct TMnemonicCase {
  const char* Caption;
  char Mnemonic;
  const char* Shown;
};

// Captions are Shift_JIS: 元に戻す(&U) is 8C B3 82 C9 96 DF 82 B7 (&U).
constexpr TMnemonicCase kMnemonics[] = {
    {"\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)", 'U', "\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(U)"},
    {"&Open", 'O', "Open"},
    {"Save &as", 'A', "Save as"},
    {"A && B", 0, "A & B"},
    {"A && &B", 'B', "A & B"},
    {"&&&x", 'X', "&x"},
    {"trailing&", 0, "trailing"},
    {"-", 0, "-"},
    {"none", 0, "none"},
    {"&\x95\x5c", 0, "\x95\x5c"},  // the mark on a double-byte character: no key
    {"x&1", '1', "x1"},
};

TEST(MenuCaptions, MnemonicIsTheCharacterAfterASingleAmpersand) {
  for (const TMnemonicCase& c : kMnemonics) {
    EXPECT_EQ(Mnemonic(c.Caption), c.Mnemonic) << c.Caption;
    EXPECT_EQ(StripHotkey(c.Caption), c.Shown) << c.Caption;
  }
}

}  // namespace
}  // namespace tarn::testing
