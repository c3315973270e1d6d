// The editor's geometry: metrics from the font, rows and columns that fit,
// the left bar and ruler sizes, the scroll ranges and their re-clamping.
// Headless fonts: a font of height -c has cells c high and c / 2 wide.
#include "editor_fixture.h"

namespace tarn::test {
namespace {

using EditorGeometry = EditorTest;

// Runs a fresh editor through font heights, leading and character spacing, and compares the
// resulting cell size with hand-computed values.
TEST_F(EditorGeometry, MetricsComeFromTheFont) {
  struct TCase {
    int FontHeight;
    int ExternalLeading;
    int Character;
    int WantFontHeight;
    int WantColWidth;
  };
  // Leading adds to the height: 20 + 3 = 23. Character spacing adds to the width after the halved
  // height is rounded down: 15 / 2 = 7, and 7 + 2 = 9.
  const std::vector<TCase> cases = {
      {-16, 0, 0, 16, 8},
      {-20, 0, 0, 20, 10},
      {-20, 3, 0, 23, 10},
      {-15, 0, 2, 15, 9},
  };
  for (const TCase& c : cases) {
    // Packs the three inputs into one number that differs for every case, so a failure names its
    // case; -20 with leading 3 gives -1970.
    SCOPED_TRACE(c.FontHeight * 100 + c.ExternalLeading * 10 + c.Character);
    // The leading belongs to the platform and outlives the editor, so it is set again for every
    // case, and before the font that is measured with it.
    Headless.SetExternalLeading(c.ExternalLeading);
    TEditor editor;
    Place(editor);
    editor.Font().SetHeight(c.FontHeight);
    editor.Margin().SetCharacter(c.Character);
    EXPECT_EQ(editor.FontHeight(), c.WantFontHeight);
    EXPECT_EQ(editor.ColWidth(), c.WantColWidth);
    // The advance table must agree with the column width in every entry, or text would drift away
    // from the column grid that the caret position is computed on.
    for (int advance : editor.CharSpacing()) ASSERT_EQ(advance, c.WantColWidth);
  }
}

// The row height is the sum of font height, line margin and underline height: 20 + 0 + 1 = 21,
// then 20 + 4 + 1 = 25, and 24 once the underline is hidden.
TEST_F(EditorGeometry, RowHeightCountsTheUnderlineMark) {
  TEditor editor;
  Place(editor);
  editor.Font().SetHeight(-20);
  editor.Margin().SetLine(0);
  EXPECT_EQ(editor.RowHeight(), 20);
  const int rows = editor.VisibleRows();
  editor.Marks().Underline().SetVisible(true);
  EXPECT_EQ(editor.Margin().UnderlineHeight, 1);
  EXPECT_EQ(editor.RowHeight(), 21);
  EXPECT_EQ(editor.VisibleRows(), (300 - editor.TextTop() - 5) / 21);
  // With the text top at 2, 293 pixels hold 14 rows of 20 but only 13 rows of 21, so a stale row
  // count would show here.
  EXPECT_NE(editor.VisibleRows(), rows) << "recomputed with the new row height";
  editor.Margin().SetLine(4);
  EXPECT_EQ(editor.RowHeight(), 25);
  editor.Marks().Underline().SetVisible(false);
  EXPECT_EQ(editor.RowHeight(), 24);
}

// The text origin is the margin plus whatever stands before it. An edged ruler adds 11 pixels, a
// plain one 10, so top margins 2 and 3 both end at 13; the left bar turns margin 8 into 46 + 8 =
// 54.
TEST_F(EditorGeometry, TextOriginFollowsRulerLeftBarAndMargins) {
  struct TCase {
    bool Ruler;
    bool RulerEdge;
    bool Leftbar;
    int Top;
    int Left;
    int WantTop;
    int WantLeft;
  };
  // Left bar: 8 + 4 digits * 8 + 4 + 2 = 46 pixels.
  const std::vector<TCase> cases = {
      {false, false, false, 2, 19, 2, 19}, {true, true, false, 2, 19, 13, 19},
      {true, false, false, 3, 0, 13, 0},   {false, false, true, 0, 8, 0, 54},
      {true, false, true, 2, 8, 12, 54},
  };
  for (const TCase& c : cases) {
    // The index is the element's distance from the start of the vector, which works only because
    // the loop binds by reference; a copy would have an unrelated address.
    SCOPED_TRACE(static_cast<int>(&c - cases.data()));
    TEditor editor;
    Place(editor);
    editor.Ruler().SetEdge(c.RulerEdge);
    editor.Ruler().SetVisible(c.Ruler);
    editor.Leftbar().SetVisible(c.Leftbar);
    editor.Margin().SetTop(c.Top);
    editor.Margin().SetLeft(c.Left);
    EXPECT_EQ(editor.TextTop(), c.WantTop);
    EXPECT_EQ(editor.TextLeft(), c.WantLeft);
    EXPECT_EQ(editor.RulerHeight(), c.Ruler ? (c.RulerEdge ? 11 : 10) : 0);
    if (c.Leftbar) {
      EXPECT_EQ(editor.LeftbarWidth(), 46);
    }
    // Rows and columns fit what is left (outer size 400 x 300).
    EXPECT_EQ(editor.VisibleRows(), (300 - c.WantTop - 5) / 16);
    // Partial columns are dropped: a left edge of 19 leaves 377 pixels and 47 columns, one of 54
    // leaves 342 and 42.
    EXPECT_EQ(editor.VisibleCols(), (400 - c.WantLeft - 4) / 8);
  }
}

TEST_F(EditorGeometry, VisibleRowsIsAtLeastOneAndColumnsNeverNegative) {
  TEditor editor;
  Place(editor, 20, 10);
  // Only 10 - 2 - 5 = 3 pixels remain, less than a row, yet one row is still reported.
  EXPECT_EQ(editor.VisibleRows(), 1);
  // The width is overdrawn, 20 - 19 - 4 = -3, and the result is zero columns.
  EXPECT_EQ(editor.VisibleCols(), 0);
  editor.SetBounds(0, 0, 400, 300);
  EXPECT_EQ(editor.VisibleRows(), (300 - 2 - 5) / 16) << "WM_SIZE recomputes";
  EXPECT_EQ(editor.VisibleCols(), (400 - 19 - 4) / 8);
}

// Builds N rows of "x" with a break between neighbours. FinalBreak ends the last row too, which
// gives the caret a further numbered place after it; with N = 0 the text is empty either way.
std::string Lines(int N, bool FinalBreak) {
  std::string text;
  for (int i = 0; i < N; ++i) text += (i ? "\r\n" : "") + std::string("x");
  if (FinalBreak && N > 0) text += "\r\n";
  return text;
}

// Column is the minimum digit count, and the largest number shown can raise it. Zero-based
// numbering lowers that number by one, so ten rows run from 0 to 9 and need one digit instead of
// two.
TEST_F(EditorGeometry, LeftbarDigitsStayBetweenColumnAndEight) {
  struct TCase {
    int Rows;
    bool FinalBreak;
    bool ZeroBase;
    int Column;
    int Want;
  };
  const std::vector<TCase> cases = {
      {0, false, false, 4, 4},    {0, false, false, 1, 1},    {9, false, false, 1, 1},
      {9, true, false, 1, 2},  // 10 with the place after
      {10, false, true, 1, 1},    {10, false, false, 1, 2},   {999, false, false, 3, 3},
      {1000, false, false, 3, 4}, {10000, true, false, 4, 5},  // n = 10 001
      {9999, false, true, 4, 4},  {5, false, false, 8, 8},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Rows);
    TEditor editor;
    Place(editor);
    SetText(editor, Lines(c.Rows, c.FinalBreak));
    editor.Leftbar().SetColumn(c.Column);
    editor.Leftbar().SetZeroBase(c.ZeroBase);
    editor.Leftbar().SetVisible(true);
    EXPECT_EQ(editor.LeftbarDigits(), c.Want);
    EXPECT_EQ(editor.LeftbarWidth(), 8 + c.Want * 8 + 4 + 2);
  }
}

// Wrapping at 20 cells splits a line of 90 into five rows, which makes the row count and the line
// count differ.
TEST_F(EditorGeometry, LeftbarDigitsCountLogicalLinesInLineMode) {
  TEditor editor;
  Place(editor);
  editor.WrapOption().SetWrapByte(20);
  editor.SetWordWrap(true);
  // 12 lines of 90 cells: 60 rows, but 12 lines.
  std::string text;
  for (int i = 0; i < 12; ++i) text += std::string(90, 'a') + "\r\n";
  SetText(editor, text);
  ASSERT_EQ(editor.RowCount(), 60);
  editor.Leftbar().SetColumn(1);
  editor.Leftbar().SetVisible(true);
  EXPECT_EQ(editor.LeftbarDigits(), 2) << "61 rows shown";
  editor.Leftbar().SetShowNumberMode(nmLine);
  EXPECT_EQ(editor.LeftbarDigits(), 2) << "lines 1 ... 13";
  // This is the case that tells the modes apart: the text has ten rows, which would need two
  // digits, but only two lines.
  SetText(editor, std::string(90, 'a') + "\r\n" + std::string(90, 'a'));
  EXPECT_EQ(editor.LeftbarDigits(), 1) << "two lines";
  editor.Leftbar().SetShowNumber(false);
  editor.Leftbar().SetColumn(3);
  EXPECT_EQ(editor.LeftbarDigits(), 3) << "without numbers the column count";
}

TEST_F(EditorGeometry, ATextChangeThatAddsADigitWidensTheLeftBar) {
  TEditor editor;
  Place(editor);
  editor.Leftbar().SetColumn(3);
  editor.Leftbar().SetVisible(true);
  SetText(editor, Lines(998, true));  // 999 numbers
  const int narrow = editor.LeftbarWidth();
  const int cols = editor.VisibleCols();
  editor.Lines().Add("y");
  EXPECT_EQ(editor.LeftbarDigits(), 4);
  EXPECT_EQ(editor.LeftbarWidth(), narrow + 8);
  // The bar grows by 8 pixels, exactly one cell, so exactly one column is lost whatever the
  // rounding was.
  EXPECT_EQ(editor.VisibleCols(), cols - 1);
}

TEST_F(EditorGeometry, VerticalRangeAndMaxTopRow) {
  struct TCase {
    int Rows;
    bool FinalBreak;
  };
  for (TCase c : std::vector<TCase>{{0, false}, {1, false}, {100, false}, {100, true}}) {
    SCOPED_TRACE(c.Rows);
    TEditor editor;
    editor.SetScrollBars(ssVertical);
    // 20 visible rows of 16 pixels: 20 * 16 + 2 + 5.
    Place(editor, 400, 20 * 16 + 7);
    SetText(editor, Lines(c.Rows, c.FinalBreak));
    ASSERT_EQ(editor.VisibleRows(), 20);
    const int rowCount = editor.RowCount();
    // For 100 rows this is 118. A Win32 scroll bar stops at nMax - nPage + 1, here 118 - 20 + 1 =
    // 99, which puts the last row at the top.
    EXPECT_EQ(editor.MaxTopRow(), std::max(0, rowCount + 20 - 2));
    const TScrollInfo bar = Window(editor).ScrollBar(SB_VERT);
    EXPECT_EQ(bar.nMin, 0);
    // An empty text gives 18, less than a page. Raising the maximum to 20 keeps the range of 21
    // units larger than the page, so the bar has somewhere to go.
    EXPECT_EQ(bar.nMax, std::max(20, editor.MaxTopRow()));
    EXPECT_EQ(bar.nPage, 20u);
    EXPECT_EQ(bar.nPos, 0);
  }
}

TEST_F(EditorGeometry, HorizontalRangeReachesHalfAScreenPastColumn1000) {
  TEditor editor;
  editor.SetScrollBars(ssHorizontal);
  Place(editor);
  const TScrollInfo bar = Window(editor).ScrollBar(SB_HORZ);
  // With 47 visible columns this is 23 + 1000 = 1023, so the furthest thumb position is 1023 - 47
  // + 1 = 977.
  EXPECT_EQ(bar.nMax, editor.VisibleCols() / 2 + 1000);
  EXPECT_EQ(bar.nPage, static_cast<unsigned>(editor.VisibleCols()));
  EXPECT_EQ(editor.MaxCols(), 1000);
}

TEST_F(EditorGeometry, TopRowIsReclampedWhenTheTextShrinks) {
  TEditor editor;
  editor.SetScrollBars(ssVertical);
  Place(editor);
  SetText(editor, Lines(200, true));
  editor.SetTopRow(150);
  ASSERT_EQ(editor.TopRow(), 150);
  EXPECT_EQ(Window(editor).ScrollBar(SB_VERT).nPos, 150);
  // SetText clears the rows before inserting, so the old top row of 150 meets an empty text first.
  // The checks below therefore state bounds, not an exact position.
  SetText(editor, Lines(10, false));
  EXPECT_LE(editor.TopRow(), editor.RowCount());
  EXPECT_LE(editor.Row(), editor.RowCount() - 1);
  editor.Rows()->Clear();
  EXPECT_EQ(editor.TopRow(), 0);
  EXPECT_EQ(editor.Row(), 0);
}

TEST_F(EditorGeometry, TopRowAndTopColClampToTheirRanges) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  Place(editor);
  SetText(editor, Lines(30, true));
  int topRowChanges = 0, topColChanges = 0;
  editor.OnTopRowChange = [&](TObject*) { ++topRowChanges; };
  editor.OnTopColChange = [&](TObject*) { ++topColChanges; };
  editor.SetTopRow(500);
  // The limit is the row count, not MaxTopRow, which describes the scroll bar's range and would be
  // larger here.
  EXPECT_EQ(editor.TopRow(), 30) << "at most the row count";
  editor.SetTopRow(-3);
  EXPECT_EQ(editor.TopRow(), 0);
  editor.SetTopRow(0);
  EXPECT_EQ(topRowChanges, 2) << "only real scrolls";
  editor.SetTopCol(5000);
  // With 47 visible columns this is 1000 - 23 = 977, the same end the horizontal scroll bar
  // reaches.
  EXPECT_EQ(editor.TopCol(), 1000 - editor.VisibleCols() / 2);
  EXPECT_EQ(editor.HorzOffset(), editor.TopCol() * editor.ColWidth());
  editor.SetTopCol(-1);
  EXPECT_EQ(editor.TopCol(), 0);
  EXPECT_EQ(editor.HorzOffset(), 0);
  EXPECT_EQ(topColChanges, 2);
  // No hide may stay pending after a scroll, not even after the call that changed nothing; a
  // leftover would keep the caret hidden.
  EXPECT_EQ(editor.CaretHideCount(), 0);
  EXPECT_EQ(editor.UnderlineHideCount(), 0);
}

