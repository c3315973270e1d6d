// Menu shortcuts between their text and their value, both ways.
#include <gtest/gtest.h>

#include <string>

#include "platform/window/shortcut.h"

namespace tarn::testing {
namespace {

// A key code combined with modifier flags, next to its text. The first table is checked in both
// directions, so its texts must be spelled exactly as ShortCutToText writes them; the second is
// only read.
struct TShortCutCase {
  const char* Text;
  TShortCut Value;
};

// Text as menus write it, and the value it stands for.
constexpr TShortCutCase kWritten[] = {
    {"Ctrl+Z", scCtrl | 'Z'},
    {"Ctrl+A", scCtrl | 'A'},
    {"Shift+Ctrl+S", scShift | scCtrl | 'S'},
    {"Shift+Ctrl+Alt+Del", scShift | scCtrl | scAlt | 0x2E},
    {"Alt+F4", scAlt | 0x73},
    {"Del", 0x2E},
    {"Ins", 0x2D},
    {"F3", 0x72},
    {"Shift+F3", scShift | 0x72},
    {"F1", 0x70},
    {"F12", 0x7B},
    {"F24", 0x87},
    {"Ctrl+1", scCtrl | '1'},
    {"Ctrl+Tab", scCtrl | 0x09},
    {"Shift+Ctrl+Tab", scShift | scCtrl | 0x09},
    {"Esc", 0x1B},
    {"Enter", 0x0D},
    {"Space", 0x20},
    {"BkSp", 0x08},
    {"PgUp", 0x21},
    {"PgDn", 0x22},
    {"Home", 0x24},
    {"End", 0x23},
    {"Left", 0x25},
    {"Up", 0x26},
    {"Right", 0x27},
    {"Down", 0x28},
};

// Written modifiers come in the order Shift, Ctrl, Alt, whatever order was typed.
TEST(ShortCutText, WrittenTextAndValueConvertBothWays) {
  for (const TShortCutCase& c : kWritten) {
    EXPECT_EQ(TextToShortCut(c.Text), c.Value) << c.Text;
    EXPECT_EQ(ShortCutToText(c.Value), c.Text) << c.Text;
  }
}

// Other ways of writing a shortcut that read as the same value.
constexpr TShortCutCase kAlsoRead[] = {
    {"Ctrl+Shift+S", scShift | scCtrl | 'S'},  // modifiers in any order
    {"ctrl+z", scCtrl | 'Z'},                  // any letter case
    {"CTRL+SHIFT+f3", scShift | scCtrl | 0x72},
    {"Ctrl+Insert", scCtrl | 0x2D},
    {"Shift+Insert", scShift | 0x2D},
    {"Insert", 0x2D},
    {"Delete", 0x2E},
    {"Escape", 0x1B},
    {"Return", 0x0D},
    {"Backspace", 0x08},
    {"PageUp", 0x21},
    {"PageDown", 0x22},
    {"del", 0x2E},
};

// There is no check back to text, because several spellings share a value: "Insert" reads as 0x2D,
// which is written "Ins".
TEST(ShortCutText, OtherSpellingsReadAsTheSameKey) {
  for (const TShortCutCase& c : kAlsoRead) EXPECT_EQ(TextToShortCut(c.Text), c.Value) << c.Text;
}

TEST(ShortCutText, TextThatNamesNoKeyIsNoShortCut) {
  // The cases cover modifiers without a key, unknown names, stray spaces, wrong or extra
  // separators, and function keys outside F1 to F24 or with a leading zero. One bad part spoils
  // the whole text: "Ctrl+Foo" does not fall back to Ctrl alone.
  for (const char* text :
       {"", "Ctrl+", "Ctrl", "Shift+Ctrl+", "Ctrl+Foo", "Ctrl + Z", " Ctrl+Z", "Ctrl+Z ", "F0",
        "F25", "F01", "Fx", "Ctrl-Z", "Meta+Z", "ZZ", "+Z", "Ctrl+Z+", "\x8c\xb3"})
    EXPECT_EQ(TextToShortCut(text), scNone) << '"' << text << '"';
}

TEST(ShortCutText, ValuesWithoutAKeyNameHaveNoText) {
  EXPECT_EQ(ShortCutToText(scNone), "");
  // Such a value is never built by ShortCut, which answers scNone for key 0, so it is put together
  // by hand here.
  EXPECT_EQ(ShortCutToText(scCtrl), "") << "a modifier without a key";
  EXPECT_EQ(ShortCutToText(scCtrl | 0xBA), "") << "a key the menus do not name";
}

TEST(ShortCutValue, KeyAndModifiersPackIntoOneValue) {
  EXPECT_EQ(ShortCut('Z', ssCtrl), scCtrl | 'Z');
  // The ss flags of a key event and the sc flags of a shortcut are separate sets; packing
  // translates each modifier from one to the other.
  EXPECT_EQ(ShortCut(0x72, ssShift | ssCtrl | ssAlt), scShift | scCtrl | scAlt | 0x72);
  // Mouse buttons and double clicks are no part of a shortcut.
  EXPECT_EQ(ShortCut('C', ssCtrl | ssLeft | ssDouble), scCtrl | 'C');
  EXPECT_EQ(ShortCut(0, ssCtrl), scNone) << "no key, no shortcut";

  uint16_t key = 0;
  TShiftState shift = 0;
  // Splits a value again: the key comes back without modifier bits, and the modifiers as ss flags.
  // Both outputs start at 0, so neither expectation can hold unless the call writes them.
  ShortCutToKey(scShift | scAlt | 0x2E, key, shift);
  EXPECT_EQ(key, 0x2E);
  EXPECT_EQ(shift, ssShift | ssAlt);
}

}  // namespace
}  // namespace tarn::testing
