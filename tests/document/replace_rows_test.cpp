// ReplaceRows, the one edit operation: which rows it re-wraps, the end kind
// of its last new row, the undo step it records, the change record the
// editors see, and that undo and redo of the step give back the exact rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

// A 45-cell line cut at 20 cells (wrap options all off): three rows.
const std::string kR0 = "0123456789ABCDEFGHIJ";
const std::string kR1 = "KLMNOPQRSTUVWXYZabcd";
const std::string kR2 = "efghi";

// Rows 0 to 2 are one logical line, so a case can change its start, middle or end and show how far
// the re-wrap reaches; rows 3 and 4 show whether the following lines stay alone.
const std::vector<TRow> kWrapped = {{kR0, ekWrapped},
                                    {kR1, ekWrapped},
                                    {kR2, ekLineBreak},
                                    {"next", ekLineBreak},
                                    {"last", ekEndOfText}};
const std::vector<TRow> kPlain = {{"a", ekLineBreak}, {"b", ekLineBreak}, {"c", ekEndOfText}};

// The undo step a case must record. Row and RowCount give the new rows that undo takes out, and
// OldText is what it puts back, with wrapped rows run together and line breaks as CR LF.
// OldEndKind is the end kind of the last old row, or ekNone when no old row was touched.
struct TStep {
  int Row;
  int RowCount;
  TEndKind OldEndKind;
  std::string OldText;
};

// One call of ReplaceRows and its expected results. Step and Change describe the same span: in
// each case Step.Row equals Change.First and Step.RowCount equals Change.NewRows. The row counts
// must also add up: RemovedBreakJoinsTheNextLine starts with 5 rows, takes out 3 and puts in 2,
// leaving 4.
struct TReplaceCase {
  const char* Name;
  bool Wrap;
  std::vector<TRow> Before;
  int First;
  // Zero inserts before First, and First equal to the number of rows appends.
  int Count;
  // Whether it ends in CR LF decides if the last new row ends its line or runs on into the row
  // after the range.
  std::string Text;
  std::vector<TRow> After;
  TStep Step;
  TSeenChange Change;  // as seen by the editor when notified
};

// Keeps test output to the case's name instead of a dump of the structure.
void PrintTo(const TReplaceCase& c, std::ostream* os) {
  *os << c.Name;
}

class ReplaceRowsTest : public testing::TestWithParam<TReplaceCase> {
 protected:
  // The rows go in after the wrap settings, and the log is cleared last, so that Changes holds
  // only what the tested call reports.
  void SetUp() override {
    const TReplaceCase& c = GetParam();
    Doc().WrapOption().SetWrapByte(20);
    Doc().SetWordWrap(c.Wrap);
    SetRowsDirectly(Doc(), c.Before);
    editor.ClearLog();
  }
  TEditorScreenStrings& Doc() { return editor.Doc(); }

  TFakeEditor editor;
};

TEST_P(ReplaceRowsTest, RowsStepAndChangeRecord) {
  const TReplaceCase& c = GetParam();
  Doc().ReplaceRows(c.First, c.Count, c.Text);
  EXPECT_EQ(RowsOf(Doc()), c.After);

  // An ASSERT, since front() on an empty list would be undefined.
  ASSERT_EQ(Doc().UndoObj().UndoList().size(), 1);
  const TUndoData& u = Doc().UndoObj().UndoList().front();
  EXPECT_EQ(u.Row, c.Step.Row);
  EXPECT_EQ(u.RowCount, c.Step.RowCount);
  EXPECT_EQ(u.OldEndKind, c.Step.OldEndKind);
  EXPECT_EQ(u.OldText, c.Step.OldText);

  // One notification, reading the record of this change; then it is gone.
  ASSERT_EQ(editor.Changes.size(), 1u);
  // The editor copied this record during the notification; the document's own is already reset by
  // now, which is why the last check finds Changed false.
  const TSeenChange& seen = editor.Changes[0];
  EXPECT_TRUE(seen.Changed);
  EXPECT_EQ(seen.First, c.Change.First);
  EXPECT_EQ(seen.OldRows, c.Change.OldRows);
  EXPECT_EQ(seen.NewRows, c.Change.NewRows);
  EXPECT_FALSE(Doc().Changed());
}

