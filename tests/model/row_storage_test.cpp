// Row storage: the attribute word's fields and the three parallel lists of
// TPointerStringList.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "editor/model/pointer_string_list.h"
#include "editor/model/row_attribute.h"
#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

// ---- the attribute word ----

// Each setter, applied to words that already hold other values, changes
// only its own field.
struct TFieldCase {
  const char* name;
  std::function<uint32_t(uint32_t)> set;
  uint32_t mask;  // the bits the setter may touch
  // The expected readings of the three fields. Each one is compared only when its flag below is
  // true; otherwise it is a filler, so the ekLineBreak in the bracket and resume cases claims
  // nothing about the word.
  TEndKind endKind;
  int bracket;
  int resume;
  bool setsEndKind, setsBracket, setsResume;
};

TEST(RowAttribute, EachFieldSetterLeavesTheOthersAlone) {
  using namespace row_attribute;
  // All bits clear, all bits set and mixtures, so that a setter which fails to clear its old
  // field, or spills into a neighbour, shows up. In 0x0000170D the low nibble is 13, the bracket
  // nibble 0 and the resume byte 23. 0xABCD5A21 also uses the upper sixteen bits, which belong to
  // none of the three fields.
  const std::vector<uint32_t> starts = {0x00000000u, 0xFFFFFFFFu, 0x0000170Du, 0xABCD5A21u,
                                        WithResumeKind(WithBracketState(ekWrapped, 7), 23)};
  // The bracket cases take both ends of the range: 13 is stored as 15, the largest value four bits
  // can hold, and -2 is stored as 0. The resume kind has a whole byte, hence 0 and 255.
  const std::vector<TFieldCase> cases = {
      {"EndKindWrapped", [](uint32_t w) { return WithEndKind(w, ekWrapped); }, 0xF, ekWrapped, 0, 0,
       true, false, false},
      {"EndKindEndOfText", [](uint32_t w) { return WithEndKind(w, ekEndOfText); }, 0xF, ekEndOfText,
       0, 0, true, false, false},
      {"EndKindNone", [](uint32_t w) { return WithEndKind(w, ekNone); }, 0xF, ekNone, 0, 0, true,
       false, false},
      {"Bracket13", [](uint32_t w) { return WithBracketState(w, 13); }, 0xF0, ekLineBreak, 13, 0,
       false, true, false},
      {"BracketMinus2", [](uint32_t w) { return WithBracketState(w, -2); }, 0xF0, ekLineBreak, -2,
       0, false, true, false},
      {"BracketMinus1", [](uint32_t w) { return WithBracketState(w, -1); }, 0xF0, ekLineBreak, -1,
       0, false, true, false},
      {"Resume23", [](uint32_t w) { return WithResumeKind(w, 23); }, 0xFF00, ekLineBreak, 0, 23,
       false, false, true},
      {"Resume255", [](uint32_t w) { return WithResumeKind(w, 255); }, 0xFF00, ekLineBreak, 0, 255,
       false, false, true},
      {"Resume0", [](uint32_t w) { return WithResumeKind(w, 0); }, 0xFF00, ekLineBreak, 0, 0, false,
       false, true},
  };
  for (const TFieldCase& c : cases) {
    for (uint32_t start : starts) {
      uint32_t w = c.set(start);
      SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(start));
      // Bits outside the mask must survive, the upper sixteen included; the three field readers
      // below would not notice a change up there.
      EXPECT_EQ(w & ~c.mask, start & ~c.mask);
      // A field that the case does not set must still read as it did in the start word.
      EXPECT_EQ(EndKind(w), c.setsEndKind ? c.endKind : EndKind(start));
      EXPECT_EQ(BracketState(w), c.setsBracket ? c.bracket : BracketState(start));
      EXPECT_EQ(ResumeKind(w), c.setsResume ? c.resume : ResumeKind(start));
    }
  }
}

