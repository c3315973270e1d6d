// Every setter stores its value and notifies once, changes nothing else, and
// stays silent when the value is already the current one; every direct field
// is written without notification. The cases name each property as it is
// published, apart from the field tables, so a property a table lacks or
// reads from the wrong member fails here.
#include <gtest/gtest.h>

#include <functional>

#include "editor/settings/wrap_option.h"
#include "settings_fixtures.h"

namespace tarn::test {
namespace {

// One property of T with the write that moves it. Property must match a snapshot key exactly,
// dotted path included, and Expected must be the text that V gives for the stored value.
template <class T>
struct TSetterCase {
  std::string Property;         // snapshot key
  std::function<void(T&)> Set;  // sets a value other than the default
  std::string Expected;         // what is stored, as the snapshot shows it
  // Defaults to 1, so cases that go through a notifying setter can leave it out.
  int Notifications = 1;        // 0 for a direct field
};

// Takes a snapshot of a new object, changes the one expected entry in it, and compares the whole
// map after the write. A setter that touches a second property therefore fails, even though the
// case does not name that property. The write is then repeated to show that an equal value is
// ignored.
template <class T>
void CheckSetters(const std::vector<TSetterCase<T>>& Cases) {
  for (const TSetterCase<T>& c : Cases) {
    SCOPED_TRACE(c.Property);
    // A new object for each case, so expected differs from the defaults in one key alone.
    T object;
    // A bracket item reports to its collection; alone it has nobody to tell.
    int changes = 0;
    // For a class without OnChange the branch is dropped at compile time and changes stays 0, so
    // the cases of such a class must expect 0.
    if constexpr (requires { object.OnChange; })
      object.OnChange = [&](TObject* Sender) {
        // The sender is the watched object even when a sub-object changed: setting Ank.Color
        // reports the TEditorColors, not the TEditorColor.
        EXPECT_EQ(Sender, &object);
        ++changes;
      };
    TSnapshot expected = Snapshot(object);
    // operator[] below would quietly add an unknown key. A failed ASSERT leaves the function, so
    // the remaining cases of this class are not run.
    ASSERT_TRUE(expected.count(c.Property));
    // If the default were already the expected value, a setter that does nothing would pass on the
    // snapshot alone.
    ASSERT_NE(expected[c.Property], c.Expected) << "the case must move the value";
    expected[c.Property] = c.Expected;

    c.Set(object);
    EXPECT_EQ(changes, c.Notifications);
    EXPECT_EQ(Snapshot(object), expected);

    c.Set(object);  // the same value again
    // The counter is not reset between the two calls, so the same total means the second one added
    // nothing.
    EXPECT_EQ(changes, c.Notifications);
    EXPECT_EQ(Snapshot(object), expected);
  }
}

// Style and TabSpaceCount go through setters and notify; the other entries are plain members and
// expect 0, including the cursor field reached through Cursors(). The tab width of 4 is even and
// within 2..8, so it is stored as given.
TEST(SettingsSetters, Caret) {
  CheckSetters<TEditorCaret>({
      {"AutoCursor", [](auto& o) { o.AutoCursor = false; }, V(false), 0},
      {"AutoIndent", [](auto& o) { o.AutoIndent = false; }, V(false), 0},
      {"BackSpaceUnIndent", [](auto& o) { o.BackSpaceUnIndent = false; }, V(false), 0},
      {"Cursors.DefaultCursor", [](auto& o) { o.Cursors().DefaultCursor = crArrow; }, V(crArrow),
       0},
      {"FreeCaret", [](auto& o) { o.FreeCaret = false; }, V(false), 0},
      {"InTab", [](auto& o) { o.InTab = true; }, V(true), 0},
      {"KeepCaret", [](auto& o) { o.KeepCaret = true; }, V(true), 0},
      {"LockScroll", [](auto& o) { o.LockScroll = true; }, V(true), 0},
      {"NextLine", [](auto& o) { o.NextLine = true; }, V(true), 0},
      {"PrevSpaceIndent", [](auto& o) { o.PrevSpaceIndent = true; }, V(true), 0},
      {"RowSelect", [](auto& o) { o.RowSelect = false; }, V(false), 0},
      {"SelDragMode", [](auto& o) { o.SelDragMode = dmManual; }, V(dmManual), 0},
      {"SelMove", [](auto& o) { o.SelMove = false; }, V(false), 0},
      {"SoftTab", [](auto& o) { o.SoftTab = true; }, V(true), 0},
      {"Style", [](auto& o) { o.SetStyle(csBrief); }, V(csBrief)},
      {"TabIndent", [](auto& o) { o.TabIndent = true; }, V(true), 0},
      {"TabSpaceCount", [](auto& o) { o.SetTabSpaceCount(4); }, V(4)},
  });
}

// All five are public members without setters, so each case expects 0.
TEST(SettingsSetters, Cursors) {
  CheckSetters<TEditorCursors>({
      {"DefaultCursor", [](auto& o) { o.DefaultCursor = crArrow; }, V(crArrow), 0},
      {"DragSelCursor", [](auto& o) { o.DragSelCursor = crArrow; }, V(crArrow), 0},
      {"DragSelCopyCursor", [](auto& o) { o.DragSelCopyCursor = crHandPoint; }, V(crHandPoint), 0},
      {"InSelCursor", [](auto& o) { o.InSelCursor = crArrow; }, V(crArrow), 0},
      {"LeftMarginCursor", [](auto& o) { o.LeftMarginCursor = crArrow; }, V(crArrow), 0},
  });
}

// The values lie within 0..100, so clamping does not alter them. Top moves from its default 2 to
// the lower limit 0. UnderlineHeight is a plain member and notifies nobody.
TEST(SettingsSetters, Margin) {
  CheckSetters<TEditorMargin>({
      {"Character", [](auto& o) { o.SetCharacter(3); }, V(3)},
      {"Left", [](auto& o) { o.SetLeft(40); }, V(40)},
      {"Line", [](auto& o) { o.SetLine(5); }, V(5)},
      {"Top", [](auto& o) { o.SetTop(0); }, V(0)},
      {"UnderlineHeight", [](auto& o) { o.UnderlineHeight = 1; }, V(1), 0},
  });
}

// Style is a set of flags, so Expected is built from the same set and does not depend on the order
// in which the flags are given.
TEST(SettingsSetters, Color) {
  CheckSetters<TEditorColor>({
      {"BkColor", [](auto& o) { o.SetBkColor(clWhite); }, V(clWhite)},
      {"Color", [](auto& o) { o.SetColor(clRed); }, V(clRed)},
      {"Style",
       [](auto& o) {
         o.SetStyle({fsBold, fsUnderline});
       },
       V(TFontStyles{fsBold, fsUnderline})},
  });
}

TEST(SettingsSetters, Mark) {
  CheckSetters<TEditorMark>({
      {"Color", [](auto& o) { o.SetColor(clSilver); }, V(clSilver)},
      {"Visible", [](auto& o) { o.SetVisible(true); }, V(true)},
  });
}

// One field of each sub-object is enough to show that its accessor leads to the right one: a
// mix-up would change another key of the snapshot.
TEST(SettingsSetters, Marks) {
  CheckSetters<TEditorMarks>({
      {"EofMark.Color", [](auto& o) { o.EofMark().SetColor(clRed); }, V(clRed)},
      {"RetMark.Visible", [](auto& o) { o.RetMark().SetVisible(true); }, V(true)},
      {"Underline.Color", [](auto& o) { o.Underline().SetColor(clRed); }, V(clRed)},
  });
}

// Every case writes the same clRed, so only the key tells the colours apart. If two accessors
// returned the same object, the change would show under the wrong name.
TEST(SettingsSetters, Colors) {
  CheckSetters<TEditorColors>({
      {"Ank.Color", [](auto& o) { o.Ank().SetColor(clRed); }, V(clRed)},
      {"Comment.Color", [](auto& o) { o.Comment().SetColor(clRed); }, V(clRed)},
      {"DBCS.Color", [](auto& o) { o.DBCS().SetColor(clRed); }, V(clRed)},
      {"Int.Color", [](auto& o) { o.Int().SetColor(clRed); }, V(clRed)},
      {"Mail.Color", [](auto& o) { o.Mail().SetColor(clRed); }, V(clRed)},
      {"Reserve.Color", [](auto& o) { o.Reserve().SetColor(clRed); }, V(clRed)},
      {"Select.Color", [](auto& o) { o.Select().SetColor(clRed); }, V(clRed)},
      {"Str.Color", [](auto& o) { o.Str().SetColor(clRed); }, V(clRed)},
      {"Symbol.Color", [](auto& o) { o.Symbol().SetColor(clRed); }, V(clRed)},
      {"Url.Color", [](auto& o) { o.Url().SetColor(clRed); }, V(clRed)},
  });
}

// The setters are real ones here, but a lone item has no OnChange to count with, hence the zeros.
// Reporting through the collection is covered by the notification tests.
TEST(SettingsSetters, BracketItem) {
  CheckSetters<TEditorBracketItem>({
      {"ItemColor.Style", [](auto& o) { o.ItemColor().SetStyle({fsBold}); }, V(TFontStyles{fsBold}),
       0},
      {"LeftBracket", [](auto& o) { o.SetLeftBracket("<"); }, V("<"), 0},
      {"RightBracket", [](auto& o) { o.SetRightBracket(">"); }, V(">"), 0},
  });
}

// Colors.Url.BkColor passes two levels, from the colour to the set of colours to the view, and
// still counts once. The quotation given is a single character, so nothing is cut off.
TEST(SettingsSetters, ViewInfo) {
  CheckSetters<TEditorViewInfo>({
      {"Colors.Url.BkColor", [](auto& o) { o.Colors().Url().SetBkColor(clRed); }, V(clRed)},
      {"Commenter", [](auto& o) { o.SetCommenter("//"); }, V("//")},
      {"ControlCode", [](auto& o) { o.SetControlCode(true); }, V(true)},
      {"HexPrefix", [](auto& o) { o.SetHexPrefix("0x"); }, V("0x")},
      {"Mail", [](auto& o) { o.SetMail(true); }, V(true)},
      {"Quotation", [](auto& o) { o.SetQuotation("\""); }, V("\"")},
      {"Url", [](auto& o) { o.SetUrl(true); }, V(true)},
  });
}

// GaugeRange moves from 10 to 8, the one other value its setter can store.
TEST(SettingsSetters, Ruler) {
  CheckSetters<TEditorRuler>({
      {"BkColor", [](auto& o) { o.SetBkColor(clWhite); }, V(clWhite)},
      {"Color", [](auto& o) { o.SetColor(clBlack); }, V(clBlack)},
      {"Edge", [](auto& o) { o.SetEdge(false); }, V(false)},
      {"GaugeRange", [](auto& o) { o.SetGaugeRange(8); }, V(8)},
      {"MarkColor", [](auto& o) { o.SetMarkColor(clRed); }, V(clRed)},
      {"Visible", [](auto& o) { o.SetVisible(true); }, V(true)},
  });
}

// Column 6 lies within 1..8. The margins are stored as given, so 0 is a valid left margin and not
// raised to some minimum.
TEST(SettingsSetters, Leftbar) {
  CheckSetters<TEditorLeftbar>({
      {"BkColor", [](auto& o) { o.SetBkColor(clWhite); }, V(clWhite)},
      {"Color", [](auto& o) { o.SetColor(clNavy); }, V(clNavy)},
      {"Column", [](auto& o) { o.SetColumn(6); }, V(6)},
      {"Edge", [](auto& o) { o.SetEdge(false); }, V(false)},
      {"LeftMargin", [](auto& o) { o.SetLeftMargin(0); }, V(0)},
      {"RightMargin", [](auto& o) { o.SetRightMargin(12); }, V(12)},
      {"ShowNumber", [](auto& o) { o.SetShowNumber(false); }, V(false)},
      {"ShowNumberMode", [](auto& o) { o.SetShowNumberMode(nmLine); }, V(nmLine)},
      {"Visible", [](auto& o) { o.SetVisible(true); }, V(true)},
      {"ZeroBase", [](auto& o) { o.SetZeroBase(true); }, V(true)},
      {"ZeroLead", [](auto& o) { o.SetZeroLead(true); }, V(true)},
  });
}

// The defaults of this class are not listed in the defaults test. The check that each case moves
// the value at least shows that they differ from what is set here.
TEST(SettingsSetters, WrapOption) {
  CheckSetters<TEditorWrapOption>({
      {"FollowRetMark", [](auto& o) { o.SetFollowRetMark(true); }, V(true)},
      {"FollowPunctuation", [](auto& o) { o.SetFollowPunctuation(true); }, V(true)},
      {"FollowStr", [](auto& o) { o.SetFollowStr("!"); }, V("!")},
      {"Leading", [](auto& o) { o.SetLeading(true); }, V(true)},
      {"LeadStr", [](auto& o) { o.SetLeadStr("("); }, V("(")},
      {"PunctuationStr", [](auto& o) { o.SetPunctuationStr(","); }, V(",")},
      {"WordBreak", [](auto& o) { o.SetWordBreak(true); }, V(true)},
      {"WrapByte", [](auto& o) { o.SetWrapByte(40); }, V(40)},
  });
}

// Strings compare exactly: a different case or a longer text is a change.
TEST(SettingsSetters, StringPropertiesCompareExactly) {
  // Holds the setter and getter as member pointers, so the same sequence of writes runs on each
  // property.
  struct TCase {
    const char* Name;
    void (TEditorViewInfo::*Set)(const std::string&);
    const std::string& (TEditorViewInfo::*Get)() const;
  };
  const TCase cases[] = {
      {"Commenter", &TEditorViewInfo::SetCommenter, &TEditorViewInfo::Commenter},
      {"HexPrefix", &TEditorViewInfo::SetHexPrefix, &TEditorViewInfo::HexPrefix}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditorViewInfo view;
    TChangeCounter changes(view);
    (view.*c.Set)("0x");
    (view.*c.Set)("0X");
    EXPECT_EQ((view.*c.Get)(), "0X");
    (view.*c.Set)("0X ");
    EXPECT_EQ((view.*c.Get)(), "0X ");
    (view.*c.Set)("0X ");
    (view.*c.Set)("");
    EXPECT_EQ((view.*c.Get)(), "");
    // Five of the six... writes below the counter are judged one by one: "0x", "0X", "0X " and the
    // final empty text each differ from the text before them, while the repeated "0X " does not,
    // which leaves 4.
    EXPECT_EQ(changes.Count(), 4);
  }
}

// Quotation keeps only the first character of what it is given.
TEST(SettingsSetters, QuotationKeepsTheFirstCharacter) {
  struct TCase {
    const char* Name;
    std::string Given;
    std::string Stored;
  };
  // Texts are cut by character, not by byte: \x81 starts a two-byte character and keeps \x68 with
  // it, while \xb1 stands alone. The escape \x68 ends before the x because x is not a hex digit.
  const TCase cases[] = {
      {"empty stays empty", "", ""},
      {"one character", "'", "'"},
      {"three characters", "\"ab", "\""},
      {"double-byte first character keeps both bytes", "\x81\x68x", "\x81\x68"},
      {"a lone lead byte is kept as given", "\x81", "\x81"},
      {"half-width katakana is one byte", "\xb1\xb2", "\xb1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditorViewInfo view;
    // None of the stored results is "#", so each case is a change and counts exactly 1, the empty
    // one included.
    view.SetQuotation("#");
    TChangeCounter changes(view);
    view.SetQuotation(c.Given);
    EXPECT_EQ(view.Quotation(), c.Stored);
    EXPECT_EQ(changes.Count(), 1);
  }
  // A longer text with the same first character is no change.
  TEditorViewInfo view;
  // Set before the counter is attached, so this first change is not counted.
  view.SetQuotation("'");
  TChangeCounter changes(view);
  // The text is cut to "'" before it is compared with the current value. Comparing the uncut text
  // would see a difference and notify.
  view.SetQuotation("'xyz");
  EXPECT_EQ(changes.Count(), 0);
}

}  // namespace
}  // namespace tarn::test
