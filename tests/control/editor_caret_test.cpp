// The system caret of the editor: it exists only while the editor has the
// focus, its shape follows the mode and the character under it, it is shown
// only when no hide is pending and it is in view; its position, the input
// method's composition window, OnCaretMoved and scrolling it into view.
#include "editor_fixture.h"

namespace tarn::test {
namespace {

const std::string A = "\x82\xA0";  // あ

using EditorCaret = EditorTest;

TEST_F(EditorCaret, TheCaretExistsOnlyWhileFocused) {
  TEditor editor, other;
  Place(editor);
  Place(other);
  EXPECT_EQ(Headless.Caret(), nullptr) << "no focus yet";
  editor.SetFocus();
  ASSERT_NE(Headless.Caret(), nullptr);
  EXPECT_EQ(Headless.Caret()->Owner, &Window(editor));
  EXPECT_TRUE(Headless.Caret()->Visible());
  EXPECT_TRUE(editor.CaretShown());
  other.SetFocus();
  EXPECT_EQ(Headless.Caret()->Owner, &Window(other)) << "the caret moved with the focus";
  EXPECT_FALSE(editor.CaretShown());
  Form.SetFocus();
  EXPECT_EQ(Headless.Caret(), nullptr);
  editor.SetFocus();
  EXPECT_TRUE(Headless.Caret()->Visible());
  EXPECT_TRUE(editor.CaretShown());
}

TEST_F(EditorCaret, ShapeFollowsModeStyleAndTheCharacterUnderIt) {
  struct TCase {
    const char* Name;
    bool Overwrite;
    TEditorCaretStyle Style;
    int Col;  // 0: on "x", 1: on the double-byte character
    TPoint Size;
  };
  // Cells 16 high and 8 wide, plus 3 pixels of character spacing.
  const std::vector<TCase> cases = {
      {"bar", false, csDefault, 0, {2, 16}},
      {"bar on a wide character", false, csDefault, 1, {2, 16}},
      {"underline", false, csBrief, 0, {8, 2}},
      {"underline on a wide character", false, csBrief, 1, {16, 2}},
      {"block", true, csDefault, 0, {8, 16}},
      {"block on a wide character", true, csBrief, 1, {16, 16}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditor editor;
    PlaceFocused(editor);
    editor.Margin().SetCharacter(3);
    ASSERT_EQ(editor.ColWidth(), 11);
    SetText(editor, "x" + A);
    editor.Caret().SetStyle(c.Style);
    editor.SetOverwriteMode(c.Overwrite);
    editor.SetCol(c.Col);
    EXPECT_EQ(CaretSize(), c.Size);
    EXPECT_TRUE(Headless.Caret()->Visible());
  }
}

TEST_F(EditorCaret, PositionAndCompositionWindowFollowTheCaret) {
  TEditor editor;
  PlaceFocused(editor);
  editor.Margin().SetLeft(30);
  editor.Margin().SetTop(4);
  SetText(editor, "abcdef\r\nabcdef\r\nabcdef");
  int moved = 0;
  editor.OnCaretMoved = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &editor);
    ++moved;
  };
  editor.SetRowCol(2, 3);
  EXPECT_EQ(editor.CaretPixelPos(), (TPoint{30 + 3 * 8, 4 + 2 * 16}));
  EXPECT_EQ(Headless.Caret()->Pos, editor.CaretPixelPos());
  EXPECT_EQ(moved, 1) << "one notification for the compound move";
  const TCompositionForm& form = Window(editor).CompositionForm();
  EXPECT_EQ(form.dwStyle, static_cast<uint32_t>(CFS_POINT));
  EXPECT_EQ(form.ptCurrentPos, (TPoint{54, 36}));
  EXPECT_EQ(Window(editor).CompositionFont(), editor.Font().Key());
  // The underline caret sits on the bottom two pixels of the text line.
  editor.Caret().SetStyle(csBrief);
  EXPECT_EQ(Headless.Caret()->Pos, (TPoint{54, 36 + 14}));
  EXPECT_EQ(Window(editor).CompositionForm().ptCurrentPos, (TPoint{54, 36}));
  editor.SetOverwriteMode(true);
  EXPECT_EQ(Headless.Caret()->Pos, (TPoint{54, 36}));
}

TEST_F(EditorCaret, NothingHappensWithoutTheFocus) {
  TEditor editor;
  Place(editor);
  SetText(editor, "abc\r\ndef");
  int moved = 0;
  editor.OnCaretMoved = [&](TObject*) { ++moved; };
  Headless.ClearCaretCalls();
  editor.SetRowCol(1, 2);
  editor.Caret().SetStyle(csBrief);
  EXPECT_EQ(moved, 0);
  EXPECT_TRUE(Headless.CaretCalls().empty());
  EXPECT_EQ(Window(editor).CompositionWindowCount(), 0);
}

TEST_F(EditorCaret, HidingNestsAndTheLastShowShowsIt) {
  TEditor editor;
  PlaceFocused(editor);
  ASSERT_TRUE(Headless.Caret()->Visible());
  editor.HideCaret();
  EXPECT_FALSE(Headless.Caret()->Visible());
  EXPECT_FALSE(editor.CaretShown());
  editor.HideCaret();
  editor.ShowCaret();
  EXPECT_FALSE(Headless.Caret()->Visible()) << "one hide is still pending";
  EXPECT_EQ(editor.CaretHideCount(), 1);
  // A caret update while hidden does not show it.
  editor.SetCol(1);
  EXPECT_FALSE(Headless.Caret()->Visible());
  editor.ShowCaret();
  EXPECT_TRUE(Headless.Caret()->Visible());
  EXPECT_TRUE(editor.CaretShown());
  EXPECT_EQ(editor.CaretHideCount(), 0);
}

TEST_F(EditorCaret, AHiddenScopeIsReleasedWhenItFails) {
  TEditor editor;
  PlaceFocused(editor);
  SetText(editor, "abc\r\n");
  // A line edit hides the caret around the document's replacement.
  EXPECT_THROW(editor.Lines().SetStrings(7, "x"), EListError);
  EXPECT_EQ(editor.CaretHideCount(), 0);
  EXPECT_EQ(editor.UnderlineHideCount(), 0);
  EXPECT_TRUE(Headless.Caret()->Visible());
}

TEST_F(EditorCaret, ACaretOutOfViewIsNotShown) {
  TEditor editor;
  PlaceFocused(editor, 400, 7 + 10 * 16);  // 10 rows
  ASSERT_EQ(editor.VisibleRows(), 10);
  std::string text;
  for (int i = 0; i < 40; ++i) text += "line\r\n";
  SetText(editor, text);
  editor.SetRow(30);
  EXPECT_EQ(editor.TopRow(), 21) << "scrolled so the caret row is the last whole one";
  EXPECT_TRUE(Headless.Caret()->Visible());
  // Scrolling away from the caret (as a scroll bar does) leaves it hidden.
  editor.HideCaret();
  editor.SetTopRow(0);
  editor.ShowCaret();
  EXPECT_TRUE(editor.CaretOutOfView());
  EXPECT_FALSE(Headless.Caret()->Visible());
  EXPECT_FALSE(editor.CaretShown());
  // The row just past the last whole one still counts as in view.
  editor.HideCaret();
  editor.SetTopRow(20);
  editor.ShowCaret();
  EXPECT_FALSE(editor.CaretOutOfView());
  EXPECT_TRUE(Headless.Caret()->Visible());
}

TEST_F(EditorCaret, ScrollingIntoViewJumpsAQuarterWidthHorizontally) {
  TEditor editor;
  PlaceFocused(editor);
  editor.Caret().FreeCaret = true;
  const int visible = editor.VisibleCols();
  ASSERT_GT(visible, 20);
  struct TStep {
    int Col;
    int WantTopCol;
  };
  const std::vector<TStep> steps = {
      {visible - 1, 0},                              // still in view
      {visible, visible / 4},                        // a quarter at least
      {visible * 3, visible * 2 + 1},                // far right: the caret column ends the view
      {visible * 2 + 1, visible * 2 + 1},            // in view again
      {visible * 2, visible * 2 + 1 - visible / 4},  // left by a quarter
      {2, 2},                                        // left onto the caret column
      {0, 0},
      {1000, 1000 - visible + 1},  // the last column can be reached
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.Col);
    editor.SetCol(s.Col);
    EXPECT_EQ(editor.TopCol(), s.WantTopCol);
    EXPECT_EQ(editor.HorzOffset(), editor.TopCol() * 8);
  }
}