// Compares rows as well as text, because equal text could still be cut into rows at other places.
TEST_P(ReplaceRowsTest, UndoAndRedoGiveBackTheExactRows) {
  const TReplaceCase& c = GetParam();
  const std::string before = Doc().DocumentText();
  Doc().ReplaceRows(c.First, c.Count, c.Text);
  const std::string after = Doc().DocumentText();
  // The second round undoes a step that went through undo and redo, so each direction must leave a
  // step as complete as the one it used up.
  for (int round = 0; round < 2; ++round) {
    Doc().Undo();
    EXPECT_EQ(RowsOf(Doc()), c.Before) << "round " << round;
    EXPECT_EQ(Doc().DocumentText(), before);
    // Undo is empty and redo filled after one Undo, so the whole replacement was a single step.
    EXPECT_FALSE(Doc().UndoObj().CanUndo());
    EXPECT_TRUE(Doc().UndoObj().CanRedo());
    Doc().Redo();
    EXPECT_EQ(RowsOf(Doc()), c.After) << "round " << round;
    EXPECT_EQ(Doc().DocumentText(), after);
    EXPECT_TRUE(Doc().UndoObj().CanUndo());
    EXPECT_FALSE(Doc().UndoObj().CanRedo());
  }
}

// The old text of the whole wrapped line: 45 characters and CR LF, with nothing at the two wrap
// points.
const std::string kL1Text = kR0 + kR1 + kR2 + "\r\n";

