// Every settings object starts with its documented defaults.
#include <gtest/gtest.h>

#include "settings_fixtures.h"

namespace tarn::test {
namespace {

// Both sides are maps from a dotted key to the value's text, so a key that is missing or extra on
// either side fails just as a wrong value does.
struct TDefaultsCase {
  std::string Name;
  TSnapshot Actual;
  TSnapshot Expected;
};

// p is the path in front of each key and carries its own trailing dot: "Ank." gives "Ank.BkColor",
// and an empty p gives the keys of a colour standing alone. The two colours are parameters because
// Select starts with its own pair.
TSnapshot ColorDefaults(const std::string& p, TColor BkColor = clWindow,
                        TColor Color = clWindowText) {
  return {{p + "BkColor", V(BkColor)}, {p + "Color", V(Color)}, {p + "Style", V(TFontStyles{})}};
}

// Joins partial snapshots into one. insert keeps the entry already there when a key comes twice,
// so a later part cannot override an earlier one; the parts need distinct keys.
TSnapshot Merge(std::initializer_list<TSnapshot> Parts) {
  TSnapshot all;
  for (const TSnapshot& part : Parts) all.insert(part.begin(), part.end());
  return all;
}

// Used with an empty prefix for the cursors themselves and with "Cursors." inside the caret.
TSnapshot CursorDefaults(const std::string& p) {
  return {{p + "DefaultCursor", V(crIBeam)},
          {p + "DragSelCursor", V(crDrag)},
          {p + "DragSelCopyCursor", V(crDragSelCopy)},
          {p + "InSelCursor", V(crDefault)},
          {p + "LeftMarginCursor", V(crRightArrow)}};
}

// Shared by the mark on its own and by the three marks inside TEditorMarks, which differ in the
// prefix alone.
TSnapshot MarkDefaults(const std::string& p) {
  return {{p + "Color", V(clGray)}, {p + "Visible", V(false)}};
}

// Prefixes add up: with p as "Colors.", the Url part gets "Colors.Url." and its keys read
// "Colors.Url.BkColor" and so on.
TSnapshot ColorsDefaults(const std::string& p) {
  return Merge({ColorDefaults(p + "Ank."), ColorDefaults(p + "Comment."),
                ColorDefaults(p + "DBCS."), ColorDefaults(p + "Int."), ColorDefaults(p + "Mail."),
                ColorDefaults(p + "Reserve."), ColorDefaults(p + "Select.", clNavy, clWhite),
                ColorDefaults(p + "Str."), ColorDefaults(p + "Symbol."),
                ColorDefaults(p + "Url.")});
}

// Expected values are written out here instead of being taken from the field tables, so changing a
// default in the class alone makes its case fail.
std::vector<TDefaultsCase> Cases() {
  return {
      {"TEditorCursors", Snapshot(TEditorCursors{}), CursorDefaults("")},
      {"TEditorCaret", Snapshot(TEditorCaret{}),
       Merge({{{"AutoCursor", V(true)},
               {"AutoIndent", V(true)},
               {"BackSpaceUnIndent", V(true)},
               {"FreeCaret", V(true)},
               {"InTab", V(false)},
               {"KeepCaret", V(false)},
               {"LockScroll", V(false)},
               {"NextLine", V(false)},
               {"PrevSpaceIndent", V(false)},
               {"RowSelect", V(true)},
               {"SelDragMode", V(dmAutomatic)},
               {"SelMove", V(true)},
               {"SoftTab", V(false)},
               {"Style", V(csDefault)},
               {"TabIndent", V(false)},
               {"TabSpaceCount", V(8)}},
              CursorDefaults("Cursors.")})},
      {"TEditorMargin",
       Snapshot(TEditorMargin{}),
       {{"Character", V(0)},
        {"Left", V(19)},
        {"Line", V(0)},
        {"Top", V(2)},
        {"UnderlineHeight", V(0)}}},
      {"TEditorColor", Snapshot(TEditorColor{}), ColorDefaults("")},
      {"TEditorMark", Snapshot(TEditorMark{}), MarkDefaults("")},
      {"TEditorMarks", Snapshot(TEditorMarks{}),
       Merge({MarkDefaults("EofMark."), MarkDefaults("RetMark."), MarkDefaults("Underline.")})},
      {"TEditorColors", Snapshot(TEditorColors{}), ColorsDefaults("")},
      {"TEditorBracketItem", Snapshot(TEditorBracketItem{}),
       Merge({ColorDefaults("ItemColor."), {{"LeftBracket", V("")}, {"RightBracket", V("")}}})},
      {"TEditorBracketCollection", Snapshot(TEditorBracketCollection{}), {{"Count", V(0)}}},
      {"TEditorViewInfo", Snapshot(TEditorViewInfo{}),
       Merge({{{"Brackets.Count", V(0)},
               {"Commenter", V("")},
               {"ControlCode", V(false)},
               {"HexPrefix", V("")},
               {"Mail", V(false)},
               {"Quotation", V("")},
               {"Url", V(false)}},
              ColorsDefaults("Colors.")})},
      {"TEditorRuler",
       Snapshot(TEditorRuler{}),
       {{"BkColor", V(clBtnFace)},
        {"Color", V(clBtnText)},
        {"Edge", V(true)},
        {"GaugeRange", V(10)},
        {"MarkColor", V(clBtnText)},
        {"Visible", V(false)}}},
      {"TEditorLeftbar",
       Snapshot(TEditorLeftbar{}),
       {{"BkColor", V(clBtnFace)},
        {"Color", V(clWindowText)},
        {"Column", V(4)},
        {"Edge", V(true)},
        {"LeftMargin", V(8)},
        {"RightMargin", V(4)},
        {"ShowNumber", V(true)},
        {"ShowNumberMode", V(nmRow)},
        {"Visible", V(false)},
        {"ZeroBase", V(false)},
        {"ZeroLead", V(false)}}},
  };
}

TEST(SettingsDefaults, EveryObjectStartsWithItsDefaults) {
  // The returned vector lives until the loop ends, so c stays valid throughout.
  for (const TDefaultsCase& c : Cases()) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Actual, c.Expected);
  }
}

TEST(SettingsDefaults, ViewInfoRemembersItsOwner) {
  TEditorRuler owner;  // any object will do as the owning component
  EXPECT_EQ(TEditorViewInfo(&owner).Owner(), &owner);
  // Without an argument the owner is null, so code that uses Owner() has to expect that.
  EXPECT_EQ(TEditorViewInfo().Owner(), nullptr);
}

}  // namespace
}  // namespace tarn::test
