// The settings carrier on its own: construction and template values, its
// change callbacks, copying between carriers, the order of copying into an
// editor and the silent end of a failing copy (with a recording editor
// double; the copies between carriers and real editors are in
// editor_prop_editor_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/settings/carrier/editor_prop_template.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/messages.h"
#include "prop_snapshot.h"

namespace tarn::test {
namespace {

// The carrier sets its own starting values only for what is compared with a literal here. The
// caret, margin, ruler and wrap option are compared with freshly built objects, so a change to one
// of those classes' defaults does not break this test.
TEST(EditorProp, ConstructionDefaults) {
  TEditorProp prop;
  EXPECT_EQ(prop.Color(), clWindow);
  EXPECT_EQ(prop.Font().Name(), "FixedSys");
  EXPECT_EQ(prop.Font().Color(), clWindowText);
  EXPECT_EQ(prop.ScrollBars(), ssNone);
  EXPECT_FALSE(prop.WordWrap());
  EXPECT_EQ(prop.View().Owner(), &prop);
  EXPECT_EQ(prop.ReserveWordList().Count(), 0);
  EXPECT_TRUE(prop.ReserveWordList().Sorted());
  EXPECT_EQ(prop.ReserveWordList().Duplicates(), dupIgnore);
  // The settings objects keep their own defaults.
  EXPECT_EQ(Snapshot(prop.Caret()), Snapshot(TEditorCaret{}));
  EXPECT_EQ(Snapshot(prop.Margin()), Snapshot(TEditorMargin{}));
  EXPECT_EQ(Snapshot(prop.Ruler()), Snapshot(TEditorRuler{}));
  // Collect adds entries to the snapshot it is given. Both calls pass the same prefix, so the keys
  // match and only the values can differ.
  TSnapshot wrap, defaults;
  Collect(wrap, "", prop.WrapOption());
  Collect(defaults, "", TEditorWrapOption{});
  EXPECT_EQ(wrap, defaults);
}

// Checks the template against a fixed table of snapshot keys and printed values. Only the keys in
// the table are compared, so a setting left out of it can change without failing here. The
// brackets are checked one by one after the table.
TEST(EditorProp, TemplateValues) {
  TEditorProp prop;
  ApplyTemplateDefaults(prop);
  // Taken before the second ApplyTemplateDefaults below and kept const, because it is also the
  // expected value for that second run.
  const TSnapshot s = SettingsSnapshot(prop);
  const std::vector<std::pair<std::string, std::string>> want = {
      {"Color", V(clWhite)},
      {"Caret.BackSpaceUnIndent", "false"},
      {"Caret.FreeCaret", "false"},
      {"Caret.NextLine", "true"},
      {"Caret.TabIndent", "true"},
      {"Caret.TabSpaceCount", "8"},
      {"Caret.Cursors.DragSelCopyCursor", "2"},
      {"Caret.Cursors.LeftMarginCursor", "1"},
      {"Font.Name", V(std::string("ＭＳ ゴシック"))},
      {"Font.Height", "-15"},
      {"Font.Charset", "128"},
      {"Font.Color", V(clWindowText)},
      {"Font.StyleBits", "0"},
      {"Leftbar.BkColor", V(clWhite)},
      {"Leftbar.Edge", "false"},
      {"Leftbar.Visible", "true"},
      {"Margin.Left", "8"},
      {"Margin.Top", "2"},
      {"Marks.EofMark.Color", V(clSilver)},
      {"Marks.EofMark.Visible", "true"},
      {"Marks.RetMark.Visible", "true"},
      {"Marks.Underline.Color", V(clGray)},
      {"Marks.Underline.Visible", "false"},
      {"ReserveWordList", V(std::string("<\r\n>\r\n"))},
      {"Ruler.Color", V(clBlack)},
      {"Ruler.Edge", "false"},
      {"Ruler.Visible", "true"},
      {"ScrollBars", V(ssVertical)},
      {"View.Mail", "true"},
      {"View.Url", "true"},
      {"View.Quotation", V(std::string("\""))},
      {"View.Colors.Comment.Color", V(clRed)},
      {"View.Colors.Comment.BkColor", V(clWhite)},
      {"View.Colors.Int.Color", V(clWindowText)},
      {"View.Colors.Int.BkColor", V(clWindow)},
      {"View.Colors.Select.Color", V(clWhite)},
      {"View.Colors.Select.BkColor", V(clNavy)},
      {"View.Colors.Url.Color", V(clBlue)},
      {"WordWrap", "true"},
      {"WrapOption.FollowRetMark", "true"},
      {"WrapOption.WordBreak", "true"},
      {"WrapOption.WrapByte", "80"},
  };
  for (const auto& [key, value] : want) {
    // The assertion ends the test on a missing key, with the key in the message. Without it,
    // s.at(key) would throw std::out_of_range.
    ASSERT_TRUE(s.count(key)) << key;
    EXPECT_EQ(s.at(key), value) << key;
  }
  const TEditorBracketCollection& b = prop.View().Brackets();
  // Has to stop the test on a wrong count, because the loop below reads items 0 to 3 by index.
  ASSERT_EQ(b.Count(), 4);
  const std::vector<std::vector<std::string>> items = {
      {"<!--", "-->"}, {"$$$HTML1", "タグ"}, {"$$$HTML2", "属性"}, {"$$$HTML3", "属性値"}};
  // Runs parallel to items: index 1, for example, pairs the "$$$HTML1" bracket with clNavy. A
  // bracket added to the template needs an entry in both lists, and the count and the loop bound
  // raised.
  const std::vector<TColor> colours = {clGray, clNavy, clGreen, clOlive};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(b.Items(i)->LeftBracket(), items[i][0]);
    EXPECT_EQ(b.Items(i)->RightBracket(), items[i][1]);
    EXPECT_EQ(b.Items(i)->ItemColor().Color(), colours[i]);
    EXPECT_EQ(b.Items(i)->ItemColor().BkColor(), clWhite);
    EXPECT_TRUE(b.Items(i)->ItemColor().Style().Empty());
  }
  // The loop compares one literal with another, which would also match if both were built in a
  // different character set. Spelling out the four bytes pins the encoding itself.
  EXPECT_EQ(b.Items(1)->RightBracket(), "\x83\x5E\x83\x4F") << "Shift_JIS bytes of the literal";
  // Applying it twice gives the same set (the brackets are replaced, not added).
  ApplyTemplateDefaults(prop);
  EXPECT_EQ(SettingsSnapshot(prop), s);
}

// A setter calls back only when the value differs from the one held, and passes the carrier as the
// sender. The handlers record "?" for any other sender, so the final comparison of the list checks
// the sender as well as the order.
TEST(EditorProp, CallbacksFollowRealChangesOnly) {
  TEditorProp prop;
  std::vector<std::string> calls;
  prop.OnColorChanged = [&](TObject* s) { calls.push_back(s == &prop ? "color" : "?"); };
  prop.OnScrollBarsChanged = [&](TObject* s) { calls.push_back(s == &prop ? "bars" : "?"); };
  prop.OnWordWrapChanged = [&](TObject* s) { calls.push_back(s == &prop ? "wrap" : "?"); };
  // Writing back the current values must stay silent, whatever the defaults are.
  prop.SetColor(prop.Color());
  prop.SetScrollBars(prop.ScrollBars());
  prop.SetWordWrap(prop.WordWrap());
  EXPECT_TRUE(calls.empty());
  prop.SetColor(clRed);
  prop.SetScrollBars(ssBoth);
  prop.SetWordWrap(true);
  // The second clRed is no change, so the list below still holds a single "color".
  prop.SetColor(clRed);
  EXPECT_EQ(calls, (std::vector<std::string>{"color", "bars", "wrap"}));
  EXPECT_EQ(prop.Color(), clRed);
  EXPECT_EQ(prop.ScrollBars(), ssBoth);
  EXPECT_TRUE(prop.WordWrap());
}

TEST(EditorProp, CarrierToCarrierCopiesEverySetting) {
  for (int seed : {1, 2}) {
    SCOPED_TRACE(seed);
    TEditorProp source;
    FillProp(source, seed);
    TEditorProp blank;
    // Guards the checks that follow: if the fill left the defaults in place, a copy that did
    // nothing would pass them.
    EXPECT_NE(SettingsSnapshot(source), SettingsSnapshot(blank));
    TEditorProp a, b;
    // Both directions are covered: Assign pulls from a source given by pointer, AssignTo pushes
    // into a target given by reference.
    a.Assign(&source);
    EXPECT_EQ(SettingsSnapshot(a), SettingsSnapshot(source));
    source.AssignTo(b);
    EXPECT_EQ(SettingsSnapshot(b), SettingsSnapshot(source));
    // The copies are snapshots: changing the source later leaves them.
    source.Ruler().SetColor(0x010203);
    EXPECT_NE(a.Ruler().Color(), 0x010203);
    // The copy's own owner stays.
    EXPECT_EQ(a.View().Owner(), &a);
  }
}

// One setting at a time away from its value: both copies between carriers
// carry exactly that difference.
TEST(EditorProp, EverySettingCrossesBetweenCarriersAlone) {
  // The two carriers are built anew on each call, so a setting moved in an earlier round cannot
  // hide one that the copy missed.
  ForEachMovedSetting([](const TEditorProp& Source, const TSnapshot& Wanted) {
    TEditorProp a, b;
    a.Assign(&Source);
    EXPECT_EQ(SettingsSnapshot(a), Wanted);
    Source.AssignTo(b);
    EXPECT_EQ(SettingsSnapshot(b), Wanted);
  });
}

// Walks the settings table and looks for doubles in two ways: by name after KeyCase, and by the
// address of the member that an entry reads. The second catches two differently named entries that
// lead to the same member.
TEST(EditorProp, TheTableNamesEachSettingOnce) {
  TEditorProp prop;
  std::vector<std::string> names;
  // Untyped pointers, because the members have different types and their addresses must fit in one
  // list.
  std::vector<const void*> members;
  VisitFields<TEditorProp>([&](const auto& Setting) {
    EXPECT_TRUE(IsKeyName(Setting.Name)) << Setting.Name;
    const std::string key = KeyCase(Setting.Name);
    EXPECT_EQ(std::count(names.begin(), names.end(), key), 0) << Setting.Name;
    EXPECT_EQ(std::count(members.begin(), members.end(), &Setting.Get(prop)), 0) << Setting.Name;
    names.push_back(key);
    members.push_back(&Setting.Get(prop));
  });
  // A setting added to the carrier changes this number. The write orders spelled out in the two
  // editor copy tests below list the same twelve names and must grow with it.
  EXPECT_EQ(names.size(), 12u);
}

// The carrier's settings that the configuration file reads and writes are
// found by their paths, and a write by path keeps the setter's rules and
// the carrier's change callbacks.
TEST(EditorProp, TheConfigurationFilesSettingsAreFoundByTheirPaths) {
  TEditorProp prop;
  for (const char* path :
       {"Ruler.Visible", "Leftbar.Visible", "Leftbar.ShowNumberMode", "WrapOption.WrapByte",
        "WrapOption.WordBreak", "Caret.AutoIndent", "Caret.FreeCaret", "Caret.TabSpaceCount",
        "Marks.EofMark.Visible", "Marks.RetMark.Visible", "View.Url", "View.Mail", "Font"}) {
    // The visitor does nothing, since only the result counts: whether the path led to a setting.
    EXPECT_TRUE(VisitFieldAt(prop, path, [](auto&, const auto&) {})) << path;
  }
  // A path must end at a setting: "Caret" alone names a group and is not found, while "Font" is
  // found as a whole.
  EXPECT_FALSE(VisitFieldAt(prop, "Caret", [](auto&, const auto&) {}));
  EXPECT_FALSE(VisitFieldAt(prop, "Caret.TabSize", [](auto&, const auto&) {}));

  // Writes an integer (or a switch) by path.
  auto write = [&prop](const char* Path, int Value) {
    // The result says that the path was found, not that a value was stored: a setting of a
    // non-integral type is left alone and still gives true.
    return VisitFieldAt(prop, Path, [Value](auto& Owner, const auto& Setting) {
      using TValue = std::remove_cvref_t<decltype(Setting.Get(Owner))>;
      // The test must be made at compile time, because the lambda is instantiated for settings of
      // other types too, where the cast from int need not compile. bool counts as integral, so
      // switches are written here as well.
      if constexpr (std::is_integral_v<TValue>) Setting.Set(Owner, static_cast<TValue>(Value));
    });
  };
  std::vector<std::string> calls;
  prop.OnColorChanged = [&](TObject*) { calls.push_back("color"); };
  prop.OnWordWrapChanged = [&](TObject*) { calls.push_back("wrap"); };
  EXPECT_TRUE(write("Caret.TabSpaceCount", 16));
  EXPECT_EQ(prop.Caret().TabSpaceCount(), 8) << "clamped by the setter";
  // 300 is over the limit and is stored as 250, so the write goes through the setter and not
  // straight into the member.
  EXPECT_TRUE(write("WrapOption.WrapByte", 300));
  EXPECT_EQ(prop.WrapOption().WrapByte(), 250);
  EXPECT_TRUE(write("Marks.EofMark.Visible", 1));
  EXPECT_TRUE(prop.Marks().EofMark().Visible());
  // The two marks share the last part of their path, "Visible", so this shows that the write
  // reached the one named by the middle part.
  EXPECT_FALSE(prop.Marks().RetMark().Visible());
  EXPECT_TRUE(write("Color", clRed));
  EXPECT_TRUE(write("WordWrap", 1));
  EXPECT_EQ(prop.Color(), clRed);
  EXPECT_TRUE(prop.WordWrap());
  EXPECT_EQ(calls, (std::vector<std::string>{"color", "wrap"}));
}

// Copying by pointer raises for a foreign class in either direction, and for null. This differs
// from copying to or from an editor, where an error raised on the way is swallowed (see
// AFailingCopyStopsSilentlyWhereItFailed).
TEST(EditorProp, OtherClassesFailWithTheAssignError) {
  TEditorProp prop;
  TStringList list;
  EXPECT_THROW(prop.Assign(&list), EConvertError);
  EXPECT_THROW(list.Assign(&prop), EConvertError);
  EXPECT_THROW(prop.Assign(nullptr), EConvertError);
}

// An editor double that records the order of the carrier's writes and can
// fail at one of them; it keeps its values in a carrier of its own.
class TRecordingEditor : public TPropEditor {
 public:
  // Holds the names of the writes, in order. Reads are not recorded.
  std::vector<std::string> Calls;
  std::string FailAt;      // the write that raises
  std::string FailReadAt;  // the read that raises
  TEditorProp Held;

