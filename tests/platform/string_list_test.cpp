// The class library's string lists: sorting and duplicates, Text, change
// notification with update brackets, Assign, index errors.
#include "platform/portable/string_list.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/list_index_errors.h"

namespace tarn {
namespace {

std::vector<std::string> Items(const TStrings& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list.Strings(i));
  return out;
}

// Counts the notifications a list sends.
struct TNotifyCounter {
  int changes = 0;
  int changings = 0;
  // The handlers keep a pointer to this counter, so it must stay in place as long as the list can
  // notify. Changes made before Attach are not counted.
  void Attach(TStringList& list) {
    list.OnChange = [this](TObject*) { ++changes; };
    list.OnChanging = [this](TObject*) { ++changings; };
  }
};

// ---- Text ----

struct TTextCase {
  // The name becomes part of the test name, so it may hold letters and digits but no spaces and
  // must be unique in the table. Text is a std::string so that it can carry a NUL byte.
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class StringListTextTest : public testing::TestWithParam<TTextCase> {};

TEST_P(StringListTextTest, SetTextSplitsAtEveryBreakShape) {
  TStringList list;
  // Shows that SetText replaces the old lines instead of adding to them.
  list.Add("old");
  list.SetText(GetParam().text);
  EXPECT_EQ(Items(list), GetParam().lines);
}

// CR LF counts as one break, and a CR or LF on its own as one each, so LF CR makes two breaks with
// an empty line between. A break ends a line and does not start another: "a\nb\n" has two lines,
// and a lone break has one empty line. The NUL row gives its length, 6, because a plain literal
// would be cut at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Shapes, StringListTextTest,
    testing::Values(
        TTextCase{"Empty", "", {}}, TTextCase{"NoBreak", "abc", {"abc"}},
        TTextCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
        TTextCase{"LastLineWithoutBreak", "a\r\nb", {"a", "b"}},
        TTextCase{"Cr", "a\rb\r", {"a", "b"}}, TTextCase{"Lf", "a\nb\n", {"a", "b"}},
        TTextCase{"LfCrIsTwoBreaks", "a\n\rb", {"a", "", "b"}},
        TTextCase{"OnlyABreak", "\r\n", {""}}, TTextCase{"BlankLines", "\r\n\r\n\n", {"", "", ""}},
        TTextCase{"MixedShapes", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        TTextCase{"DoubleByteBytesUntouched", "\x82\xa0\x0d\x0a\x95\x5c", {"\x82\xa0", "\x95\x5c"}},
        TTextCase{"NulKept", std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}}),
    [](const testing::TestParamInfo<TTextCase>& info) { return info.param.name; });

TEST(StringListText, GetterPutsCrLfAfterEveryLine) {
  TStringList list;
  EXPECT_EQ(list.Text(), "");
  list.Add("a");
  list.Add("");
  list.Add("\x82\xa0");
  // The empty string adds a bare CR LF, and the last line gets its break too. SetText splits this
  // text back into the same three lines.
  EXPECT_EQ(list.Text(), "a\r\n\r\n\x82\xa0\r\n");
}

TEST(StringListText, SettingTextFiresOneChange) {
  TStringList list;
  list.Add("x");
  TNotifyCounter counter;
  counter.Attach(list);
  // The old line is dropped and three are added, yet one pair of notifications is sent, as if
  // inside an update bracket.
  list.SetText("a\r\nb\r\nc");
  EXPECT_EQ(counter.changes, 1);
  EXPECT_EQ(counter.changings, 1);
}

// ---- sorting and duplicates ----

TEST(StringListSorted, AddKeepsOrderIgnoringLetterCase) {
  TStringList list;
  list.SetSorted(true);
  // In plain byte order Bravo and Charlie would come before alpha, as capitals have lower codes.
  for (const char* s : {"delta", "Bravo", "alpha", "Charlie"}) list.Add(s);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"alpha", "Bravo", "Charlie", "delta"}));
  int index = -1;
  EXPECT_TRUE(list.Find("CHARLIE", index));
  EXPECT_EQ(index, 2);
  EXPECT_FALSE(list.Find("beta", index));
  // Find sets the index even when it returns false: beta belongs between alpha and Bravo. IndexOf
  // gives -1 in that case.
  EXPECT_EQ(index, 1);  // where it would go
  EXPECT_EQ(list.IndexOf("ALPHA"), 0);
  EXPECT_EQ(list.IndexOf("echo"), -1);
}

