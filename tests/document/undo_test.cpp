// The undo engine: what a step holds, the stack limit, where undo and redo
// put the caret, which editor's caret they use, what empties the history,
// and that failures leave the editors usable.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

TEST(Undo, TypingIntoAnEmptyDocumentAndBack) {
  TFakeEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  doc.ReplaceRows(0, 0, "k");
  const TUndoData& step = doc.UndoObj().UndoList().front();
  EXPECT_EQ(step.RowCount, 1);
  EXPECT_EQ(step.OldEndKind, ekNone);
  doc.Undo();
  EXPECT_EQ(doc.Count(), 0);
  EXPECT_FALSE(doc.UndoObj().CanUndo());
  doc.Redo();
  EXPECT_EQ(RowsOf(doc), (std::vector<TRow>{{"k", ekEndOfText}}));
  EXPECT_EQ(doc.UndoObj().UndoList().size(), 1);
  EXPECT_FALSE(doc.UndoObj().CanRedo());
}

TEST(Undo, DeletedLineComesBackWithItsRowsAndTheCaret) {
  TFakeEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  doc.WrapOption().SetWrapByte(20);
  doc.SetWordWrap(true);
  editor.Lines().SetText("first\r\n" + std::string(41, 'w') + "\r\nlast");
  const std::vector<TRow> before = RowsOf(doc);
  ASSERT_EQ(before.size(), 5u);
  editor.PlaceCaret(2, 7);
  editor.Lines().Delete(1);
  EXPECT_EQ(RowsOf(doc), (std::vector<TRow>{{"first", ekLineBreak}, {"last", ekLineBreak}}));
  editor.PlaceCaret(3, 5);
  doc.Undo();
  EXPECT_EQ(RowsOf(doc), before);
  EXPECT_EQ(editor.Row(), 2);  // where the deletion began
  EXPECT_EQ(editor.Col(), 7);
  doc.Redo();
  EXPECT_EQ(doc.Count(), 2);
  EXPECT_EQ(editor.Row(), 2);  // where undo ran, row 3 kept within the text
  EXPECT_EQ(editor.Col(), 5);
  doc.Undo();
  EXPECT_EQ(RowsOf(doc), before);
  EXPECT_EQ(editor.Row(), 2);  // where redo ran
  EXPECT_EQ(editor.Col(), 7);
}

// Rows cut as part of a longer line do not always come out the same when
// their text is wrapped again on its own (a tab's stop is counted from the
// line's start): undo must put the very rows back, or the older steps'
// row counts stop matching and text is duplicated or lost.
TEST(Undo, RowsOfAWrappedLineComeBackExactlyForTheOlderSteps) {
  TFakeEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  doc.WrapOption().SetWrapByte(20);
  doc.SetWordWrap(true);
  const std::string line = std::string(18, 'a') + "\t" + "bbb\tccccccccccccccc\tdd\teeeeeeeeeeeeee";
  editor.Lines().SetText(line + "\r\nnext\r\n");
  const std::vector<TRow> original = RowsOf(doc);
  ASSERT_GE(original.size(), 4u);
  doc.ReplaceRows(2, 1, std::string(doc.RowText(2)) + "x");  // re-wraps from row 1
  const std::vector<TRow> afterFirst = RowsOf(doc);
  doc.ReplaceRows(3, 1, "\t" + std::string(doc.RowText(3)));  // and from row 2
  doc.Undo();
  EXPECT_EQ(RowsOf(doc), afterFirst);
  doc.Undo();
  EXPECT_EQ(RowsOf(doc), original);
  EXPECT_EQ(editor.Lines().Text(), line + "\r\nnext\r\n");
}

TEST(Undo, TheStackKeepsUndoListMaxSteps) {
  TFakeEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  EXPECT_EQ(doc.UndoObj().UndoListMax(), 64);
  for (int i = 0; i < 65; ++i) editor.Lines().Add("line" + std::to_string(i));
  EXPECT_EQ(doc.UndoObj().UndoList().size(), 64);
  for (int i = 0; i < 64; ++i) doc.Undo();
  EXPECT_FALSE(doc.UndoObj().CanUndo());
  EXPECT_EQ(editor.Lines().Text(), "line0\r\n");  // the oldest edit stays done
  EXPECT_EQ(doc.UndoObj().RedoList().size(), 64);
}

TEST(Undo, LoweringTheMaximumKeepsTheCountWhereItWas) {
  TFakeEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  for (int i = 0; i < 10; ++i) editor.Lines().Add("a");
  doc.UndoObj().SetUndoListMax(4);
  EXPECT_EQ(doc.UndoObj().UndoList().size(), 10);
  editor.Lines().Add("b");
  EXPECT_EQ(doc.UndoObj().UndoList().size(), 10);
  // Even a maximum of 0 leaves the step being made in place.
  doc.UndoObj().SetUndoListMax(0);
  for (int i = 0; i < 12; ++i) editor.Lines().Add("c");
  EXPECT_EQ(doc.UndoObj().UndoList().size(), 10);
  doc.Undo();
  EXPECT_EQ(editor.Lines().Count(), 22);
}