TEST_F(EditorCaret, KeyRepeatDefersTheCompositionWindow) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  PlaceFocused(editor);
  SetText(editor, "abcdef");
  const int before = Window(editor).CompositionWindowCount();
  editor.FCaretState.KeyRepeating = true;
  editor.SetCol(3);
  EXPECT_TRUE(editor.CaretMovePending());
  EXPECT_EQ(Window(editor).CompositionWindowCount(), before);
  EXPECT_EQ(Headless.Caret()->Pos.X, editor.TextLeft() + 24) << "the caret itself moves";
  editor.FCaretState.KeyRepeating = false;
  editor.UpdateImeWindow();
  EXPECT_FALSE(editor.CaretMovePending());
  EXPECT_EQ(Window(editor).CompositionForm().ptCurrentPos.X, editor.TextLeft() + 24);
}

TEST_F(EditorCaret, AFontChangeBringsTheViewBackToTheLeftEdge) {
  TEditor editor;
  PlaceFocused(editor);
  editor.Caret().FreeCaret = true;
  editor.SetCol(200);
  ASSERT_GT(editor.TopCol(), 0);
  editor.Font().SetHeight(-20);
  EXPECT_EQ(editor.Col(), 0);
  EXPECT_EQ(editor.TopCol(), 0);
  EXPECT_EQ(editor.HorzOffset(), 0);
  EXPECT_EQ(editor.ColWidth(), 10);
  EXPECT_EQ(CaretSize(), (TPoint{2, 20})) << "the caret follows the new font";
}

TEST_F(EditorCaret, TheUnderlineFollowsTheCaretRow) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  PlaceFocused(editor);
  editor.Marks().Underline().SetVisible(true);
  SetText(editor, "a\r\nb\r\nc\r\n");
  editor.EraseUnderlineCalls = editor.DrawUnderlineCalls = 0;
  editor.SetRow(2);
  EXPECT_EQ(editor.EraseUnderlineCalls, 1);
  EXPECT_EQ(editor.DrawUnderlineCalls, 1);
  EXPECT_EQ(editor.UnderlineHideCount(), 0);
  // Drawn on the row's bottom pixel line, from the text's left edge.
  const int y = editor.UnderlineY(2);
  EXPECT_EQ(y, editor.TextTop() + 2 * 17 + 16);
  EXPECT_EQ(Window(editor).Surface().Pixel(editor.TextLeft() + 3, y),
            ColorToRGB(editor.Marks().Underline().Color()));
  EXPECT_EQ(editor.UnderlineY(-5), -1);
  EXPECT_EQ(editor.UnderlineY(500), -1);
}

}  // namespace
}  // namespace tarn::test
