// The owning collection: order of items, index errors, change reports
// (whole collection or one item) and their folding in update brackets, and
// Assign through the items' own Assign.
#include "platform/portable/collection.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

// Item with one plain value. Writing Value directly sends no report, so a test can fill items
// without disturbing the record; Assign and Touch do report.
class TValueItem : public TCollectionItem {
 public:
  std::string ClassName() const override { return "TValueItem"; }
  void Assign(const TPersistent* Source) override {
    // A source of another class makes the cast null and goes on to the inherited Assign, which
    // raises the EConvertError checked further down.
    if (auto* source = dynamic_cast<const TValueItem*>(Source)) {
      Value = source->Value;
      // False reports this item alone, true the whole collection.
      Changed(false);
      return;
    }
    TCollectionItem::Assign(Source);
  }
  void Touch(bool AllItems) { Changed(AllItems); }
  int Value = 0;
};

// Has no Assign of its own and is unrelated to TValueItem, so the two cannot be assigned to each
// other.
class TOtherItem : public TCollectionItem {
 public:
  std::string ClassName() const override { return "TOtherItem"; }
};

// Records every change report: the item, or nullptr for the whole collection.
class TRecordingCollection : public TCollection {
 public:
  // The factory passed here creates the items for both Add and Insert. The static_casts in Add and
  // Item rely on each item being a TValueItem.
  TRecordingCollection() : TCollection(&NewCollectionItem<TValueItem>) {}
  TValueItem* Add() override { return static_cast<TValueItem*>(TCollection::Add()); }
  TValueItem* Item(int Index) const { return static_cast<TValueItem*>(Items(Index)); }
  std::vector<TCollectionItem*> Reports;

 protected:
  // Runs once for each report that gets through. Inside BeginUpdate and EndUpdate the base class
  // holds it back.
  void Update(TCollectionItem* Item) override { Reports.push_back(Item); }
};

// A collection holding the given values, with no reports recorded yet.
void Make(TRecordingCollection& c, const std::vector<int>& Values) {
  // Add reports before Value is set, and the reports are cleared at the end, so a test sees just
  // what its own calls cause.
  for (int v : Values) c.Add()->Value = v;
  c.Reports.clear();
}

std::vector<int> ValuesOf(const TRecordingCollection& c) {
  std::vector<int> values;
  for (int i = 0; i < c.Count(); ++i) values.push_back(c.Item(i)->Value);
  return values;
}

// Returns the message of the list error, or a fixed text that matches no expected message.
// Exceptions of other types pass through and fail the test.
std::string ListErrorOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const EListError& e) {
    return e.Message();
  }
  return "(no list error)";
}

// Exactly one report, with the null pointer that stands for the whole collection.
const std::vector<TCollectionItem*> kWhole = {nullptr};

TEST(Collection, AddAppendsOwnedItemsAndReportsTheWholeCollection) {
  TRecordingCollection c;
  TValueItem* first = c.Add();
  TValueItem* second = c.Add();
  EXPECT_EQ(c.Count(), 2);
  EXPECT_EQ(c.Items(0), first);
  EXPECT_EQ(c.Items(1), second);
  EXPECT_EQ(first->Collection(), &c);
  EXPECT_EQ(first->Index(), 0);
  EXPECT_EQ(second->Index(), 1);
  EXPECT_EQ(c.Reports, (std::vector<TCollectionItem*>{nullptr, nullptr}));
}

// Index may run from 0 to Count inclusive, and inserting at Count appends. The new item shows as 0
// because that is the initial Value.
TEST(Collection, InsertPlacesTheNewItem) {
  struct TCase {
    std::vector<int> Initial;
    int Index;
    std::vector<int> Expected;  // the new item is 0
  };
  const TCase cases[] = {
      {{}, 0, {0}},
      {{1, 2, 3}, 0, {0, 1, 2, 3}},
      {{1, 2, 3}, 1, {1, 0, 2, 3}},
      {{1, 2, 3}, 2, {1, 2, 0, 3}},
      {{1, 2, 3}, 3, {1, 2, 3, 0}},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Index);
    TRecordingCollection c;
    Make(c, k.Initial);
    TCollectionItem* item = c.Insert(k.Index);
    EXPECT_EQ(item->Index(), k.Index);
    EXPECT_EQ(ValuesOf(c), k.Expected);
    EXPECT_EQ(c.Reports, kWhole) << "one report per insert";
  }
}

