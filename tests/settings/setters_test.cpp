// Every setter stores its value and notifies once, changes nothing else, and
// stays silent when the value is already the current one.
#include <gtest/gtest.h>

#include <functional>

#include "settings_fixtures.h"

namespace tarn::test {
namespace {

template <class T>
struct TSetterCase {
  std::string Property;         // snapshot key
  std::function<void(T&)> Set;  // sets a value other than the default
  std::string Expected;         // what is stored, as the snapshot shows it
};

template <class T>
void CheckSetters(const std::vector<TSetterCase<T>>& Cases) {
  for (const TSetterCase<T>& c : Cases) {
    SCOPED_TRACE(c.Property);
    T object;
    TChangeCounter changes(object);
    TSnapshot expected = Snapshot(object);
    ASSERT_TRUE(expected.count(c.Property));
    ASSERT_NE(expected[c.Property], c.Expected) << "the case must move the value";
    expected[c.Property] = c.Expected;

    c.Set(object);
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(Snapshot(object), expected);

    c.Set(object);  // the same value again
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(Snapshot(object), expected);
  }
}

TEST(SettingsSetters, Caret) {
  CheckSetters<TEditorCaret>({
      {"Style", [](auto& o) { o.SetStyle(csBrief); }, V(csBrief)},
      {"TabSpaceCount", [](auto& o) { o.SetTabSpaceCount(4); }, V(4)},
  });
}

TEST(SettingsSetters, Margin) {
  CheckSetters<TEditorMargin>({
      {"Character", [](auto& o) { o.SetCharacter(3); }, V(3)},
      {"Left", [](auto& o) { o.SetLeft(40); }, V(40)},
      {"Line", [](auto& o) { o.SetLine(5); }, V(5)},
      {"Top", [](auto& o) { o.SetTop(0); }, V(0)},
  });
}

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

TEST(SettingsSetters, ViewInfo) {
  CheckSetters<TEditorViewInfo>({
      {"Commenter", [](auto& o) { o.SetCommenter("//"); }, V("//")},
      {"ControlCode", [](auto& o) { o.SetControlCode(true); }, V(true)},
      {"HexPrefix", [](auto& o) { o.SetHexPrefix("0x"); }, V("0x")},
      {"Mail", [](auto& o) { o.SetMail(true); }, V(true)},
      {"Quotation", [](auto& o) { o.SetQuotation("\""); }, V("\"")},
      {"Url", [](auto& o) { o.SetUrl(true); }, V(true)},
  });
}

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

// Strings compare exactly: a different case or a longer text is a change.
TEST(SettingsSetters, StringPropertiesCompareExactly) {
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
    view.SetQuotation("#");
    TChangeCounter changes(view);
    view.SetQuotation(c.Given);
    EXPECT_EQ(view.Quotation(), c.Stored);
    EXPECT_EQ(changes.Count(), 1);
  }
  // A longer text with the same first character is no change.
  TEditorViewInfo view;
  view.SetQuotation("'");
  TChangeCounter changes(view);
  view.SetQuotation("'xyz");
  EXPECT_EQ(changes.Count(), 0);
}

}  // namespace
}  // namespace tarn::test