TEST(RowAttribute, BracketStateIsStoredAsValuePlusTwo) {
  using namespace row_attribute;
  // 13 + 2 = 15, shifted up by four bits, is 0xF0; -1 + 2 = 1 gives 0x10. A zero word therefore
  // reads back as bracket state -2, not 0, which is also what a freshly added row reports.
  EXPECT_EQ(WithBracketState(0, 13), 0xF0u);
  EXPECT_EQ(WithBracketState(0, -1), 0x10u);
  EXPECT_EQ(BracketState(0), -2);
  EXPECT_EQ(WithResumeKind(0, 23), 23u << 8);
  EXPECT_EQ(WithEndKind(0, ekEndOfText), 2u);
}

// ---- TPointerStringList ----

struct TRowState {
  std::string text;
  uint32_t attribute;
  void* data;
  // Compares data by address, so two rows are equal only if they point at the same object.
  bool operator==(const TRowState&) const = default;
};

// Takes a snapshot of all three parallel lists, so that one comparison shows both a wrong row
// order and a text that has lost its own attribute or data.
std::vector<TRowState> Rows(const TPointerStringList& list) {
  std::vector<TRowState> out;
  for (int i = 0; i < list.Count(); ++i)
    out.push_back({list.Strings(i), list.Attribute(i), list.RowData(i)});
  return out;
}

TEST(PointerStringList, NewRowsReadZeroFieldsAndNilData) {
  TPointerStringList list;
  list.Add("a");
  list.Insert(0, "b");
  list.SetText("c\r\nd");
  list.Insert(1, "e");
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list.EndKind(i), ekLineBreak);
    // Follows from the zero word: the stored nibble 0 stands for -2.
    EXPECT_EQ(list.BracketState(i), -2);
    EXPECT_EQ(list.ResumeKind(i), 0);
    EXPECT_EQ(list.RowData(i), nullptr);
    EXPECT_EQ(list.Attribute(i), 0u);
  }
}

TEST(PointerStringList, AccessorsChangeOneFieldOfOneRow) {
  TPointerStringList list;
  for (const char* s : {"a", "b", "c"}) list.Add(s);
  // The fields are set from the highest bits down to the lowest, so each later setter has to keep
  // what is already there.
  list.SetResumeKind(1, 23);
  list.SetBracketState(1, 5);
  list.SetEndKind(1, ekWrapped);
  EXPECT_EQ(list.ResumeKind(1), 23);
  EXPECT_EQ(list.BracketState(1), 5);
  EXPECT_EQ(list.EndKind(1), ekWrapped);
  list.SetBracketState(1, 13);
  // 13 replaces the earlier 5 instead of being merged with it: 0x1700 for the resume kind, 0xF0
  // for the bracket and 1 for ekWrapped make 0x17F1.
  EXPECT_EQ(list.Attribute(1), (23u << 8) | 0xF0u | 1u);
  list.SetAttribute(2, 0x1234);
  EXPECT_EQ(list.Attribute(2), 0x1234u);
  EXPECT_EQ(list.Attribute(0), 0u);
}

TEST(PointerStringList, RowsMoveWithTheirDataAndAttribute) {
  // Never read or written; only their distinct addresses matter, as tags that show which row the
  // data went with.
  int x, y, z;
  TPointerStringList list;
  for (const char* s : {"x", "y", "z"}) list.Add(s);
  list.SetRowData(0, &x);
  list.SetRowData(1, &y);
  list.SetRowData(2, &z);
  list.SetAttribute(0, 1);
  list.SetAttribute(1, 2);
  list.SetAttribute(2, 3);

  // Lands in the middle, so y and z must shift in all three lists while the new row gets zero and
  // nil, not the values that stood at index 1.
  list.Insert(1, "new");
  EXPECT_EQ(Rows(list), (std::vector<TRowState>{
                            {"x", 1, &x}, {"new", 0, nullptr}, {"y", 2, &y}, {"z", 3, &z}}));
  list.Delete(0);
  EXPECT_EQ(Rows(list), (std::vector<TRowState>{{"new", 0, nullptr}, {"y", 2, &y}, {"z", 3, &z}}));
  // Put replaces the text only.
  list.SetStrings(1, "Y");
  EXPECT_EQ(Rows(list), (std::vector<TRowState>{{"new", 0, nullptr}, {"Y", 2, &y}, {"z", 3, &z}}));
  // A row added after Clear must not pick up the attribute 1 or the pointer that an earlier row 0
  // had.
  list.Clear();
  list.Add("again");
  EXPECT_EQ(Rows(list), (std::vector<TRowState>{{"again", 0, nullptr}}));
}