// Every case changes one style on a fresh editor, so no italic setting carries over to the next.
TEST_F(EditorGeometry, HasItalicLooksAtTheFontTokensAndBracketsButNotTheSelection) {
  struct TCase {
    const char* Name;
    std::function<void(TEditor&)> Make;
    bool Want;
  };
  const std::vector<TCase> cases = {
      {"nothing", [](TEditor&) {}, false},
      {"font", [](TEditor& e) { e.Font().SetStyleBits(kFontItalic); }, true},
      {"comment", [](TEditor& e) { e.View().Colors().Comment().SetStyle({fsItalic}); }, true},
      {"url",
       [](TEditor& e) {
         e.View().Colors().Url().SetStyle({fsItalic, fsBold});
       },
       true},
      {"bold only", [](TEditor& e) { e.View().Colors().Ank().SetStyle({fsBold}); }, false},
      {"selection", [](TEditor& e) { e.View().Colors().Select().SetStyle({fsItalic}); }, false},
      {"bracket",
       [](TEditor& e) {
         TEditorBracketItem* item = e.View().Brackets().Add();
         item->ItemColor().SetStyle({fsItalic});
       },
       true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TEditor editor;
    Place(editor);
    c.Make(editor);
    EXPECT_EQ(editor.HasItalic(), c.Want);
  }
}

}  // namespace
}  // namespace tarn::test
