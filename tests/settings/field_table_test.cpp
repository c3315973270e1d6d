// The field tables of the settings objects: each names a field (with a
// name fit for a configuration-file key) and a member once, every value
// field keeps a value other than its default through its setter and goes
// across with Assign, an Assign leaves nothing for the filler to change,
// and a field is found by its dotted path. That every published property
// has its entry is shown by the defaults and setter tests, whose cases are
// written from the published names.
#include <gtest/gtest.h>

#include <set>

#include "settings_fixtures.h"

namespace tarn::test {
namespace {

template <class T>
void CheckNamesAndMembersAreUnique() {
  T object;
  std::set<std::string> names;
  std::set<const void*> members;
  int fields = 0;
  VisitFields<T>([&](const auto& Field) {
    ++fields;
    EXPECT_TRUE(IsKeyName(Field.Name)) << Field.Name;
    EXPECT_TRUE(names.insert(KeyCase(Field.Name)).second) << Field.Name << " twice";
    EXPECT_TRUE(members.insert(&(object.*Field.Member)).second)
        << Field.Name << " shares its member";
  });
  EXPECT_GT(fields, 0);
}

TEST(SettingsFieldTables, NameEachFieldAndMemberOnce) {
  ForEachClass(TTabledClasses{}, []<class T>() { CheckNamesAndMembersAreUnique<T>(); });
}

// One field at a time away from its default: Assign carries exactly that
// difference, with one notification.
template <class T>
void CheckEveryFieldCrossesAlone() {
  T source;
  const TSnapshot defaults = Snapshot(source);
  int moved = 0;
  ForEachMovedField(source, [&](const std::string& Path) {
    ++moved;
    const TSnapshot wanted = Snapshot(source);
    ASSERT_TRUE(wanted.count(Path));
    EXPECT_NE(wanted.at(Path), defaults.at(Path));
    T dest;
    int changes = 0;
    if constexpr (requires { dest.OnChange; }) dest.OnChange = [&](TObject*) { ++changes; };
    dest.Assign(&source);
    EXPECT_EQ(Snapshot(dest), wanted);
    if constexpr (requires { dest.OnChange; }) {
      EXPECT_EQ(changes, 1);
    }
  });
  EXPECT_GT(moved, 0);
  EXPECT_EQ(Snapshot(source), defaults) << "a field did not get its value back";
}

TEST(SettingsFieldTables, EveryValueFieldCrossesAssignAlone) {
  ForEachClass(TTabledClasses{}, []<class T>() { CheckEveryFieldCrossesAlone<T>(); });
}

// The filler writes through the published setters, apart from the tables:
// after an Assign from a filled object, filling the copy the same way finds
// every value in place, so no setter notifies. A setter field that Assign
// passes over shows here.
template <class T>
void CheckNothingLeftToFill() {
  for (int seed : {1, 2}) {
    SCOPED_TRACE(seed);
    T source;
    Fill(source, seed);
    T dest;
    dest.Assign(&source);
    TChangeCounter changes(dest);
    Fill(dest, seed);
    EXPECT_EQ(changes.Count(), 0);
  }
}

TEST(SettingsFieldTables, AssignLeavesNothingForTheFillerToChange) {
  // Not the view, the bracket item and the cursors: the view's filler
  // rebuilds the brackets, which always reports; an item and the cursors
  // have no setter to notify.
  using TClasses = TClassList<TEditorCaret, TEditorMargin, TEditorColor, TEditorMark, TEditorMarks,
                              TEditorColors, TEditorRuler, TEditorLeftbar, TEditorWrapOption>;
  ForEachClass(TClasses{}, []<class T>() { CheckNothingLeftToFill<T>(); });
}

// A new object holds its table's defaults (the values of sub-objects are
// their own tables' business).
TEST(SettingsFieldTables, ConstructionStoresTheTableDefaults) {
  ForEachClass(TTabledClasses{}, []<class T>() {
    T object;
    VisitFields<T>([&object](const auto& Field) {
      if constexpr (IsValueField<std::decay_t<decltype(Field)>>) {
        EXPECT_EQ(Field.Get(object), Field.Default) << Field.Name;
      }
    });
  });
  // Select keeps its own colours over the colour class's defaults.
  TEditorColors colors;
  EXPECT_EQ(colors.Select().BkColor(), clNavy);
  EXPECT_EQ(colors.Select().Color(), clWhite);
  EXPECT_EQ(colors.Ank().BkColor(), clWindow);
}

TEST(SettingsFieldTables, AFieldIsFoundByItsPath) {
  TEditorViewInfo view;
  TChangeCounter changes(view);
  struct TCase {
    std::string Path;
    bool Found;
  };
  const TCase cases[] = {
      {"Commenter", true},
      {"Colors.Url.BkColor", true},
      {"Colors.Select.Style", true},
      {"Brackets", true},  // a field without a table of its own
      {"Colors", false},   // sub-objects with a table are entered, not visited
      {"Colors.Url", false},
      {"Colors.Nope.Color", false},
      {"commenter", false},
      {"Commenter.", false},
      {"", false},
  };
  for (const TCase& c : cases) {
    std::string visited;
    const bool found = VisitFieldAt(
        view, c.Path, [&](auto&, const auto& Field) { visited = std::string(Field.Name); });
    EXPECT_EQ(found, c.Found) << c.Path;
    if (c.Found) {
      EXPECT_EQ(visited, c.Path.substr(c.Path.rfind('.') + 1)) << c.Path;
    }
  }
  EXPECT_EQ(changes.Count(), 0);
}

// A write by path goes through the setter: its rules and its notification.
TEST(SettingsFieldTables, AWriteByPathKeepsTheSetterRules) {
  struct TCase {
    std::string Path;
    int Given;
    int Stored;
    int Notifications;
  };
  const TCase cases[] = {
      {"TabSpaceCount", 16, 8, 0},  // clamped to the current value
      {"TabSpaceCount", 5, 4, 1},
      {"Style", csBrief, csBrief, 1},
      {"AutoIndent", 0, 0, 0},  // a direct field: stored without notification
      {"Cursors.InSelCursor", crHandPoint, crHandPoint, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Path + " := " + std::to_string(c.Given));
    TEditorCaret caret;
    TChangeCounter changes(caret);
    int stored = -1;
    ASSERT_TRUE(VisitFieldAt(caret, c.Path, [&](auto& Owner, const auto& Field) {
      using TValue = std::remove_cvref_t<decltype(Field.Get(Owner))>;
      if constexpr (std::is_integral_v<TValue> || std::is_enum_v<TValue>) {
        Field.Set(Owner, static_cast<TValue>(c.Given));
        stored = static_cast<int>(Field.Get(Owner));
      }
    }));
    EXPECT_EQ(stored, c.Stored);
    EXPECT_EQ(changes.Count(), c.Notifications);
  }
}

}  // namespace
}  // namespace tarn::test