// Two rules widen a range. If the row before it is wrapped, re-wrapping starts there, since text
// might move back up; if the new text lacks a final break, the rest of the line below joins in. In
// MiddleRowOfWrappedLineRewrapsFromTheRowBefore both apply: row 1 becomes 22 cells, and with row 0
// and "efghi" the line has 47, cut into 20, 20 and 7, so the step covers rows 0 to 2. An append
// after a last row without a break likewise takes in that row: "b" and "c" become "bc".
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceRowsTest,
    testing::Values(
        TReplaceCase{"EmptyListTextWithBreak",
                     false,
                     {},
                     0,
                     0,
                     "x\r\n",
                     {{"x", ekLineBreak}},
                     {0, 1, ekNone, ""},
                     {true, 0, 0, 1, 0}},
        TReplaceCase{"EmptyListTextWithoutBreak",
                     false,
                     {},
                     0,
                     0,
                     "x",
                     {{"x", ekEndOfText}},
                     {0, 1, ekNone, ""},
                     {true, 0, 0, 1, 0}},
        TReplaceCase{"EmptyListTwoLines",
                     true,
                     {},
                     0,
                     0,
                     "a\r\nb",
                     {{"a", ekLineBreak}, {"b", ekEndOfText}},
                     {0, 2, ekNone, ""},
                     {true, 0, 0, 2, 0}},
        TReplaceCase{"MiddleRowOfWrappedLineRewrapsFromTheRowBefore",
                     true,
                     kWrapped,
                     1,
                     1,
                     kR1 + "XY",
                     {{kR0, ekWrapped},
                      {kR1, ekWrapped},
                      {"XYefghi", ekLineBreak},
                      {"next", ekLineBreak},
                      {"last", ekEndOfText}},
                     {0, 3, ekLineBreak, kL1Text},
                     {true, 0, 3, 3, 0}},
        TReplaceCase{"LastRowOfWrappedLineKeepsTheUnchangedNextLine",
                     true,
                     kWrapped,
                     2,
                     1,
                     "efg\r\n",
                     {{kR0, ekWrapped},
                      {kR1, ekWrapped},
                      {"efg", ekLineBreak},
                      {"next", ekLineBreak},
                      {"last", ekEndOfText}},
                     {1, 2, ekLineBreak, kR1 + kR2 + "\r\n"},
                     {true, 1, 2, 2, 0}},
        TReplaceCase{
            "RemovedBreakJoinsTheNextLine",
            true,
            kWrapped,
            2,
            1,
            "efghi",
            {{kR0, ekWrapped}, {kR1, ekWrapped}, {"efghinext", ekLineBreak}, {"last", ekEndOfText}},
            {1, 2, ekLineBreak, kR1 + kR2 + "\r\nnext\r\n"},
            {true, 1, 3, 2, 0}},
        TReplaceCase{"WholeWrappedLineDeleted",
                     true,
                     kWrapped,
                     0,
                     3,
                     "",
                     {{"next", ekLineBreak}, {"last", ekEndOfText}},
                     {0, 0, ekLineBreak, kL1Text},
                     {true, 0, 3, 0, 0}},
        TReplaceCase{
            "LastLineDeletedLeavesTheBreakBefore",
            true,
            kWrapped,
            4,
            1,
            "",
            {{kR0, ekWrapped}, {kR1, ekWrapped}, {kR2, ekLineBreak}, {"next", ekLineBreak}},
            {4, 0, ekEndOfText, "last"},
            {true, 4, 1, 0, 0}},
        TReplaceCase{"InsertBeforeTheFirstRowKeepsItsLine",
                     true,
                     kWrapped,
                     0,
                     0,
                     "new\r\n",
                     {{"new", ekLineBreak},
                      {kR0, ekWrapped},
                      {kR1, ekWrapped},
                      {kR2, ekLineBreak},
                      {"next", ekLineBreak},
                      {"last", ekEndOfText}},
                     {0, 1, ekNone, ""},
                     {true, 0, 0, 1, 0}},
        TReplaceCase{"AppendAfterAFinalBreak",
                     false,
                     {{"a", ekLineBreak}, {"b", ekLineBreak}},
                     2,
                     0,
                     "c",
                     {{"a", ekLineBreak}, {"b", ekLineBreak}, {"c", ekEndOfText}},
                     {2, 1, ekNone, ""},
                     {true, 2, 0, 1, 0}},
        TReplaceCase{"AppendAfterALastRowWithoutBreakContinuesIt",
                     false,
                     {{"a", ekLineBreak}, {"b", ekEndOfText}},
                     2,
                     0,
                     "c",
                     {{"a", ekLineBreak}, {"bc", ekEndOfText}},
                     {1, 1, ekEndOfText, "b"},
                     {true, 1, 1, 1, 0}},
        TReplaceCase{"MiddleRowWithBreakKeepsTheNextLine",
                     false,
                     kPlain,
                     1,
                     1,
                     "B\r\n",
                     {{"a", ekLineBreak}, {"B", ekLineBreak}, {"c", ekEndOfText}},
                     {1, 1, ekLineBreak, "b\r\n"},
                     {true, 1, 1, 1, 0}},
        TReplaceCase{"FirstRowWithoutBreakJoinsTheNext",
                     false,
                     kPlain,
                     0,
                     1,
                     "A",
                     {{"Ab", ekLineBreak}, {"c", ekEndOfText}},
                     {0, 1, ekLineBreak, "a\r\nb\r\n"},
                     {true, 0, 2, 1, 0}},
        TReplaceCase{"LastRowGetsABreak",
                     false,
                     kPlain,
                     2,
                     1,
                     "c\r\n",
                     {{"a", ekLineBreak}, {"b", ekLineBreak}, {"c", ekLineBreak}},
                     {2, 1, ekEndOfText, "c"},
                     {true, 2, 1, 1, 0}},
        // A line that fills its last row exactly ends in an empty row, here
        // the end of the text.
        TReplaceCase{"BreakTypedBeforeAnEmptyLastRowIsKept",
                     true,
                     {{kR0, ekWrapped}, {"", ekEndOfText}},
                     0,
                     1,
                     "abc\r\n",
                     {{"abc", ekLineBreak}},
                     {0, 1, ekEndOfText, kR0},
                     {true, 0, 2, 1, 0}},
        TReplaceCase{"EmptiedLastLineLeavesNoRow",
                     true,
                     {{"a", ekLineBreak}, {kR0, ekWrapped}, {"", ekEndOfText}},
                     1,
                     1,
                     "",
                     {{"a", ekLineBreak}},
                     {1, 0, ekEndOfText, kR0},
                     {true, 1, 2, 0, 0}},
        TReplaceCase{"EmptiedOnlyLineLeavesNoRows",
                     true,
                     {{kR0, ekWrapped}, {"", ekEndOfText}},
                     0,
                     1,
                     "",
                     {},
                     {0, 0, ekEndOfText, kR0},
                     {true, 0, 2, 0, 0}},
        TReplaceCase{"MultiLineTextIntoOneRow",
                     false,
                     kPlain,
                     1,
                     1,
                     "x\r\ny\r\nz\r\n",
                     {{"a", ekLineBreak},
                      {"x", ekLineBreak},
                      {"y", ekLineBreak},
                      {"z", ekLineBreak},
                      {"c", ekEndOfText}},
                     {1, 3, ekLineBreak, "b\r\n"},
                     {true, 1, 1, 3, 0}}),
    [](const testing::TestParamInfo<TReplaceCase>& info) { return info.param.Name; });