TEST(PointerStringList, SortingMovesTheParallelItemsAlong) {
  int a, b;
  TPointerStringList list;
  list.Add("b");
  list.Add("a");
  // The rows get different items before the sort. Had only the texts been swapped, "a" would now
  // show 7 and &b.
  list.SetRowData(0, &b);
  list.SetAttribute(0, 7);
  list.SetRowData(1, &a);
  list.SetSorted(true);
  EXPECT_EQ(Rows(list), (std::vector<TRowState>{{"a", 0, &a}, {"b", 7, &b}}));
}

TEST(PointerStringList, NotifiedListsAreAlreadyAligned) {
  TPointerStringList list;
  list.Add("a");
  std::vector<int> attributeCounts;
  list.OnChange = [&](TObject*) {
    // Reading the last row's attribute must be possible in the handler.
    attributeCounts.push_back(list.Count() ? static_cast<int>(list.Attribute(list.Count() - 1))
                                           : -1);
  };
  list.SetAttribute(0, 9);
  list.Add("b");
  list.Delete(1);
  // Two entries for three calls: SetAttribute does not fire OnChange. Add reports the new last
  // row, whose attribute is already 0, and Delete reports "a" with its 9. A list notified before
  // its attributes were in step would give other numbers or raise the index error.
  EXPECT_EQ(attributeCounts, (std::vector<int>{0, 9}));
}

TEST(PointerStringList, RangeOperationsCopyAllThreeItemsAndNotifyOnce) {
  int d;
  TEditorStringList scratch;
  scratch.AddRow("p", ekWrapped);
  scratch.AddRow("q", ekLineBreak);
  scratch.SetRowData(0, &d);
  scratch.SetBracketState(1, 4);

  TPointerStringList list;
  for (const char* s : {"a", "b", "c", "d"}) list.Add(s);
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };

  // The arguments are first row, number of rows and source. Rows 1 and 2 give way to p and q, so a
  // b c d becomes a p q d.
  list.ReplaceRowRange(1, 2, scratch);  // same size
  // Bracket state 4 is stored as 6, so the word is 0x60 with ekLineBreak in the low bits.
  const uint32_t q = row_attribute::WithBracketState(ekLineBreak, 4);
  EXPECT_EQ(Rows(list),
            (std::vector<TRowState>{
                {"a", 0, nullptr}, {"p", ekWrapped, &d}, {"q", q, nullptr}, {"d", 0, nullptr}}));
  list.ReplaceRowRange(0, 1, scratch);  // grows
  EXPECT_EQ(list.Count(), 5);
  EXPECT_EQ(list.Strings(0), "p");
  EXPECT_EQ(list.Strings(1), "q");
  EXPECT_EQ(list.Strings(2), "p");
  list.ReplaceRowRange(1, 4, scratch);  // shrinks, to the end
  EXPECT_EQ(Rows(list), (std::vector<TRowState>{
                            {"p", ekWrapped, &d}, {"p", ekWrapped, &d}, {"q", q, nullptr}}));
  list.InsertRowRange(3, scratch);  // append
  list.InsertRowRange(0, scratch);
  EXPECT_EQ(list.Count(), 7);
  // The two inserts made p q p p q p q; taking five rows from index 1 leaves the first p and the
  // last q.
  list.DeleteRowRange(1, 5);
  EXPECT_EQ(Rows(list), (std::vector<TRowState>{{"p", ekWrapped, &d}, {"q", q, nullptr}}));
  // The source is the list being changed, so its rows must be read as they were before the insert:
  // p q becomes p p q q.
  list.InsertRowRange(1, list);  // from itself
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Strings(1), "p");
  EXPECT_EQ(list.Strings(2), "q");
  // One change for each of the seven range calls, however many rows it moved.
  EXPECT_EQ(changes, 7);
}