TEST(StringListSorted, SwitchingSortingOnSortsTheList) {
  TStringList list;
  for (const char* s : {"c", "a", "b"}) list.Add(s);
  TNotifyCounter counter;
  counter.Attach(list);
  list.SetSorted(true);
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(counter.changes, 1);
}

struct TDuplicatesCase {
  const char* name;
  TDuplicates rule;
  int count;  // items after adding "b" to {"a", "b", "c"}
  bool throws;
  int addResult;  // index Add returns (when it does not throw)
};

class StringListDuplicatesTest : public testing::TestWithParam<TDuplicatesCase> {};

TEST_P(StringListDuplicatesTest, RuleDecidesWhatAddingAnEqualStringDoes) {
  const TDuplicatesCase& c = GetParam();
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(c.rule);
  for (const char* s : {"c", "a", "b"}) list.Add(s);
  if (c.throws) {
    try {
      // "B" equals the stored "b", since the sorted list compares without letter case.
      list.Add("B");
      FAIL() << "no error";
    } catch (const EListError& e) {
      EXPECT_EQ(e.Message(), "String list does not allow duplicates");
    }
  } else {
    // Both rules that do not throw return 1. With dupIgnore it is the index of the "b" already
    // there and the count stays 3; with dupAccept the new string goes in at 1 and the count
    // becomes 4.
    EXPECT_EQ(list.Add("B"), c.addResult);
  }
  EXPECT_EQ(list.Count(), c.count);
}

INSTANTIATE_TEST_SUITE_P(Rules, StringListDuplicatesTest,
                         testing::Values(TDuplicatesCase{"Ignore", dupIgnore, 3, false, 1},
                                         TDuplicatesCase{"Accept", dupAccept, 4, false, 1},
                                         TDuplicatesCase{"Error", dupError, 3, true, 0}),
                         [](const testing::TestParamInfo<TDuplicatesCase>& info) {
                           return info.param.name;
                         });

TEST(StringListSorted, FindGivesTheFirstOfAcceptedDuplicates) {
  TStringList list;
  list.SetSorted(true);
  list.SetDuplicates(dupAccept);
  for (const char* s : {"b", "a", "B", "c", "b"}) list.Add(s);
  int index = -1;
  ASSERT_TRUE(list.Find("b", index));
  // The order is a, three strings equal to b, then c. A binary search could stop at 2 in the
  // middle of the equal run, so Find has to go back to its first entry.
  EXPECT_EQ(index, 1);
  EXPECT_EQ(list.Count(), 5);
}

TEST(StringListSorted, InsertAndPutAreRefused) {
  TStringList list;
  list.SetSorted(true);
  list.Add("a");
  // A sorted list chooses positions itself. The refusal does not depend on the value:
  // SetStrings(0, "b") would leave a list of one string in order and is still refused.
  EXPECT_THROW(list.Insert(0, "b"), EListError);
  EXPECT_THROW(list.SetStrings(0, "b"), EListError);
  EXPECT_EQ(Items(list), std::vector<std::string>{"a"});
}