TEST(Collection, DeleteRemovesTheItemAt) {
  struct TCase {
    int Index;
    std::vector<int> Expected;
  };
  const TCase cases[] = {{0, {2, 3}}, {1, {1, 3}}, {2, {1, 2}}};
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Index);
    TRecordingCollection c;
    Make(c, {1, 2, 3});
    c.Delete(k.Index);
    EXPECT_EQ(ValuesOf(c), k.Expected);
    EXPECT_EQ(c.Reports, kWhole);
    // Index follows the position: after Delete(0) the items valued 2 and 3 answer 0 and 1.
    for (int i = 0; i < c.Count(); ++i) EXPECT_EQ(c.Items(i)->Index(), i);
  }
}

TEST(Collection, BadIndexesRaiseTheListErrorAndChangeNothing) {
  struct TCase {
    const char* Name;
    std::function<void(TRecordingCollection&)> Action;
    const char* Message;
  };
  // With three items the valid indexes are 0 to 2, but Insert also takes 3, so its first bad index
  // is 4.
  const TCase cases[] = {
      {"Items(-1)", [](auto& c) { c.Items(-1); }, "List index out of bounds (-1)"},
      {"Items(Count)", [](auto& c) { c.Items(3); }, "List index out of bounds (3)"},
      {"Delete(-1)", [](auto& c) { c.Delete(-1); }, "List index out of bounds (-1)"},
      {"Delete(Count)", [](auto& c) { c.Delete(3); }, "List index out of bounds (3)"},
      {"Insert(-1)", [](auto& c) { c.Insert(-1); }, "List index out of bounds (-1)"},
      {"Insert(Count + 1)", [](auto& c) { c.Insert(4); }, "List index out of bounds (4)"},
      {"SetIndex(Count)", [](auto& c) { c.Item(0)->SetIndex(3); }, "List index out of bounds (3)"},
      {"SetIndex(-2)", [](auto& c) { c.Item(2)->SetIndex(-2); }, "List index out of bounds (-2)"},
      {"SetItems(5)",
       [](auto& c) {
         TValueItem v;
         c.SetItems(5, &v);
       },
       "List index out of bounds (5)"},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    TRecordingCollection c;
    Make(c, {1, 2, 3});
    EXPECT_EQ(ListErrorOf([&] { k.Action(c); }), k.Message);
    EXPECT_EQ(ValuesOf(c), (std::vector<int>{1, 2, 3}));
    // The index has to be checked before anything is moved or reported, or a failed call would
    // leave a trace here.
    EXPECT_TRUE(c.Reports.empty());
  }
}

TEST(Collection, SetIndexMovesAnItem) {
  struct TCase {
    int From;
    int To;
    std::vector<int> Expected;
  };
  // To is the index the item has after the move, not a gap in the old order. For 0 to 3, taking 1
  // out of {1, 2, 3, 4} leaves {2, 3, 4}, and putting it back at 3 gives {2, 3, 4, 1}.
  const TCase cases[] = {
      {0, 3, {2, 3, 4, 1}}, {3, 0, {4, 1, 2, 3}}, {1, 2, {1, 3, 2, 4}},
      {2, 1, {1, 3, 2, 4}}, {0, 1, {2, 1, 3, 4}},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(std::to_string(k.From) + " -> " + std::to_string(k.To));
    TRecordingCollection c;
    Make(c, {1, 2, 3, 4});
    // The pointer is kept because the move must place the same object, not a copy, at the new
    // index.
    TValueItem* moved = c.Item(k.From);
    moved->SetIndex(k.To);
    EXPECT_EQ(ValuesOf(c), k.Expected);
    EXPECT_EQ(moved->Index(), k.To);
    EXPECT_EQ(c.Reports, kWhole);
  }
  TRecordingCollection c;
  Make(c, {1, 2});
  c.Item(1)->SetIndex(1);  // already there
  EXPECT_TRUE(c.Reports.empty());
}

