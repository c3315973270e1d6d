// The portable colour, cursor and font-style types keep the platform's values.
#include <gtest/gtest.h>

#include <cstdint>

#include "editor/settings/settings_types.h"

namespace tarn {
namespace {

struct TColorCase {
  const char* Name;
  TColor Value;
  uint32_t Bits;
  bool System;
};

TEST(SettingsTypes, ColourConstantsHaveThePlatformValues) {
  const TColorCase cases[] = {
      {"clWindow", clWindow, 0x80000005, true},   {"clWindowText", clWindowText, 0x80000008, true},
      {"clBtnFace", clBtnFace, 0x8000000F, true}, {"clBtnText", clBtnText, 0x80000012, true},
      {"clBlack", clBlack, 0x000000, false},      {"clGray", clGray, 0x808080, false},
      {"clSilver", clSilver, 0xC0C0C0, false},    {"clNavy", clNavy, 0x800000, false},
      {"clWhite", clWhite, 0xFFFFFF, false},      {"clRed", clRed, 0x0000FF, false},
      {"clGreen", clGreen, 0x008000, false},      {"clOlive", clOlive, 0x008080, false},
      {"clBlue", clBlue, 0xFF0000, false},
  };
  for (const TColorCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(static_cast<uint32_t>(c.Value), c.Bits);
    EXPECT_EQ(IsSystemColor(c.Value), c.System);
  }
  // Written as decimal, system colours are negative.
  EXPECT_EQ(clWindow, -2147483643);
  EXPECT_EQ(clWindowText, -2147483640);
  EXPECT_EQ(SystemColorIndex(clBtnText), 18);
  static_assert(sizeof(TColor) == 4);
}

TEST(SettingsTypes, CursorNumbers) {
  static_assert(sizeof(TCursor) == 2);
  EXPECT_EQ(crDefault, 0);
  EXPECT_EQ(crIBeam, -4);
  EXPECT_EQ(crDrag, -12);
  // The program's own cursors live in positive slots of their own.
  EXPECT_GT(crRightArrow, 0);
  EXPECT_GT(crDragSelCopy, 0);
  EXPECT_NE(crRightArrow, crDragSelCopy);
}

TEST(SettingsTypes, FontStylesBehaveAsASet) {
  const TFontStyle all[] = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
  TFontStyles set;
  EXPECT_TRUE(set.Empty());
  for (TFontStyle s : all) EXPECT_FALSE(set.Contains(s));

  set.Include(fsItalic).Include(fsStrikeOut);
  EXPECT_FALSE(set.Empty());
  EXPECT_FALSE(set.Contains(fsBold));
  EXPECT_TRUE(set.Contains(fsItalic));
  EXPECT_FALSE(set.Contains(fsUnderline));
  EXPECT_TRUE(set.Contains(fsStrikeOut));
  EXPECT_EQ(set, (TFontStyles{fsStrikeOut, fsItalic}));
  EXPECT_NE(set, (TFontStyles{fsItalic}));

  set.Include(fsItalic);  // already in: unchanged
  EXPECT_EQ(set, (TFontStyles{fsItalic, fsStrikeOut}));
  set.Exclude(fsItalic).Exclude(fsBold);
  EXPECT_EQ(set, (TFontStyles{fsStrikeOut}));

  EXPECT_EQ((TFontStyles{fsBold} | TFontStyles{fsUnderline}), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ((TFontStyles{fsBold, fsItalic} & TFontStyles{fsItalic, fsUnderline}),
            (TFontStyles{fsItalic}));
  // Each style is its own member: all four together are distinct from any three.
  TFontStyles four{fsBold, fsItalic, fsUnderline, fsStrikeOut};
  for (TFontStyle s : all) {
    TFontStyles three = four;
    three.Exclude(s);
    EXPECT_NE(three, four);
    EXPECT_FALSE(three.Contains(s));
  }
  // Bits from outside the four styles are not members.
  EXPECT_EQ(TFontStyles::FromBits(0xF0), TFontStyles{});
}

}  // namespace
}  // namespace tarn