  // The accessors below share one pattern: Read or Write runs first and may raise, then returns
  // this object so that the call goes on to Held. The name passed must match the spelling in the
  // tests' order lists.
  TColor Color() const override { return Read("Color").Held.Color(); }
  void SetColor(TColor V) override { Write("Color").Held.SetColor(V); }
  const TEditorCaret& Caret() const override { return Read("Caret").Held.Caret(); }
  void SetCaret(const TEditorCaret& V) override { Write("Caret").Held.SetCaret(V); }
  const TFont& Font() const override { return Read("Font").Held.Font(); }
  void SetFont(const TFont& V) override { Write("Font").Held.SetFont(V); }
  const TEditorLeftbar& Leftbar() const override { return Read("Leftbar").Held.Leftbar(); }
  void SetLeftbar(const TEditorLeftbar& V) override { Write("Leftbar").Held.SetLeftbar(V); }
  const TEditorMargin& Margin() const override { return Read("Margin").Held.Margin(); }
  void SetMargin(const TEditorMargin& V) override { Write("Margin").Held.SetMargin(V); }
  const TEditorMarks& Marks() const override { return Read("Marks").Held.Marks(); }
  void SetMarks(const TEditorMarks& V) override { Write("Marks").Held.SetMarks(V); }
  const TStringList& ReserveWordList() const override {
    return Read("ReserveWordList").Held.ReserveWordList();
  }
  void SetReserveWordList(const TStrings& V) override {
    Write("ReserveWordList").Held.SetReserveWordList(V);
  }
  const TEditorRuler& Ruler() const override { return Read("Ruler").Held.Ruler(); }
  void SetRuler(const TEditorRuler& V) override { Write("Ruler").Held.SetRuler(V); }
  TScrollStyle ScrollBars() const override { return Read("ScrollBars").Held.ScrollBars(); }
  void SetScrollBars(TScrollStyle V) override { Write("ScrollBars").Held.SetScrollBars(V); }
  const TEditorViewInfo& View() const override { return Read("View").Held.View(); }
  void SetView(const TEditorViewInfo& V) override { Write("View").Held.SetView(V); }
  bool WordWrap() const override { return Read("WordWrap").Held.WordWrap(); }
  void SetWordWrap(bool V) override { Write("WordWrap").Held.SetWordWrap(V); }
  const TEditorWrapOption& WrapOption() const override {
    return Read("WrapOption").Held.WrapOption();
  }
  void SetWrapOption(const TEditorWrapOption& V) override {
    Write("WrapOption").Held.SetWrapOption(V);
  }