TEST(Collection, ClearReportsOnceAndOnlyWhenThereWasSomething) {
  TRecordingCollection c;
  c.Clear();
  EXPECT_TRUE(c.Reports.empty());
  Make(c, {1, 2, 3});
  c.Clear();
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(c.Reports, kWhole);
}

TEST(Collection, ItemChangesReportTheItemOrTheWholeCollection) {
  TRecordingCollection c;
  Make(c, {1, 2});
  c.Item(1)->Touch(false);
  c.Item(0)->Touch(true);
  // Touch(false) names the item, Touch(true) gives null, in the order of the calls.
  EXPECT_EQ(c.Reports, (std::vector<TCollectionItem*>{c.Items(1), nullptr}));

  TValueItem loose;  // in no collection: nobody to report to
  loose.Touch(false);
  EXPECT_EQ(loose.Index(), -1);
  EXPECT_EQ(loose.Collection(), nullptr);
}

TEST(Collection, UpdateBracketsFoldReportsIntoOneWholeReport) {
  TRecordingCollection c;
  Make(c, {1, 2, 3});
  // The brackets nest by counting. The values go from {1, 2, 3} to {1, 2, 3, 0} with Add, {1, 3,
  // 0} with Delete(1) and {0, 1, 3, 0} with Insert(0). The inner EndUpdate brings the count from 2
  // to 1 and stays silent; the outer one reaches 0 and sends the report. The single-item Touch is
  // folded into that whole report too.
  c.BeginUpdate();
  c.Add();
  c.Item(0)->Touch(false);
  c.BeginUpdate();
  c.Delete(1);
  c.Insert(0);
  c.EndUpdate();
  c.Item(1)->SetIndex(0);
  EXPECT_TRUE(c.Reports.empty());
  c.EndUpdate();
  EXPECT_EQ(c.Reports, kWhole);
  EXPECT_EQ(c.UpdateCount(), 0);
}

TEST(Collection, AssignCopiesThroughTheItems) {
  TRecordingCollection source;
  Make(source, {7, 8, 9});
  TRecordingCollection dest;
  Make(dest, {1, 2, 3, 4, 5});
  dest.Assign(&source);
  EXPECT_EQ(ValuesOf(dest), (std::vector<int>{7, 8, 9}));
  EXPECT_EQ(ValuesOf(source), (std::vector<int>{7, 8, 9}));
  EXPECT_NE(dest.Items(0), source.Items(0)) << "items are copies, not shared";
  // Each item's Assign calls Changed(false), yet one report arrives, so the copying has to run
  // inside an update bracket.
  EXPECT_EQ(dest.Reports, kWhole);

  // SetItems copies into the item already at that index: 9 from the source replaces 8, and the
  // item itself stays.
  dest.SetItems(1, source.Items(2));
  EXPECT_EQ(ValuesOf(dest), (std::vector<int>{7, 9, 9}));
}

TEST(Collection, AssignToItselfKeepsTheItems) {
  TRecordingCollection c;
  Make(c, {4, 5});
  // Clearing the destination before reading the source would lose the items here.
  c.Assign(&c);
  EXPECT_EQ(ValuesOf(c), (std::vector<int>{4, 5}));
}

TEST(Collection, AssignFromOtherClassesFails) {
  TRecordingCollection dest;
  Make(dest, {1});
  TValueItem notACollection;
  // The source's class is checked before the old items are dropped, so the value 1 survives.
  EXPECT_THROW(dest.Assign(&notACollection), EConvertError);
  EXPECT_EQ(ValuesOf(dest), (std::vector<int>{1}));

  // Items of another class cannot be assigned to this collection's items.
  TCollection others(&NewCollectionItem<TOtherItem>);
  // One item is needed, because the mismatch shows up only when an item is assigned to an item.
  others.Add();
  try {
    dest.Assign(&others);
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TOtherItem to a TValueItem");
  }
  // The exception leaves in the middle of the copying. If the update bracket stayed open, later
  // changes would never be reported.
  EXPECT_EQ(dest.UpdateCount(), 0);
}

}  // namespace
}  // namespace tarn
