// The Lines facade: logical-line edits at the end of a text with and without
// a final line break, wrapped lines counted once, the whole-text setter,
// Assign, index errors, and the caret and update brackets around each edit.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

// One edit through Lines, with the rows expected before and after it. The end kind of the last row
// tells whether the text ends with a break, which is what most of the cases turn on.
struct TLineEditCase {
  const char* Name;
  std::vector<TRow> Before;
  std::function<void(TEditorStrings&)> Edit;
  std::vector<TRow> After;
  std::string CaretCall;  // the CaretFromOffset the edit asks for
};

// Found by googletest through the namespace, so that a failing case is shown by its name.
void PrintTo(const TLineEditCase& c, std::ostream* os) {
  *os << c.Name;
}

class LineEditTest : public testing::TestWithParam<TLineEditCase> {};

// Runs one edit and checks the rows, the calls the editor received, the single notification and
// the single undo step, then undoes it and expects the old rows with their end kinds.
TEST_P(LineEditTest, RowsCaretAndOneUndoStep) {
  const TLineEditCase& c = GetParam();
  TFakeEditor editor;
  // SetText would add a final break, so cases whose last row is an end of text need their rows put
  // in directly.
  SetRowsDirectly(editor.Doc(), c.Before);
  const std::string before = editor.Doc().DocumentText();
  editor.Selected = true;
  // Setting up the rows also reaches the editor. The log is emptied here so that only the calls of
  // the edit are counted.
  editor.ClearLog();

  c.Edit(editor.Lines());
  EXPECT_EQ(RowsOf(editor.Doc()), c.After);
  // Selection cancelled, caret hidden around the edit and put after the text.
  ASSERT_GE(editor.Log.size(), 3u);
  EXPECT_EQ(editor.Log.front(), "CancelSelection");
  EXPECT_EQ(editor.Log[1], "HideCaret");
  EXPECT_EQ(editor.Log.back(), "ShowCaret");
  EXPECT_EQ(editor.CountOf(c.CaretCall), 1) << testing::PrintToString(editor.Log);
  EXPECT_EQ(editor.CaretHides, 0);
  // The editor heard of one change, which makes it modified.
  ASSERT_EQ(editor.Changes.size(), 1u);
  EXPECT_TRUE(editor.Changes[0].Changed);

  EXPECT_EQ(editor.Doc().UndoObj().UndoList().size(), 1);
  editor.Doc().Undo();
  EXPECT_EQ(RowsOf(editor.Doc()), c.Before);
  EXPECT_EQ(editor.Doc().DocumentText(), before);
}

