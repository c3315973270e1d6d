// Assign copies every property from an object of the same class with one
// notification, and refuses any other class with the assign error.
#include <gtest/gtest.h>

#include <functional>

#include "platform/portable/exceptions.h"
#include "settings_fixtures.h"

namespace tarn::test {
namespace {

// Checks Assign by comparing snapshots of an object's properties taken before and after the call.
// Fill gives an object values that depend on a seed, and TChangeCounter counts the notifications
// the target sends. One template checks a copy between objects of the same class, another checks
// that a foreign class is refused without a trace, and the tests run them over tables of classes.
// Single tests add the bracket item, a descendant, a foreign collection, a nil source and an
// object assigned to itself. Counters are attached after filling, so that only Assign is counted.
template <class T>
void CheckAssignCopiesEverything() {
  T source;
  Fill(source, 1);
  // Taken before the first Assign, so it serves both as the expected result and as proof later
  // that the source was left alone.
  const TSnapshot wanted = Snapshot(source);
  const TSnapshot defaults = Snapshot(T{});
  // The filler must move every property, or a forgotten copy would go unseen.
  for (const auto& [key, value] : defaults) {
    // A key found only among the defaults has no filled value to compare with and is passed over.
    if (wanted.count(key)) {
      EXPECT_NE(wanted.at(key), value) << key << " is not filled";
    }
  }

  // -1 means the target keeps its defaults. With seed 2 it already holds other values, which
  // Assign has to replace.
  for (int destSeed : {-1, 2}) {
    SCOPED_TRACE(destSeed < 0 ? "into defaults" : "into other values");
    T dest;
    if (destSeed >= 0) Fill(dest, destSeed);
    TChangeCounter changes(dest);
    dest.Assign(&source);
    EXPECT_EQ(Snapshot(dest), wanted);
    // Many properties change, yet one report is expected, so the separate setters must not each
    // reach the handler.
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(Snapshot(source), wanted) << "the source changed";

    // Assigning equal values still reports once.
    dest.Assign(&source);
    // The counter runs on from the first Assign, so 2 means exactly one more report.
    EXPECT_EQ(changes.Count(), 2);
  }

  // Switches in mixed patterns land in their own fields.
  for (int sourceSeed : {2, 4, 6, 8, 10}) {
    SCOPED_TRACE(sourceSeed);
    T mixed;
    Fill(mixed, sourceSeed);
    T dest;
    // The target starts from different values, so a field that was skipped or took its neighbour's
    // value shows up. One seed could give two switches the same value by chance, which is why
    // several are tried.
    Fill(dest, 1);
    dest.Assign(&mixed);
    EXPECT_EQ(Snapshot(dest), Snapshot(mixed));
  }
}

// Hides the class under test behind a plain function, so that checks for different classes fit in
// one table. The name goes into the trace of a failure.
struct TAssignCase {
  const char* Name;
  std::function<void()> Check;
};

TEST(SettingsAssign, CopiesEveryPropertyWithOneNotification) {
  const TAssignCase cases[] = {
      {"TEditorCursors", CheckAssignCopiesEverything<TEditorCursors>},
      {"TEditorCaret", CheckAssignCopiesEverything<TEditorCaret>},
      {"TEditorMargin", CheckAssignCopiesEverything<TEditorMargin>},
      {"TEditorColor", CheckAssignCopiesEverything<TEditorColor>},
      {"TEditorMark", CheckAssignCopiesEverything<TEditorMark>},
      {"TEditorMarks", CheckAssignCopiesEverything<TEditorMarks>},
      {"TEditorColors", CheckAssignCopiesEverything<TEditorColors>},
      {"TEditorBracketCollection", CheckAssignCopiesEverything<TEditorBracketCollection>},
      {"TEditorViewInfo", CheckAssignCopiesEverything<TEditorViewInfo>},
      {"TEditorRuler", CheckAssignCopiesEverything<TEditorRuler>},
      {"TEditorLeftbar", CheckAssignCopiesEverything<TEditorLeftbar>},
  };
  for (const TAssignCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Check();
  }
}

// Neither item belongs to a collection, so there is no handler to count with and only the values
// are compared.
TEST(SettingsAssign, BracketItemCopiesColourAndBothStrings) {
  TEditorBracketItem source;
  Fill(source, 4);
  TEditorBracketItem dest;
  dest.Assign(&source);
  EXPECT_EQ(Snapshot(dest), Snapshot(source));
  // Guards the check above, which would also pass if Fill had left both items at their defaults.
  EXPECT_NE(Snapshot(dest), Snapshot(TEditorBracketItem{}));
}

// A descendant is assignable to its base class, as "is" tests allow.
TEST(SettingsAssign, AcceptsDescendantsOfTheClass) {
  class TMyRuler : public TEditorRuler {};
  TMyRuler source;
  Fill(source, 3);
  TEditorRuler dest;
  // The source's class is TMyRuler, so a test for exactly TEditorRuler would throw here and fail
  // the test.
  dest.Assign(&source);
  EXPECT_EQ(Snapshot(dest), Snapshot(source));
}

// Expects an Assign from Source to Dest to throw with the given message and to leave the target as
// it was. The target is the first template argument, while the message names the source first.
template <class Dest, class Source>
void CheckRefused(const std::string& Message) {
  Dest dest;
  // A filled target lets a partial copy or an early reset show up, which a target at its defaults
  // could hide.
  Fill(dest, 1);
  const TSnapshot before = Snapshot(dest);
  int changes = 0;
  // Not every class has an OnChange of its own. For one without it the counter stays at zero and
  // the last check says nothing.
  if constexpr (requires { dest.OnChange; }) dest.OnChange = [&](TObject*) { ++changes; };
  Source source;
  try {
    dest.Assign(&source);
    // Reached only if Assign returns normally. An exception of another type is not caught here and
    // fails the test by itself.
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), Message);
  }
  EXPECT_EQ(Snapshot(dest), before) << "a refused Assign changed the object";
  EXPECT_EQ(changes, 0);
}