TEST(Undo, TheFocusedEditorsCaretIsUsedAndRestored) {
  TFakeEditor a;
  TFakeEditor b(a.SharedDoc());
  TEditorScreenStrings& doc = a.Doc();
  a.Lines().SetText("aaaa\r\nbbbb\r\ncccc\r\n");
  a.PlaceCaret(0, 1);
  b.PlaceCaret(2, 3);
  b.IsFocused = true;
  doc.ReplaceRows(1, 1, "BB\r\n");
  EXPECT_EQ(doc.UndoObj().UndoList().front().CaretRow, 2);
  EXPECT_EQ(doc.UndoObj().UndoList().front().CaretCol, 3);
  b.PlaceCaret(0, 0);
  a.ClearLog();
  b.ClearLog();
  doc.Undo();
  EXPECT_EQ(b.Row(), 2);
  EXPECT_EQ(b.Col(), 3);
  EXPECT_EQ(a.Row(), 0);
  EXPECT_EQ(a.Col(), 1);
  EXPECT_EQ(a.CountOf("HideCaret"), 0);
  EXPECT_EQ(b.CountOf("HideCaret"), 1);
  EXPECT_EQ(b.CaretHides, 0);
  // No editor focused: the first one's caret.
  b.IsFocused = false;
  a.PlaceCaret(1, 2);
  doc.Redo();
  EXPECT_EQ(doc.UndoObj().UndoList().front().CaretRow, 1);
  EXPECT_EQ(doc.UndoObj().UndoList().front().CaretCol, 2);
}

// Everything that re-wraps or replaces the whole text empties both stacks.
TEST(Undo, HistoryIsEmptiedByWholeTextOperations) {
  const std::vector<std::pair<const char*, std::function<void(TFakeEditor&)>>> ops = {
      {"WordWrapOn", [](TFakeEditor& e) { e.Doc().SetWordWrap(true); }},
      {"WrapOptionWithWrapOn", [](TFakeEditor& e) { e.Doc().WrapOption().SetWordBreak(true); }},
      {"TextSet", [](TFakeEditor& e) { e.Lines().SetText("new"); }},
      {"LinesClear", [](TFakeEditor& e) { e.Lines().Clear(); }},
      {"RowsClear", [](TFakeEditor& e) { e.Doc().Clear(); }},
  };
  for (const auto& [name, op] : ops) {
    TFakeEditor editor;
    if (std::string(name) == "WrapOptionWithWrapOn") editor.Doc().SetWordWrap(true);
    editor.Lines().Add("a");
    editor.Lines().Add("b");
    editor.Doc().Undo();
    ASSERT_TRUE(editor.Doc().UndoObj().CanUndo()) << name;
    ASSERT_TRUE(editor.Doc().UndoObj().CanRedo()) << name;
    op(editor);
    EXPECT_FALSE(editor.Doc().UndoObj().CanUndo()) << name;
    EXPECT_FALSE(editor.Doc().UndoObj().CanRedo()) << name;
  }
}

TEST(Undo, EmptyStacksDoNothing) {
  TFakeEditor editor;
  editor.Lines().SetText("x");
  editor.ClearLog();
  editor.Doc().Undo();
  editor.Doc().Redo();
  EXPECT_TRUE(editor.Log.empty());
  EXPECT_EQ(editor.Lines().Text(), "x\r\n");
}

// A failure while a step is applied closes the bracket, shows the caret
// and leaves the history consistent with the rows.
TEST(Undo, FailuresLeaveTheEditorsUsable) {
  FailingEditor editor;
  TEditorScreenStrings& doc = editor.Doc();
  editor.Lines().Add("a");
  editor.Lines().Add("b");
  editor.Fail = true;
  EXPECT_THROW(doc.Undo(), std::runtime_error);
  EXPECT_EQ(editor.CaretHides, 0);
  EXPECT_EQ(doc.UpdateCount(), 0);
  EXPECT_EQ(editor.Lines().Text(), "a\r\n");
  EXPECT_TRUE(doc.UndoObj().CanRedo());
  EXPECT_THROW(doc.Redo(), std::runtime_error);
  EXPECT_FALSE(doc.UndoObj().Replaying());
  EXPECT_EQ(editor.CaretHides, 0);
  EXPECT_EQ(editor.Lines().Text(), "a\r\nb\r\n");
  editor.Fail = false;
  // The redo recorded its step before the failure: undo works again.
  doc.Undo();
  EXPECT_EQ(editor.Lines().Text(), "a\r\n");
  doc.Undo();
  EXPECT_EQ(editor.Lines().Text(), "");
}

}  // namespace
}  // namespace tarn::test