// The offset in CaretCall counts from the start of the given row to the end of the text put in, CR
// LF included. "s\r\n" at row 0 gives 3. After an "x" without a break, "\r\ns" is put in behind
// it, so the offset from row 0 is 1 + 2 + 1 = 4. A deletion puts in nothing and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Edits, LineEditTest,
    testing::Values(TLineEditCase{"AddToEmptyTextGetsABreak",
                                  {},
                                  [](TEditorStrings& l) { EXPECT_EQ(l.Add("s"), 0); },
                                  {{"s", ekLineBreak}},
                                  "CaretFromOffset 0 3"},
                    TLineEditCase{"AddAfterFinalBreakKeepsOne",
                                  {{"x", ekLineBreak}},
                                  [](TEditorStrings& l) { EXPECT_EQ(l.Add("s"), 1); },
                                  {{"x", ekLineBreak}, {"s", ekLineBreak}},
                                  "CaretFromOffset 1 3"},
                    TLineEditCase{"AddWithoutFinalBreakMovesTheEnd",
                                  {{"x", ekEndOfText}},
                                  [](TEditorStrings& l) { EXPECT_EQ(l.Add("s"), 1); },
                                  {{"x", ekLineBreak}, {"s", ekEndOfText}},
                                  "CaretFromOffset 0 4"},
                    TLineEditCase{"InsertAtCountIsAddWithoutBreak",
                                  {{"a", ekLineBreak}, {"x", ekEndOfText}},
                                  [](TEditorStrings& l) { l.Insert(2, "s"); },
                                  {{"a", ekLineBreak}, {"x", ekLineBreak}, {"s", ekEndOfText}},
                                  "CaretFromOffset 1 4"},
                    TLineEditCase{"InsertAtCountIsAddWithBreak",
                                  {{"x", ekLineBreak}},
                                  [](TEditorStrings& l) { l.Insert(1, "s"); },
                                  {{"x", ekLineBreak}, {"s", ekLineBreak}},
                                  "CaretFromOffset 1 3"},
                    TLineEditCase{"InsertBeforeTheLastLineHasABreak",
                                  {{"x", ekEndOfText}},
                                  [](TEditorStrings& l) { l.Insert(0, "s"); },
                                  {{"s", ekLineBreak}, {"x", ekEndOfText}},
                                  "CaretFromOffset 0 3"},
                    TLineEditCase{"PutKeepsTheMissingBreak",
                                  {{"a", ekLineBreak}, {"x", ekEndOfText}},
                                  [](TEditorStrings& l) { l.SetStrings(1, "yy"); },
                                  {{"a", ekLineBreak}, {"yy", ekEndOfText}},
                                  "CaretFromOffset 1 2"},
                    TLineEditCase{"PutKeepsTheBreak",
                                  {{"a", ekLineBreak}, {"x", ekLineBreak}},
                                  [](TEditorStrings& l) { l.SetStrings(1, "yy"); },
                                  {{"a", ekLineBreak}, {"yy", ekLineBreak}},
                                  "CaretFromOffset 1 4"},
                    TLineEditCase{"DeleteLastLineLeavesTheBreakBefore",
                                  {{"a", ekLineBreak}, {"x", ekEndOfText}},
                                  [](TEditorStrings& l) { l.Delete(1); },
                                  {{"a", ekLineBreak}},
                                  "CaretFromOffset 1 0"},
                    TLineEditCase{"DeleteFirstLine",
                                  {{"a", ekLineBreak}, {"x", ekEndOfText}},
                                  [](TEditorStrings& l) { l.Delete(0); },
                                  {{"x", ekEndOfText}},
                                  "CaretFromOffset 0 0"},
                    TLineEditCase{"DeleteTheOnlyLine",
                                  {{"x", ekEndOfText}},
                                  [](TEditorStrings& l) { l.Delete(0); },
                                  {},
                                  "CaretFromOffset 0 0"}),
    [](const testing::TestParamInfo<TLineEditCase>& info) { return info.param.Name; });

// A logical line wrapped into three rows is one line of Lines.
class WrappedLinesTest : public testing::Test {
 protected:
  void SetUp() override {
    editor.Doc().WrapOption().SetWrapByte(20);
    // Wrapping is on before the text is set, so SetText itself makes the rows: 45 cells at width
    // 20 give 20, 20 and 5.
    editor.Doc().SetWordWrap(true);
    editor.Lines().SetText(std::string(45, 'w') + "\r\nshort\r\n");
    ASSERT_EQ(RowsOf(editor.Doc()), (std::vector<TRow>{{std::string(20, 'w'), ekWrapped},
                                                       {std::string(20, 'w'), ekWrapped},
                                                       {std::string(5, 'w'), ekLineBreak},
                                                       {"short", ekLineBreak}}));
  }
  TFakeEditor editor;
};

TEST_F(WrappedLinesTest, CountGetAndLineToRow) {
  TEditorStrings& lines = editor.Lines();
  EXPECT_EQ(lines.Count(), 2);
  EXPECT_EQ(lines.Strings(0), std::string(45, 'w'));
  EXPECT_EQ(lines.Strings(1), "short");
  EXPECT_EQ(lines.LineToRow(0), 0);
  EXPECT_EQ(lines.LineToRow(1), 3);
  // The line count itself is accepted and gives the row after the last one. Only an index beyond
  // it raises.
  EXPECT_EQ(lines.LineToRow(2), 4);
  EXPECT_THROW(lines.LineToRow(3), EListError);
}

TEST_F(WrappedLinesTest, PutReplacesAllRowsOfTheLine) {
  editor.Lines().SetStrings(0, "one");
  EXPECT_EQ(RowsOf(editor.Doc()),
            (std::vector<TRow>{{"one", ekLineBreak}, {"short", ekLineBreak}}));
  editor.Lines().Delete(1);
  EXPECT_EQ(editor.Lines().Text(), "one\r\n");
}