// A range outside the list, or an empty insertion, changes nothing and
// records nothing.
TEST(ReplaceRows, InvalidRangesDoNothing) {
  // First and count are signed so that negative values can be passed.
  struct TCase {
    const char* name;
    int first, count;
    std::string text;
  };
  // The list has three rows, so 0 + 4 reaches past its end and 4 is no place to insert. Row 3 is a
  // valid place to append; EmptyAppend is refused only because its text is empty.
  const std::vector<TCase> cases = {
      {"NegativeFirst", -1, 0, "x"}, {"PastTheEnd", 0, 4, "x"},    {"FirstBeyondCount", 4, 0, "x"},
      {"NegativeCount", 1, -1, "x"}, {"EmptyInsertion", 1, 0, ""}, {"EmptyAppend", 3, 0, ""},
  };
  for (const TCase& c : cases) {
    // A new editor for each case, so a change let through by one case cannot show up in the next.
    TFakeEditor editor;
    SetRowsDirectly(editor.Doc(), kPlain);
    editor.ClearLog();
    editor.Doc().ReplaceRows(c.first, c.count, c.text);
    EXPECT_EQ(RowsOf(editor.Doc()), kPlain) << c.name;
    // A recorded step that changed nothing would make the user's next undo seem to have no effect.
    EXPECT_FALSE(editor.Doc().UndoObj().CanUndo()) << c.name;
    EXPECT_TRUE(editor.Changes.empty()) << c.name;
  }
}

// Deleting one whole line does not touch its neighbours: their saved
// states (written here by hand) survive, which re-wrapping would reset.
TEST(ReplaceRows, WholeLineDeletionLeavesTheNeighboursAlone) {
  TFakeEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  SetRowsDirectly(doc,
                  {{"a", ekLineBreak}, {"b", ekLineBreak}, {"c", ekLineBreak}, {"d", ekEndOfText}});
  // A different value for each row shows afterwards which old row a state came from.
  for (int i = 0; i < doc.Count(); ++i) doc.SetResumeKind(i, 40 + i);
  doc.ReplaceRows(1, 1, "");
  // Stops on wrong rows, since the indexes below count on exactly three.
  ASSERT_EQ(RowsOf(doc),
            (std::vector<TRow>{{"a", ekLineBreak}, {"c", ekLineBreak}, {"d", ekEndOfText}}));
  EXPECT_EQ(doc.ResumeKind(0), 40);
  // 42 was given to old row 2, so its state moved up together with the row. A row made anew would
  // not carry the value.
  EXPECT_EQ(doc.ResumeKind(1), 42);
  EXPECT_EQ(doc.ResumeKind(2), 43);
}

// With text ending in CR LF the last new row has a line break; the logical
// line after the range, which comes out of the re-wrap unchanged, keeps its
// rows and their states.
TEST(ReplaceRows, ReplacingAOneRowLineKeepsTheUnchangedFollowingLine) {
  TFakeEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  SetRowsDirectly(doc, {{"a", ekLineBreak}, {"b", ekLineBreak}, {"c", ekLineBreak}});
  // Not zero, because zero is what a newly made row is expected to hold below.
  for (int i = 0; i < doc.Count(); ++i) doc.SetResumeKind(i, 50);
  doc.ReplaceRows(0, 1, "A\r\n");
  // The replaced row is new and has lost its mark, whereas "b" keeps its 50 although it directly
  // follows the range.
  EXPECT_EQ(doc.ResumeKind(0), 0);
  EXPECT_EQ(doc.ResumeKind(1), 50);  // kept
  EXPECT_EQ(doc.ResumeKind(2), 50);  // not touched
}

TEST(ReplaceRows, EveryEditIsOneStepAndANewEditEmptiesTheRedoStack) {
  TFakeEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  // Each call inserts at the current end of the list, row 0, then 1, then 2. The first two texts
  // end in a break, so the next one starts a row of its own instead of continuing the last.
  doc.ReplaceRows(0, 0, "a\r\n");
  doc.ReplaceRows(1, 0, "b\r\n");
  doc.ReplaceRows(2, 0, "c");
  EXPECT_EQ(doc.UndoObj().UndoList().size(), 3);
  doc.Undo();
  doc.Undo();
  // Two of the three steps have moved to the redo list; the text is back to "a" with its break and
  // one step can still be undone.
  EXPECT_EQ(doc.UndoObj().RedoList().size(), 2);
  doc.ReplaceRows(0, 1, "x\r\n");
  EXPECT_FALSE(doc.UndoObj().CanRedo());
  // The remaining step for "a" plus the new one for "x". The undone steps for "b" and "c" are
  // dropped, as their row numbers and texts belong to a document that no longer exists.
  EXPECT_EQ(doc.UndoObj().UndoList().size(), 2);
  EXPECT_EQ(doc.DocumentText(), "x\r\n");
}

}  // namespace
}  // namespace tarn::test