// Case folding must not reach a trail byte: 83 41 (katakana A) and 83 61
// (katakana TSU) differ only by a byte that looks like "A" / "a".
TEST(StringListSorted, CaseFoldingLeavesDoubleByteCharactersAlone) {
  EXPECT_NE(AnsiCompareText("\x83\x41", "\x83\x61"), 0);
  EXPECT_EQ(AnsiCompareText("abc\x83\x41", "ABC\x83\x41"), 0);
  EXPECT_LT(AnsiCompareText("ab", "abc"), 0);
  EXPECT_GT(AnsiCompareText("b", "A"), 0);
  TStringList list;
  list.SetSorted(true);
  list.Add("\x83\x41");
  list.Add("\x83\x61");
  EXPECT_EQ(list.Count(), 2);
  // Each character must be found at its own entry. Folding the trail byte would make the two
  // equal, and one lookup would return the other's string.
  for (const char* s : {"\x83\x41", "\x83\x61"}) {
    ASSERT_GE(list.IndexOf(s), 0);
    EXPECT_EQ(list.Strings(list.IndexOf(s)), s);
  }
}

TEST(StringListUnsorted, IndexOfIgnoresLetterCaseAndFindsTheFirst) {
  TStringList list;
  for (const char* s : {"x", "Word", "word"}) list.Add(s);
  // Without sorting the search goes by list order, so Word at 1 is found before word at 2.
  EXPECT_EQ(list.IndexOf("WORD"), 1);
  EXPECT_EQ(list.IndexOf("y"), -1);
}

// ---- change notification ----

TEST(StringListNotify, EachChangeOutsideABracketNotifiesOnce) {
  TStringList list;
  TNotifyCounter counter;
  counter.Attach(list);
  // The list goes through {a}, {b, a}, {b, c}, {c} and {}, with one OnChanging and one OnChange
  // for each of the five calls.
  list.Add("a");
  list.Insert(0, "b");
  list.SetStrings(1, "c");
  list.Delete(0);
  list.Clear();
  EXPECT_EQ(counter.changes, 5);
  EXPECT_EQ(counter.changings, 5);
  list.Clear();  // nothing left to clear: no change
  EXPECT_EQ(counter.changes, 5);
}

TEST(StringListNotify, NestedBracketsFireOnceAtTheOutermostClose) {
  TStringList list;
  TNotifyCounter counter;
  counter.Attach(list);
  list.BeginUpdate();
  list.Add("a");
  list.BeginUpdate();
  list.Add("b");
  list.EndUpdate();
  list.Delete(0);
  // The inner EndUpdate lowers the count from 2 to 1 and sends nothing. OnChanging has already
  // fired once, since it has to come before the edits, while OnChange waits for the outermost
  // close.
  EXPECT_EQ(counter.changes, 0);
  EXPECT_EQ(counter.changings, 1);
  EXPECT_EQ(list.UpdateCount(), 1);
  list.EndUpdate();
  EXPECT_EQ(counter.changes, 1);
  EXPECT_EQ(counter.changings, 1);
  EXPECT_EQ(Items(list), std::vector<std::string>{"b"});
}

TEST(StringListNotify, GuardClosesTheBracketWhenAnErrorPasses) {
  TStringList list;
  TNotifyCounter counter;
  counter.Attach(list);
  try {
    TStringsUpdateGuard guard(list);
    list.Add("a");
    // The index is out of range, so the error leaves the scope and the guard closes the bracket on
    // the way to the handler. The string added before it stays a change and is notified.
    list.Delete(7);
  } catch (const EListError&) {
  }
  EXPECT_EQ(list.UpdateCount(), 0);
  EXPECT_EQ(counter.changes, 1);
}

// A change handler failing as the guard closes the bracket: the failure
// reaches the caller when the scope ends normally; while a list error is
// already unwinding the scope, that error stays the one reported.
TEST(StringListNotify, GuardPassesAClosingHandlerErrorOnUnlessAnotherIsUnwinding) {
  TStringList list;
  list.OnChange = [](TObject*) { throw EInvalidOperation("handler failed"); };
  // The handler's exception has to leave the guard's destructor, which therefore must be declared
  // as able to throw; from a noexcept destructor it would end the program through std::terminate.
  EXPECT_THROW(
      {
        TStringsUpdateGuard guard(list);
        list.Add("a");
      },
      EInvalidOperation);
  // The count must reach 0 even though the handler threw, or the list would stay silent from then
  // on.
  EXPECT_EQ(list.UpdateCount(), 0);
  // Here the list error is already unwinding the scope when the handler throws. A second exception
  // leaving the destructor would call std::terminate, so the guard has to hold it back.
  EXPECT_THROW(
      {
        TStringsUpdateGuard guard(list);
        list.Delete(7);
      },
      EListError);
  EXPECT_EQ(list.UpdateCount(), 0);
}