TEST(Lines, TextSetterEndsWithABreakAndEmptiesTheHistory) {
  TFakeEditor editor;
  // Leaves an undo step, so that the setter has a history to empty.
  editor.Lines().Add("old");
  editor.Lines().SetText("a");
  EXPECT_EQ(editor.Lines().Text(), "a\r\n");
  EXPECT_EQ(editor.Lines().Count(), 1);
  EXPECT_FALSE(editor.Doc().UndoObj().CanUndo());
  // A lone CR, a lone LF and a CR LF each count as one break. The second CR LF ends an empty
  // fourth line, and as the text already ends with a break, no further one is added.
  editor.Lines().SetText("x\ry\nz\r\n\r\n");
  EXPECT_EQ(RowsOf(editor.Doc()),
            (std::vector<TRow>{
                {"x", ekLineBreak}, {"y", ekLineBreak}, {"z", ekLineBreak}, {"", ekLineBreak}}));
  // The empty text stays empty: it gets neither a row nor a final break.
  editor.Lines().SetText("");
  EXPECT_EQ(editor.Doc().Count(), 0);
  EXPECT_EQ(editor.Lines().Text(), "");
}

TEST(Lines, TextReadGivesBreaksOnlyAfterLineBreakRows) {
  TFakeEditor editor;
  // The wrapped row "ab" runs straight on into "c", the empty row adds only its CR LF, and "d" has
  // no break after it.
  SetRowsDirectly(editor.Doc(),
                  {{"ab", ekWrapped}, {"c", ekLineBreak}, {"", ekLineBreak}, {"d", ekEndOfText}});
  EXPECT_EQ(editor.Lines().Text(), "abc\r\n\r\nd");
}

TEST(Lines, AssignTakesAStringListsTextAndPutsTheCaretAtTheEnd) {
  TFakeEditor editor;
  TStringList source;
  source.Add("p");
  source.Add("q");
  editor.Lines().Assign(&source);
  EXPECT_EQ(editor.Lines().Text(), "p\r\nq\r\n");
  // Both lines end with a break, so the end of the text is column 0 of row 2, one below the last
  // row.
  EXPECT_EQ(editor.Row(), 2);
  EXPECT_EQ(editor.Col(), 0);

  // A source that is not a list of strings raises before the text is touched, as the last check
  // shows.
  TEditorWrapOption notAList;
  EXPECT_THROW(editor.Lines().Assign(&notAList), EConvertError);
  EXPECT_EQ(editor.Lines().Text(), "p\r\nq\r\n");
}

TEST(Lines, IndexesOutsideTheLinesRaiseAndChangeNothing) {
  for (bool wrap : {false, true}) {
    TFakeEditor editor;
    editor.Doc().SetWordWrap(wrap);
    // The setter adds the final break, so the text has two lines and the valid indexes are 0 and
    // 1. Insert also accepts 2, as an Add, which is why its case uses 3.
    editor.Lines().SetText("a\r\nb");
    TEditorStrings& lines = editor.Lines();
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"GetCount", [&] { lines.Strings(2); }},
        {"GetNegative", [&] { lines.Strings(-1); }},
        {"PutCount", [&] { lines.SetStrings(2, "x"); }},
        {"DeleteCount", [&] { lines.Delete(2); }},
        {"DeleteNegative", [&] { lines.Delete(-1); }},
        {"InsertPastCount", [&] { lines.Insert(3, "x"); }},
    };
    for (const auto& [name, call] : calls) {
      EXPECT_THROW(call(), EListError) << name << " wrap " << wrap;
      EXPECT_EQ(lines.Text(), "a\r\nb\r\n") << name;
      // The failed call must leave no caret hidden, because the next call in the loop uses the
      // same editor.
      EXPECT_EQ(editor.CaretHides, 0) << name;
    }
    // None of the failed calls may have left an undo step. SetText left none, so the history must
    // still be empty.
    EXPECT_FALSE(editor.Doc().UndoObj().CanUndo());
  }
}