TEST(SettingsAssign, OtherClassesAreRefusedWithTheAssignError) {
  // Pairs with similar names, such as TEditorMark and TEditorMarks, are tried in both directions,
  // so a message with source and target swapped would not match.
  const TAssignCase cases[] = {
      {"cursors from caret",
       [] {
         CheckRefused<TEditorCursors, TEditorCaret>(
             "Cannot assign a TEditorCaret to a TEditorCursors");
       }},
      {"caret from cursors",
       [] {
         CheckRefused<TEditorCaret, TEditorCursors>(
             "Cannot assign a TEditorCursors to a TEditorCaret");
       }},
      {"margin from ruler",
       [] {
         CheckRefused<TEditorMargin, TEditorRuler>(
             "Cannot assign a TEditorRuler to a TEditorMargin");
       }},
      {"color from colors",
       [] {
         CheckRefused<TEditorColor, TEditorColors>(
             "Cannot assign a TEditorColors to a TEditorColor");
       }},
      {"colors from color",
       [] {
         CheckRefused<TEditorColors, TEditorColor>(
             "Cannot assign a TEditorColor to a TEditorColors");
       }},
      {"mark from marks",
       [] {
         CheckRefused<TEditorMark, TEditorMarks>("Cannot assign a TEditorMarks to a TEditorMark");
       }},
      {"marks from mark",
       [] {
         CheckRefused<TEditorMarks, TEditorMark>("Cannot assign a TEditorMark to a TEditorMarks");
       }},
      {"view from colors",
       [] {
         CheckRefused<TEditorViewInfo, TEditorColors>(
             "Cannot assign a TEditorColors to a TEditorViewInfo");
       }},
      {"ruler from leftbar",
       [] {
         CheckRefused<TEditorRuler, TEditorLeftbar>(
             "Cannot assign a TEditorLeftbar to a TEditorRuler");
       }},
      {"leftbar from ruler",
       [] {
         CheckRefused<TEditorLeftbar, TEditorRuler>(
             "Cannot assign a TEditorRuler to a TEditorLeftbar");
       }},
      {"bracket item from color",
       [] {
         CheckRefused<TEditorBracketItem, TEditorColor>(
             "Cannot assign a TEditorColor to a TEditorBracketItem");
       }},
      {"brackets from view",
       [] {
         CheckRefused<TEditorBracketCollection, TEditorViewInfo>(
             "Cannot assign a TEditorViewInfo to a TEditorBracketCollection");
       }},
  };
  for (const TAssignCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Check();
  }
}

// Another kind of collection is refused before the brackets are cleared.
TEST(SettingsAssign, BracketsRefuseOtherCollectionsWithoutClearing) {
  class TOtherItem : public TCollectionItem {};
  // A plain TCollection is the base class of the bracket collection, so a check that accepted any
  // collection would let this one through. It holds one item so that there is something to copy.
  TCollection other(&NewCollectionItem<TOtherItem>);
  other.Add();
  TEditorBracketCollection brackets;
  Fill(brackets, 1);
  const TSnapshot before = Snapshot(brackets);
  TChangeCounter changes(brackets);
  EXPECT_THROW(brackets.Assign(&other), EConvertError);
  EXPECT_EQ(Snapshot(brackets), before);
  EXPECT_EQ(changes.Count(), 0);
}

// With no object to ask for a class name, the message says "nil" in its place.
TEST(SettingsAssign, NilSourceIsRefused) {
  TEditorMark mark;
  try {
    mark.Assign(nullptr);
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TEditorMark");
  }
}

// Assigning an object to itself leaves every value (and every bracket) in place.
TEST(SettingsAssign, SelfAssignKeepsEverything) {
  TEditorViewInfo view;
  Fill(view, 2);
  const TSnapshot before = Snapshot(view);
  // The brackets are the delicate part: clearing the target before reading the source would empty
  // both, as they are the same object.
  view.Assign(&view);
  EXPECT_EQ(Snapshot(view), before);
  // Assigned directly as well, so the collection's own handling is tried whatever the view does
  // with itself.
  view.Brackets().Assign(&view.Brackets());
  EXPECT_EQ(Snapshot(view), before);
}

}  // namespace
}  // namespace tarn::test
