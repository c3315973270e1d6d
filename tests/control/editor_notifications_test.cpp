// How settings changes and text changes reach the editor: one notification
// per change with the changed object as sender, the reactions that follow,
// Modified and OnChange after every text change.
#include "editor_fixture.h"

namespace tarn::test {
namespace {

using EditorNotifications = EditorTest;

TEST_F(EditorNotifications, EachSettingsChangeArrivesOnceFromItsObject) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  Place(editor);
  struct TCase {
    const char* Name;
    std::function<void()> Change;
    TObject* Sender;
  };
  const std::vector<TCase> cases = {
      {"caret style", [&] { editor.Caret().SetStyle(csBrief); }, &editor.Caret()},
      {"tab width", [&] { editor.Caret().SetTabSpaceCount(4); }, &editor.Caret()},
      {"underline", [&] { editor.Marks().Underline().SetVisible(true); }, &editor.Marks()},
      {"eof colour", [&] { editor.Marks().EofMark().SetColor(clRed); }, &editor.Marks()},
      {"margin", [&] { editor.Margin().SetLeft(30); }, &editor.Margin()},
      {"left bar", [&] { editor.Leftbar().SetVisible(true); }, &editor.Leftbar()},
      {"ruler", [&] { editor.Ruler().SetGaugeRange(8); }, &editor.Ruler()},
      {"view colour", [&] { editor.View().Colors().Ank().SetColor(clRed); }, &editor.View()},
      {"bracket", [&] { editor.View().Brackets().Add(); }, &editor.View()},
      {"view flag", [&] { editor.View().SetUrl(true); }, &editor.View()},
      {"caret assign",
       [&] {
         TEditorCaret other;
         other.SetStyle(csDefault);
         editor.SetCaret(other);
       },
       &editor.Caret()},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    editor.SettingsSenders.clear();
    c.Change();
    EXPECT_EQ(editor.SettingsSenders, std::vector<TObject*>{c.Sender});
  }
  // The same value again notifies nothing.
  editor.SettingsSenders.clear();
  editor.Margin().SetLeft(30);
  editor.Ruler().SetGaugeRange(8);
  editor.View().SetUrl(true);
  EXPECT_TRUE(editor.SettingsSenders.empty());
}

TEST_F(EditorNotifications, ViewChangesResetTheTokenizerStates) {
  TEditor editor;
  Place(editor);
  SetText(editor, "a\r\nb\r\nc\r\n");
  // No brackets, no wrapping: every row's state is computed as -1.
  for (int r = 0; r < 3; ++r) ASSERT_EQ(editor.Rows()->BracketState(r), -1);
  TEditorBracketItem* item = editor.View().Brackets().Add();
  item->SetLeftBracket("<");
  item->SetRightBracket(">");
  SetText(editor, "<a\r\nb\r\nc>\r\nd\r\n");
  EXPECT_EQ(editor.Rows()->BracketState(1), 0) << "inside the bracket from row 0";
  item->SetLeftBracket("[");
  EXPECT_EQ(editor.Rows()->BracketState(1), -1) << "states recomputed for the new bracket";
}

TEST_F(EditorNotifications, ReservedWordsAreCopiedOnlyWhenDifferent) {
  TEditor editor;
  Place(editor);
  TStringList words;
  words.Add("zeta");
  words.Add("alpha");
  words.Add("alpha");
  editor.SetReserveWordList(words);
  EXPECT_EQ(editor.ReserveWordList().Text(), "alpha\r\nzeta\r\n") << "sorted, no duplicates";
  EXPECT_TRUE(editor.IsReserveWord("ALPHA")) << "compared without letter case";
  EXPECT_FALSE(editor.IsReserveWord("alph"));
  // The tokenizer's first-byte filter: both letter cases, nothing else.
  const bool* starts = editor.ReserveWordStarts();
  for (int b = 0; b < 256; ++b)
    EXPECT_EQ(starts[b], b == 'a' || b == 'A' || b == 'z' || b == 'Z') << b;
  // Changing the list makes the rows' states be computed again.
  SetText(editor, "x\r\n");
  editor.Rows()->SetBracketState(0, 5);
  editor.SetReserveWordList(editor.ReserveWordList());
  EXPECT_EQ(editor.Rows()->BracketState(0), 5) << "the same list resets nothing";
  words.Clear();
  words.Add("beta");
  words.Add("\x95\x5C");
  editor.SetReserveWordList(words);
  EXPECT_EQ(editor.Rows()->BracketState(0), -1);
  EXPECT_TRUE(editor.ReserveWordStarts()['B']);
  EXPECT_TRUE(editor.ReserveWordStarts()[0x95]);
  EXPECT_FALSE(editor.ReserveWordStarts()['a']);
}

TEST_F(EditorNotifications, EveryTextChangeSetsModifiedAndFiresOnChangeOnce) {
  TEditor editor;
  Place(editor);
  int changes = 0;
  bool modifiedInHandler = false;
  editor.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &editor);
    modifiedInHandler = editor.Modified();
    ++changes;
  };
  struct TCase {
    const char* Name;
    std::function<void()> Change;
  };
  const std::vector<TCase> cases = {
      {"replace rows", [&] { editor.Rows()->ReplaceRows(0, 0, "abc\r\ndef\r\n"); }},
      {"line put", [&] { editor.Lines().SetStrings(1, "xyz"); }},
      {"line add", [&] { editor.Lines().Add("end"); }},
      {"line delete", [&] { editor.Lines().Delete(0); }},
      {"undo", [&] { editor.Undo(); }},
      {"redo", [&] { editor.Redo(); }},
      {"clear", [&] { editor.Lines().Clear(); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    editor.SetModified(false);
    changes = 0;
    modifiedInHandler = false;
    c.Change();
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(modifiedInHandler) << "Modified is set before OnChange";
  }
  // Changes that are not text changes leave Modified alone.
  editor.SetModified(false);
  changes = 0;
  editor.SetWordWrap(true);
  editor.View().SetMail(true);
  editor.Rows()->ReplaceRows(0, 0, "");  // an empty insertion does nothing
  EXPECT_FALSE(editor.Modified());
  EXPECT_EQ(changes, 0);
}

TEST_F(EditorNotifications, SettingsChangesRecomputeTheGeometryAndRepaint) {
  TEditor editor;
  Place(editor);
  THeadlessWindow& w = Window(editor);
  w.ClearRecords();
  const int left = editor.TextLeft();
  editor.Leftbar().SetVisible(true);
  EXPECT_GT(editor.TextLeft(), left);
  ASSERT_FALSE(w.Invalidations().empty());
  EXPECT_TRUE(w.Invalidations().back().Whole) << "everything is repainted";
  const int top = editor.TextTop();
  editor.Ruler().SetVisible(true);
  EXPECT_EQ(editor.TextTop(), top + 11);
  editor.Ruler().SetEdge(false);
  EXPECT_EQ(editor.TextTop(), top + 10);
}

TEST_F(EditorNotifications, WithoutAWindowSettingsAreOnlyStored) {
  TEditor editor;
  editor.Ruler().SetVisible(true);
  editor.Leftbar().SetVisible(true);
  editor.Marks().Underline().SetVisible(true);
  EXPECT_EQ(editor.RulerHeight(), 0);
  EXPECT_EQ(editor.LeftbarWidth(), 0);
  EXPECT_EQ(editor.Margin().UnderlineHeight, 1) << "kept with or without a window";
  Place(editor);
  EXPECT_EQ(editor.RulerHeight(), 11);
  EXPECT_EQ(editor.LeftbarWidth(), 8 + 4 * 8 + 4 + 2);
}

TEST_F(EditorNotifications, AnAssignedMarginCannotBreakTheUnderlineHeight) {
  TEditor editor;
  Place(editor);
  editor.Marks().Underline().SetVisible(true);
  TEditorMargin other;  // UnderlineHeight 0
  other.SetLeft(5);
  editor.SetMargin(other);
  EXPECT_EQ(editor.Margin().Left(), 5);
  EXPECT_EQ(editor.Margin().UnderlineHeight, 1);
  EXPECT_EQ(editor.RowHeight(), 17);
}

// The Lines' update bracket as the editor control carries it out: caret and
// underline hidden and the caret held in place for the whole bracket, all
// of it undone at the end, with the caret placed after the edits.
TEST_F(EditorNotifications, TheLinesBracketHoldsTheCaretUntilItCloses) {
  TEditor editor;
  PlaceFocused(editor);
  editor.Marks().Underline().SetVisible(true);
  SetText(editor, "one\r\n");
  ASSERT_TRUE(editor.CaretShown());
  editor.Lines().BeginUpdate();
  EXPECT_EQ(editor.CaretHideCount(), 1);
  EXPECT_EQ(editor.UnderlineHideCount(), 1);
  EXPECT_TRUE(editor.CaretUpdateLocked());
  EXPECT_FALSE(editor.CaretShown());
  editor.Lines().Add("two");
  editor.Lines().Add("three");
  EXPECT_FALSE(editor.CaretShown()) << "still held";
  editor.Lines().EndUpdate();
  EXPECT_EQ(editor.CaretHideCount(), 0);
  EXPECT_EQ(editor.UnderlineHideCount(), 0);
  EXPECT_FALSE(editor.CaretUpdateLocked());
  EXPECT_TRUE(editor.CaretShown());
  EXPECT_EQ(editor.Row(), 3) << "after the last line written";
  EXPECT_EQ(editor.Lines().Count(), 3);
}

// A shrinking text moves the caret and top row of every editor on it back
// onto the text, and the last row without a line break holds the caret.
TEST_F(EditorNotifications, AShrinkingTextClampsTheCaretToTheLastRow) {
  TEditor editor;
  Place(editor, 400, 120);
  SetText(editor, "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\n");
  editor.SetTopRow(8);
  editor.SetRow(10);
  ASSERT_EQ(editor.TopRow(), 8);
  editor.Rows()->ReplaceRows(2, 8, "x");
  EXPECT_EQ(editor.RowCount(), 3);
  EXPECT_EQ(editor.Row(), 2) << "on the last row: the text has no final line break";
  EXPECT_EQ(editor.TopRow(), 2);
}

// What the document reads from the editor that owns it follows the
// editor's settings and window.
TEST_F(EditorNotifications, TheDocumentLayoutFollowsTheEditor) {
  TEditor editor;
  Place(editor);
  SetText(editor, std::string(200, 'x') + "\r\n" + "a\r\nb\r\nc\r\n");
  editor.Caret().SetTabSpaceCount(4);
  editor.View().Brackets().Add();
  editor.SetTopRow(2);
  const TDocumentLayout layout = editor.Layout();
  EXPECT_EQ(layout.TabSpaceCount, 4);
  EXPECT_EQ(layout.Delimiters, &editor.Delimiters());
  EXPECT_EQ(layout.RowHeight, editor.RowHeight());
  EXPECT_EQ(layout.ScreenHeight, editor.ScreenHeight());
  EXPECT_EQ(layout.TopRow, 2);
  EXPECT_EQ(layout.BracketCount, 1);
}

}  // namespace
}  // namespace tarn::test
