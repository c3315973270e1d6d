// Out-of-range numbers are clamped (and, where asked, rounded down to even)
// silently; a value that clamps to the current one notifies nobody.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>

#include "settings_fixtures.h"

namespace tarn::test {
namespace {

// Sets Input on a fresh object; reports the stored value, the default and
// the number of notifications.
struct TOutcome {
  // Read back through the getter, so it is what the object kept, not what it was given.
  int Stored;
  int Default;
  int Notifications;
};
using TIntProperty = std::function<TOutcome(int Input)>;

// Ties a setter and a getter of T into one callable whose type no longer mentions T, so properties
// of different classes can share the map below. T must be default constructible.
template <class T>
TIntProperty IntProperty(void (T::*Set)(int), int (T::*Get)() const) {
  // Captured by copy, since the callable stays in the map long after this function has returned.
  return [=](int Input) {
    // A new object for each call keeps one input from affecting the next.
    T object;
    TChangeCounter changes(object);
    // Must be read before the set; afterwards the object no longer shows its default.
    int initial = (object.*Get)();
    (object.*Set)(Input);
    return TOutcome{(object.*Get)(), initial, changes.Count()};
  };
}

// Built on the first call and shared by both tests. A case must spell its key exactly as here,
// because lookups use at(), which throws for an unknown one.
const std::map<std::string, TIntProperty>& Properties() {
  static const std::map<std::string, TIntProperty> properties = {
      {"Caret.TabSpaceCount",
       IntProperty(&TEditorCaret::SetTabSpaceCount, &TEditorCaret::TabSpaceCount)},
      {"Ruler.GaugeRange", IntProperty(&TEditorRuler::SetGaugeRange, &TEditorRuler::GaugeRange)},
      {"Margin.Character", IntProperty(&TEditorMargin::SetCharacter, &TEditorMargin::Character)},
      {"Margin.Left", IntProperty(&TEditorMargin::SetLeft, &TEditorMargin::Left)},
      {"Margin.Line", IntProperty(&TEditorMargin::SetLine, &TEditorMargin::Line)},
      {"Margin.Top", IntProperty(&TEditorMargin::SetTop, &TEditorMargin::Top)},
      {"Leftbar.Column", IntProperty(&TEditorLeftbar::SetColumn, &TEditorLeftbar::Column)},
      {"Leftbar.LeftMargin",
       IntProperty(&TEditorLeftbar::SetLeftMargin, &TEditorLeftbar::LeftMargin)},
      {"Leftbar.RightMargin",
       IntProperty(&TEditorLeftbar::SetRightMargin, &TEditorLeftbar::RightMargin)},
  };
  return properties;
}

struct TClampCase {
  std::string Property;
  int Input;
  int Stored;
};

// The defaults decide the notification count. TabSpaceCount starts at 8, so 12 clamps to 8,
// nothing moves and the count is 0, while 5 is in range, rounds down to 4 and counts 1.
TEST(SettingsClamping, SettersClampAndRound) {
  const TClampCase cases[] = {
      // Clamped to 2..8, then rounded down to even.
      {"Caret.TabSpaceCount", 5, 4},
      {"Caret.TabSpaceCount", 1, 2},
      {"Caret.TabSpaceCount", 12, 8},
      {"Caret.TabSpaceCount", 3, 2},
      {"Caret.TabSpaceCount", 7, 6},
      {"Caret.TabSpaceCount", 9, 8},
      {"Caret.TabSpaceCount", 6, 6},
      {"Caret.TabSpaceCount", 2, 2},
      {"Caret.TabSpaceCount", -7, 2},
      {"Caret.TabSpaceCount", INT_MIN, 2},
      {"Caret.TabSpaceCount", INT_MAX, 8},
      // Clamped to 8..10, then rounded down to even.
      {"Ruler.GaugeRange", 9, 8},
      {"Ruler.GaugeRange", 20, 10},
      {"Ruler.GaugeRange", 8, 8},
      {"Ruler.GaugeRange", 11, 10},
      {"Ruler.GaugeRange", 0, 8},
      {"Ruler.GaugeRange", -9, 8},
      // Clamped to 0..100.
      {"Margin.Left", -5, 0},
      {"Margin.Left", 250, 100},
      {"Margin.Left", 100, 100},
      {"Margin.Left", 1, 1},
      {"Margin.Character", -1, 0},
      {"Margin.Character", 101, 100},
      {"Margin.Character", 99, 99},
      {"Margin.Line", INT_MIN, 0},
      {"Margin.Line", INT_MAX, 100},
      {"Margin.Top", -100, 0},
      {"Margin.Top", 1000, 100},
      {"Margin.Top", 50, 50},
      // Clamped to 1..8.
      {"Leftbar.Column", 0, 1},
      {"Leftbar.Column", -3, 1},
      {"Leftbar.Column", 9, 8},
      {"Leftbar.Column", 8, 8},
      {"Leftbar.Column", 1, 1},
      // Stored as given.
      {"Leftbar.LeftMargin", -3, -3},
      {"Leftbar.LeftMargin", 500, 500},
      {"Leftbar.RightMargin", 0, 0},
      {"Leftbar.RightMargin", 250, 250},
  };
  for (const TClampCase& c : cases) {
    SCOPED_TRACE(c.Property + " := " + std::to_string(c.Input));
    TOutcome outcome = Properties().at(c.Property)(c.Input);
    EXPECT_EQ(outcome.Stored, c.Stored);
    // Notified exactly when the stored value moved.
    EXPECT_EQ(outcome.Notifications, outcome.Stored != outcome.Default ? 1 : 0);
  }
}

TEST(SettingsClamping, OnlyEvenTabWidthsAndGaugeRangesOccur) {
  // The span passes both ends of 2..8 and of 8..10, odd inputs included.
  for (int input = -20; input <= 20; ++input) {
    SCOPED_TRACE(input);
    int tab = Properties().at("Caret.TabSpaceCount")(input).Stored;
    EXPECT_TRUE(tab == 2 || tab == 4 || tab == 6 || tab == 8) << tab;
    // Shows that rounding goes down: 5 may give 4 but not 6. The 2 allows for inputs below the
    // range, such as -20, which are raised to the lower limit.
    EXPECT_LE(tab, std::max(input, 2));
    int gauge = Properties().at("Ruler.GaugeRange")(input).Stored;
    // An input of 9 is in range but odd, so it has to come out as 8.
    EXPECT_TRUE(gauge == 8 || gauge == 10) << gauge;
  }
}

}  // namespace
}  // namespace tarn::test
