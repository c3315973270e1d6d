// The bracket collection: at most fourteen items, its own change callback,
// and the group colour operations.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/portable/exceptions.h"
#include "settings_fixtures.h"

namespace tarn::test {
namespace {

// Checks the limit of fourteen brackets and the reports a bracket collection sends to its
// OnChange. The tests fill a collection, attach a counter or a handler, act on it, and then
// compare snapshots, the number of reports and the message of any exception. Sources with fifteen
// items are built through the base class, which lets a copy run into the limit halfway. Several
// tests also check that UpdateCount is back at zero after such a failure, since an update left
// open would hold back later reports.
const char* const kFullMessage = "TEditorBracketCollection\r\nYou can not add item over 14";

// Adds an item the way the plain collection would, past the bracket limit,
// to build a source that holds more than a bracket collection accepts.
TEditorBracketItem* AddPastTheLimit(TEditorBracketCollection& Brackets) {
  // The qualified call goes past the bracket collection's own Add and its limit. The cast relies
  // on this collection creating TEditorBracketItem objects whichever Add is called.
  return static_cast<TEditorBracketItem*>(Brackets.TCollection::Add());
}

// Appends to what is already there and seeds each item with its index, so items differ and a wrong
// order shows. It uses the collection's own Add, so a bracket collection takes fourteen at most.
template <class Collection>
void FillItems(Collection& c, int Count) {
  for (int i = 0; i < Count; ++i) Fill(*c.Add(), i);
}

// Returns text even when nothing was thrown, so a missing exception shows up as a readable
// mismatch in the comparison.
std::string MessageOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(no exception)";
}

TEST(SettingsBrackets, FourteenItemsFitAndAFifteenthIsRefused) {
  struct TCase {
    const char* Name;
    std::function<void(TEditorBracketCollection&)> AddOne;
  };
  // Each way of adding is used both to fill the collection and to try the fifteenth item, so a
  // limit kept in only one of them would be noticed.
  const TCase cases[] = {
      {"Add", [](TEditorBracketCollection& b) { b.Add(); }},
      {"Insert at the front", [](TEditorBracketCollection& b) { b.Insert(0); }},
      {"Insert at the end", [](TEditorBracketCollection& b) { b.Insert(b.Count()); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditorBracketCollection brackets;
    for (int i = 0; i < 14; ++i) c.AddOne(brackets);
    ASSERT_EQ(brackets.Count(), 14);
    const TSnapshot full = Snapshot(brackets);
    TChangeCounter changes(brackets);
    EXPECT_EQ(MessageOf([&] { c.AddOne(brackets); }), kFullMessage);
    EXPECT_EQ(Snapshot(brackets), full);
    EXPECT_EQ(changes.Count(), 0) << "a refused add reported a change";
    // Room again after a delete.
    brackets.Delete(3);
    c.AddOne(brackets);
    // The limit counts the items present, not the adds made: 14 - 1 + 1 = 14.
    EXPECT_EQ(brackets.Count(), 14);
  }
}

TEST(SettingsBrackets, AssigningFifteenItemsCopiesFourteenThenRaises) {
  TEditorBracketCollection source;
  FillItems(source, 14);
  Fill(*AddPastTheLimit(source), 14);
  TEditorBracketCollection dest;
  // These two must be gone after the copy. Fourteen items are expected below, and they are
  // compared with the source from index 0.
  FillItems(dest, 2);
  TChangeCounter changes(dest);
  EXPECT_EQ(MessageOf([&] { dest.Assign(&source); }), kFullMessage);
  ASSERT_EQ(dest.Count(), 14);
  for (int i = 0; i < 14; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Snapshot(*dest.Items(i)), Snapshot(*source.Items(i)));
  }
  // The copy was broken off, but the target did change, so its listeners hear of it once.
  EXPECT_EQ(changes.Count(), 1);
  EXPECT_EQ(dest.UpdateCount(), 0);
}

// A view copying fifteen brackets stops after the fourteenth: its update
// bracket is closed, it reports once, and what follows the brackets in the
// copy keeps its old values.
TEST(SettingsBrackets, ViewAssignStopsAtTooManyBrackets) {
  TEditorViewInfo source;
  // Gives the colours and the commenter values other than the defaults, so the last two checks can
  // tell a copied value from an untouched one.
  Fill(source, 1);
  while (source.Brackets().Count() < 15) AddPastTheLimit(source.Brackets());
  // Left at its defaults, so a fresh TEditorColors and an empty commenter stand for its old
  // values.
  TEditorViewInfo dest;
  TChangeCounter changes(dest);
  EXPECT_EQ(MessageOf([&] { dest.Assign(&source); }), kFullMessage);
  EXPECT_EQ(dest.Brackets().Count(), 14);
  EXPECT_EQ(changes.Count(), 1);
  EXPECT_EQ(dest.UpdateCount(), 0);
  EXPECT_EQ(Snapshot(dest.Colors()), Snapshot(TEditorColors{}));
  EXPECT_EQ(dest.Commenter(), "");
}

// When the view's own handler fails while the bracket error unwinds the
// copy, the caller still sees the bracket error.
TEST(SettingsBrackets, BracketErrorOutlivesAFailingHandler) {
  TEditorViewInfo source;
  while (source.Brackets().Count() < 15) AddPastTheLimit(source.Brackets());
  TEditorViewInfo dest;
  int calls = 0;
  // This runs while the bracket error is already on its way out. A second exception escaping at
  // that point would end the program or replace the first one.
  dest.OnChange = [&](TObject*) {
    ++calls;
    throw std::runtime_error("handler failed");
  };
  EXPECT_EQ(MessageOf([&] { dest.Assign(&source); }), kFullMessage);
  EXPECT_EQ(calls, 1);
  // The update has to be closed even though the handler threw.
  EXPECT_EQ(dest.UpdateCount(), 0);
}

TEST(SettingsBrackets, ChangesAreReportedWithTheCollectionAsSender) {
  TEditorBracketCollection brackets;
  TChangeCounter changes(brackets);
  TEditorBracketItem* item = brackets.Add();
  EXPECT_EQ(changes.Count(), 1);
  item->SetLeftBracket("<!--");
  item->SetRightBracket("-->");
  item->ItemColor().SetColor(clGray);
  // One report from Add and one from each of the three setters: 1 + 3 = 4.
  EXPECT_EQ(changes.Count(), 4);
  item->SetLeftBracket("<!--");        // same text
  item->ItemColor().SetColor(clGray);  // same colour
  // A setter given the value it already holds stays quiet, unlike Assign, which reports even when
  // nothing differs.
  EXPECT_EQ(changes.Count(), 4);

  brackets.BeginUpdate();
  item->SetLeftBracket("[");
  brackets.Add();
  // This is the item that the pointer above refers to, so the pointer must not be used from here
  // on.
  brackets.Delete(0);
  EXPECT_EQ(changes.Count(), 4);
  brackets.EndUpdate();
  // The three changes made during the update are merged into one report: 4 + 1 = 5.
  EXPECT_EQ(changes.Count(), 5);
}

// An item's Assign reports once, after both strings and the colour are in.
TEST(SettingsBrackets, ItemAssignReportsOnceWithEverythingCopied) {
  TEditorBracketCollection brackets;
  FillItems(brackets, 2);
  TEditorBracketItem source;
  Fill(source, 7);
  std::vector<TSnapshot> seen;
  // The snapshot is taken inside the handler, so it records what a listener sees at that moment. A
  // report sent too early would show a half-copied item.
  brackets.OnChange = [&](TObject*) { seen.push_back(Snapshot(*brackets.Items(1))); };
  brackets.Items(1)->Assign(&source);
  // ASSERT, because the next line reads the first element.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], Snapshot(source));
}

// An item reports through its collection. Without one the setters must still store their values
// and cope with having nobody to tell.
TEST(SettingsBrackets, ItemWithoutACollectionChangesQuietly) {
  TEditorBracketItem item;
  item.SetLeftBracket("(");
  item.ItemColor().SetBkColor(clRed);
  EXPECT_EQ(item.LeftBracket(), "(");
  EXPECT_EQ(item.ItemColor().BkColor(), clRed);
  EXPECT_EQ(item.Collection(), nullptr);
}

// Pairs a group operation with the test that tells whether an item's colour took the new value.
struct TGroupCase {
  const char* Name;
  std::function<void(TEditorBracketCollection&)> Apply;
  std::function<bool(const TEditorColor&)> Applied;
};

TEST(SettingsBrackets, GroupOperationsSetEveryItemWithOneReport) {
  const TFontStyles styles{fsUnderline};
  const TGroupCase cases[] = {
      {"SetAllBkColor", [](auto& b) { b.SetAllBkColor(clTeal); },
       [](const TEditorColor& c) { return c.BkColor() == clTeal; }},
      {"SetAllColor", [](auto& b) { b.SetAllColor(clTeal); },
       [](const TEditorColor& c) { return c.Color() == clTeal; }},
      {"SetAllStyle", [&](auto& b) { b.SetAllStyle(styles); },
       [&](const TEditorColor& c) { return c.Style() == styles; }},
  };
  for (const TGroupCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditorBracketCollection brackets;
    FillItems(brackets, 4);
    // Kept to show that the operations change colours and leave the left bracket strings alone.
    std::vector<std::string> lefts;
    for (int i = 0; i < brackets.Count(); ++i) lefts.push_back(brackets.Items(i)->LeftBracket());
    TChangeCounter changes(brackets);
    c.Apply(brackets);
    // Four items change, but the whole operation counts as one change.
    EXPECT_EQ(changes.Count(), 1);
    for (int i = 0; i < brackets.Count(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(c.Applied(brackets.Items(i)->ItemColor()));
      EXPECT_EQ(brackets.Items(i)->LeftBracket(), lefts[i]);
    }
  }
}

}  // namespace
}  // namespace tarn::test