TEST(Lines, AFailingEditLeavesTheCaretAndBracketsBalanced) {
  FailingEditor editor;
  editor.Lines().SetText("a\r\n");
  // Set only after the text is in place, so that the notification of the Add is the first to
  // throw.
  editor.Fail = true;
  EXPECT_THROW(editor.Lines().Add("b"), std::runtime_error);
  EXPECT_EQ(editor.CaretHides, 0);
  EXPECT_EQ(editor.Doc().UpdateCount(), 0);
  // The change record must be closed even though the handler threw, or the next edit would start
  // with the bracket or the flag of the failed one.
  EXPECT_FALSE(editor.Doc().Changed());
  editor.Fail = false;
  editor.Lines().Add("c");
  // The failure came from the notification, after the rows had changed, so "b" stays in the text
  // and "c" follows it.
  EXPECT_EQ(editor.Lines().Text(), "a\r\nb\r\nc\r\n");
}

// The facade's update bracket hides the caret and underline and switches
// drawing off, and undoes all of it when the last bracket closes.
TEST(Lines, UpdateBracketPairsEveryCall) {
  // The calls expected when the outermost bracket opens and when it closes, for one state of the
  // editor.
  struct TCase {
    bool visible, handle;
    std::vector<std::string> open, close;
  };
  // Drawing is switched off and on only for an editor that is both visible and has a handle. The
  // scroll bars and the repaint at the end depend on visibility alone, which is what EndRowsUpdate
  // returns. RowsChanged comes first in each closing list, although nothing was edited.
  const std::vector<TCase> cases = {
      {true,
       true,
       {"HideCaret", "HideUnderline", "Lock", "RedrawOff"},
       {"RowsChanged", "ShowUnderline", "ShowCaret", "Unlock", "UpdateCaret", "RedrawOn",
        "UpdateScrollBars", "Invalidate"}},
      {true,
       false,
       {"HideCaret", "HideUnderline", "Lock"},
       {"RowsChanged", "ShowUnderline", "ShowCaret", "Unlock", "UpdateCaret", "UpdateScrollBars",
        "Invalidate"}},
      {false,
       true,
       {"HideCaret", "HideUnderline", "Lock"},
       {"RowsChanged", "ShowUnderline", "ShowCaret", "Unlock", "UpdateCaret"}},
  };
  for (const TCase& c : cases) {
    TFakeEditor editor;
    // Done before the editor becomes visible and before the log is emptied, so that its own calls
    // do not mix with those of the bracket.
    editor.Lines().SetText("a\r\n");
    editor.IsVisible = c.visible;
    editor.HasHandle = c.handle;
    editor.ClearLog();
    editor.Lines().BeginUpdate();
    editor.Lines().BeginUpdate();  // nested: no second set of calls
    EXPECT_EQ(editor.Log, c.open);
    // Lines counts its nesting itself and opens the bracket of the row list once, so the count is
    // 1 after two calls.
    EXPECT_EQ(editor.Doc().UpdateCount(), 1);
    editor.ClearLog();
    editor.Lines().EndUpdate();
    // Closing the inner bracket does nothing to the editor. Only the call that matches the first
    // BeginUpdate does.
    EXPECT_TRUE(editor.Log.empty());
    editor.Lines().EndUpdate();
    EXPECT_EQ(editor.Log, c.close);
    EXPECT_EQ(editor.Doc().UpdateCount(), 0);
    EXPECT_EQ(editor.CaretHides, 0);
    EXPECT_EQ(editor.UnderlineHides, 0);
    EXPECT_FALSE(editor.CaretLocked);
    EXPECT_TRUE(editor.RedrawOn);
  }
}

// Edits inside the facade's bracket reach the editors once, at its end.
TEST(Lines, EditsInsideABracketNotifyOnce) {
  TFakeEditor editor;
  editor.Lines().BeginUpdate();
  editor.Lines().Add("a");
  editor.Lines().Add("b");
  // Both edits are already in the rows, but the editor is told nothing until the bracket closes.
  EXPECT_TRUE(editor.Changes.empty());
  editor.Lines().EndUpdate();
  ASSERT_EQ(editor.Changes.size(), 1u);
  EXPECT_TRUE(editor.Changes[0].Changed);
  // The bracket merges the notifications, not the history: each Add can still be undone on its
  // own.
  EXPECT_EQ(editor.Doc().UndoObj().UndoList().size(), 2);
}

}  // namespace
}  // namespace tarn::test