TEST(PointerStringList, RangeErrorsLeaveTheListUnchanged) {
  TEditorStringList scratch;
  scratch.Add("s");
  TPointerStringList list;
  for (const char* s : {"a", "b"}) list.Add(s);
  int changings = 0;
  // Hooked up after the rows are added, so it counts only what the failing calls do.
  list.OnChanging = [&](TObject*) { ++changings; };
  EXPECT_THROW(list.DeleteRowRange(1, 2), EListError);
  EXPECT_THROW(list.DeleteRowRange(2, 1), EListError);
  EXPECT_THROW(list.ReplaceRowRange(1, 2, scratch), EListError);
  // A negative first row is an error even when no rows are to be replaced.
  EXPECT_THROW(list.ReplaceRowRange(-1, 0, scratch), EListError);
  // Row 2, one past the last, would still be a valid place to append; 3 is not.
  EXPECT_THROW(list.InsertRowRange(3, scratch), EListError);
  // The range is checked before OnChanging fires, so a handler never hears of an edit that does
  // not happen.
  EXPECT_EQ(changings, 0);
  EXPECT_EQ(list.Count(), 2);
}

// A million rows, edited in large ranges, must not take quadratic time;
// the check is on what the list holds afterwards, the time is the runner's.
TEST(PointerStringList, LargeRangeEditsOfAMillionRows) {
  TPointerStringList list;
  const int n = 1000000;
  for (int i = 0; i < n; ++i) list.AddRow(std::to_string(i), ekLineBreak);
  TEditorStringList block;
  for (int i = 0; i < 300000; ++i) block.AddRow("x", ekWrapped);
  list.InsertRowRange(10, block);
  list.DeleteRowRange(500000, 400000);
  // Five rows go and 300000 come in, so old row 5 ends up at index 300000, directly after the
  // block's last wrapped row. The total is 1199995.
  list.ReplaceRowRange(0, 5, block);
  ASSERT_EQ(list.Count(), n + 300000 - 400000 - 5 + 300000);
  EXPECT_EQ(list.Strings(300000), "5");
  EXPECT_EQ(list.EndKind(300000), ekLineBreak);
  EXPECT_EQ(list.EndKind(299999), ekWrapped);
  EXPECT_EQ(list.Strings(list.Count() - 1), std::to_string(n - 1));
}

TEST(PointerStringList, AccessorsOutsideTheListRaiseTheIndexError) {
  TPointerStringList list;
  list.Add("a");
  // With one row only index 0 is valid; the calls try -1, Count and beyond. Setters are included
  // because they must fail before they write, which the last check confirms for row 0.
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"Attribute", [&] { list.Attribute(1); }},
      {"SetAttribute", [&] { list.SetAttribute(-1, 0); }},
      {"EndKind", [&] { list.EndKind(1); }},
      {"SetEndKind", [&] { list.SetEndKind(1, ekWrapped); }},
      {"BracketState", [&] { list.BracketState(2); }},
      {"SetBracketState", [&] { list.SetBracketState(1, 0); }},
      {"ResumeKind", [&] { list.ResumeKind(-1); }},
      {"SetResumeKind", [&] { list.SetResumeKind(1, 3); }},
      {"RowData", [&] { list.RowData(1); }},
      {"SetRowData", [&] { list.SetRowData(1, nullptr); }},
  };
  for (const auto& [name, call] : calls) EXPECT_THROW(call(), EListError) << name;
  EXPECT_EQ(list.Attribute(0), 0u);
}

}  // namespace
}  // namespace tarn