 private:
  // Raises before the value is handed out, so the carrier gets nothing for the setting that fails.
  const TRecordingEditor& Read(const std::string& Name) const {
    if (Name == FailReadAt) throw EListError("read failed");
    return *this;
  }
  TRecordingEditor& Write(const std::string& Name) {
    // Recorded before the failure check, so a failing write is the last entry in Calls although
    // its value never reaches Held.
    Calls.push_back(Name);
    if (Name == FailAt) throw EListError("write failed");
    return *this;
  }
};

// The order of the last two writes depends on the switch. Turning wrapping on sends the width
// first, so the text is not wrapped at the editor's old width; turning it off sends the switch
// first, so the new width arrives when nothing is wrapped any more.
TEST(EditorProp, AssignToAnEditorWritesInOrderWithWrappingLast) {
  struct TCase {
    bool WordWrap;
    std::vector<std::string> Tail;
  };
  const std::vector<TCase> cases = {
      {true, {"WrapOption", "WordWrap"}},
      {false, {"WordWrap", "WrapOption"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.WordWrap);
    TEditorProp prop;
    FillProp(prop, 1);
    // Must come after FillProp, which sets the switch itself.
    prop.SetWordWrap(c.WordWrap);
    TRecordingEditor editor;
    prop.AssignTo(editor);
    std::vector<std::string> want = {"Color", "Caret",           "Font",  "Leftbar",    "Margin",
                                     "Marks", "ReserveWordList", "Ruler", "ScrollBars", "View"};
    want.insert(want.end(), c.Tail.begin(), c.Tail.end());
    // Compares the whole list, so a write that is missing, doubled or out of place fails.
    EXPECT_EQ(editor.Calls, want);
    EXPECT_EQ(SettingsSnapshot(editor.Held), SettingsSnapshot(prop));
  }
}

TEST(EditorProp, AFailingCopyStopsSilentlyWhereItFailed) {
  // This is the order in which Assign reads an editor, with WordWrap before WrapOption. Writing a
  // source that wraps swaps these two, which the write half below tolerates because it looks only
  // at the last call.
  const std::vector<std::string> order = {
      "Color",           "Caret", "Font",       "Leftbar", "Margin",   "Marks",
      "ReserveWordList", "Ruler", "ScrollBars", "View",    "WordWrap", "WrapOption"};
  for (size_t fail = 0; fail < order.size(); ++fail) {
    SCOPED_TRACE(order[fail]);
    TEditorProp source;
    FillProp(source, 1);
    const TSnapshot filled = SettingsSnapshot(source);
    const TSnapshot blank = SettingsSnapshot(TEditorProp{});

    // Reading from an editor that fails: the carrier has the earlier settings.
    TRecordingEditor from;
    // Fills Held directly, so the failure set on the next line cannot interfere with the
    // preparation.
    from.Held.Assign(&source);
    from.FailReadAt = order[fail];
    TEditorProp into;
    EXPECT_NO_THROW(into.Assign(from));
    const TSnapshot got = SettingsSnapshot(into);
    for (const auto& [key, value] : got) {
      // The part before the first dot, so "Caret.Cursors.LeftMarginCursor" gives "Caret". For a
      // key without a dot, find returns npos and substr keeps the whole key, as with "Color".
      const std::string group = key.substr(0, key.find('.'));
      const size_t at = std::find(order.begin(), order.end(), group) - order.begin();
      // The failing setting itself counts as not copied. With fail at 2 (Font), Color and Caret
      // must have the filled values, while Font and the settings after it keep the defaults of a
      // new carrier.
      EXPECT_EQ(value, at < fail ? filled.at(key) : blank.at(key)) << key;
    }

    // Writing into an editor that fails: no error, later writes not made.
    TRecordingEditor to;
    to.FailAt = order[fail];
    EXPECT_NO_THROW(source.AssignTo(to));
    // The filled source has wrapping on, so a failure at WrapOption ends the list there and
    // WordWrap is never written.
    EXPECT_EQ(to.Calls.back(), order[fail]);
  }
}

}  // namespace
}  // namespace tarn::test