TEST(StringListNotify, ChangingFiresBeforeAndChangeAfterTheChange) {
  TStringList list;
  std::vector<int> seen;
  list.OnChanging = [&](TObject*) { seen.push_back(list.Count()); };
  list.OnChange = [&](TObject*) { seen.push_back(list.Count()); };
  list.Add("a");
  EXPECT_EQ(seen, (std::vector<int>{0, 1}));
}

// ---- index errors ----

TEST(StringListErrors, IndexOutsideTheListRaisesTheListIndexError) {
  TStringList list;
  list.Add("a");
  // With one string, reading, replacing and deleting accept index 0 only, while Insert also
  // accepts 1.
  test::ExpectListIndexErrors({
      {"Get", [&] { list.Strings(1); }, 1},
      {"GetNegative", [&] { list.Strings(-1); }, -1},
      {"Put", [&] { list.SetStrings(2, "x"); }, 2},
      {"Delete", [&] { list.Delete(1); }, 1},
      {"InsertPastEnd", [&] { list.Insert(2, "x"); }, 2},
      {"Objects", [&] { list.Objects(5); }, 5},
  });
  EXPECT_EQ(Items(list), std::vector<std::string>{"a"});
  list.Insert(1, "b");  // inserting at Count appends
  EXPECT_EQ(Items(list), (std::vector<std::string>{"a", "b"}));
}

// ---- Assign and objects ----

TEST(StringListAssign, CopiesStringsAndObjectsAndNotifiesOnce) {
  TObject marker;
  TStringList source;
  source.Add("a");
  // The list keeps the pointer beside the string. Assign hands on the same address, and a string
  // added without an object has null.
  source.AddObject("b", &marker);
  TStringList target;
  target.Add("old");
  TNotifyCounter counter;
  counter.Attach(target);
  target.Assign(&source);
  EXPECT_EQ(Items(target), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(target.Objects(1), &marker);
  EXPECT_EQ(target.Objects(0), nullptr);
  EXPECT_EQ(counter.changes, 1);
  EXPECT_TRUE(target.Equals(source));
  // Equals tells "A" from "a", although IndexOf treats them as the same.
  target.SetStrings(0, "A");
  EXPECT_FALSE(target.Equals(source));
}

TEST(StringListAssign, AssigningAListToItselfKeepsItsItems) {
  TStringList list;
  list.Add("a");
  // Clearing the target first would empty the source as well, because they are one list.
  list.Assign(&list);
  EXPECT_EQ(Items(list), std::vector<std::string>{"a"});
}

TEST(StringListAssign, FromAnUnrelatedClassFails) {
  TStringList list;
  struct TOther : TPersistent {
    std::string ClassName() const override { return "TOther"; }
  } other;
  EXPECT_THROW(list.Assign(&other), EConvertError);
}

TEST(StringListObjects, PutKeepsTheObjectAndDeleteShiftsThem) {
  TObject first, second;
  TStringList list;
  list.AddObject("a", &first);
  list.AddObject("b", &second);
  // Replacing the string leaves the object beside it. Delete removes the pair, so "b" moves to
  // index 0 together with its own object.
  list.SetStrings(0, "z");
  EXPECT_EQ(list.Objects(0), &first);
  list.Delete(0);
  EXPECT_EQ(list.Strings(0), "b");
  EXPECT_EQ(list.Objects(0), &second);
}

}  // namespace
}  // namespace tarn
