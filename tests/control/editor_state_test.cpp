// The editor's state values on their own: the selection's phases and drag,
// the caret's kept column and hide nesting, and the geometry derived from
// font, settings and window sizes.
#include <gtest/gtest.h>

#include "editor/control/caret_state.h"
#include "editor/control/edit/selection_state.h"
#include "editor/control/view/editor_images.h"
#include "editor/control/view/geometry.h"

namespace tarn {
namespace {

// Press succeeds only while something is selected and StartDrag only after a Press, so a drag
// climbs from None through Pressed to dragging. A call made too early returns false.
TEST(SelectionState, ADragNeedsASelectionAndEndsWithIt) {
  TSelectionState s;
  EXPECT_EQ(s.Phase(), TSelectionPhase::None);
  EXPECT_FALSE(s.Press()) << "nothing to press on";
  EXPECT_FALSE(s.StartDrag());
  s.PlaceAnchor();
  EXPECT_EQ(s.Phase(), TSelectionPhase::AnchorPlaced);
  EXPECT_FALSE(s.Selected());
  EXPECT_FALSE(s.Press()) << "an anchor alone selects nothing";
  s.Select();
  EXPECT_TRUE(s.Selected());
  EXPECT_FALSE(s.StartDrag()) << "a drag starts with a press";
  EXPECT_TRUE(s.Press());
  EXPECT_EQ(s.Drag(), TSelectionDrag::Pressed);
  EXPECT_TRUE(s.StartDrag());
  EXPECT_TRUE(s.Dragging());
  s.Release();
  EXPECT_TRUE(s.Selected()) << "the selection stays after the drag";
  EXPECT_EQ(s.Drag(), TSelectionDrag::None);
  // These calls rebuild a running drag, so that Cancel has both a selection and a drag to clear.
  s.Press();
  s.StartDrag();
  s.Cancel();
  EXPECT_EQ(s.Phase(), TSelectionPhase::None);
  EXPECT_FALSE(s.Dragging()) << "no drag without a selection";
  // A new anchor ends a press of the old selection too.
  s.Select();
  s.Press();
  s.PlaceAnchor();
  EXPECT_EQ(s.Drag(), TSelectionDrag::None);
}

// Cancel drops the selection but leaves the mode, so a box mode set once also holds for the next
// selection.
TEST(SelectionState, TheModeOutlivesTheSelection) {
  TSelectionState s;
  EXPECT_EQ(s.Mode(), smNormal);
  s.SetMode(smBox);
  s.Select();
  s.Cancel();
  EXPECT_EQ(s.Mode(), smBox);
}

// The first Remember wins: 7 survives the later 3, and only after Forget is 3 taken.
TEST(CaretState, TheFirstRememberedColumnIsKeptUntilForgotten) {
  TCaretState c;
  EXPECT_FALSE(c.ColKept());
  c.Remember(7);
  c.Remember(3);
  EXPECT_TRUE(c.ColKept());
  EXPECT_EQ(c.KeptCol(), 7);
  c.Forget();
  EXPECT_FALSE(c.ColKept());
  c.Remember(3);
  EXPECT_EQ(c.KeptCol(), 3);
}

// Hide returns true only on the step from 0 to 1, and Show only on the step back to 0. The count
// runs 1, 2, 1, 0 here, so the inner pair reports false.
TEST(CaretState, HideCountsReportTheOutermostSteps) {
  THideCount h;
  EXPECT_TRUE(h.Hide());
  EXPECT_FALSE(h.Hide());
  EXPECT_TRUE(h.Hidden());
  EXPECT_EQ(h.Count(), 2);
  EXPECT_FALSE(h.Show());
  EXPECT_TRUE(h.Show());
  EXPECT_FALSE(h.Hidden());
}

// Without SetFont or any fitting call the measures stay 0; only the column limit, a constant, is
// there from the start.
TEST(GeometryValues, NothingIsMeasuredBeforeTheFont) {
  const TEditorGeometry g;
  for (int v : {g.FontHeight(), g.ColWidth(), g.VisibleRows(), g.VisibleCols(), g.MaxTopRow(),
                g.HorzOffset(), g.LeftbarDigits(), g.LeftbarWidth(), g.RulerHeight()})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(g.MaxCols(), TEditorGeometry::kMaxCols);
}

TEST(GeometryValues, RowsAndColumnsThatFit) {
  TEditorGeometry g;
  // The extra spacing is added to each font measure: 14 + 2 gives rows of 16 pixels, 7 + 1 gives
  // columns of 8.
  g.SetFont(14, 2, 7, 1);
  EXPECT_EQ(g.FontHeight(), 16);
  EXPECT_EQ(g.ColWidth(), 8);
  EXPECT_EQ(g.CharSpacing()[0], 8);
  EXPECT_EQ(g.CharSpacing()[TEditorGeometry::kMaxCols - 1], 8);
  // The expected counts come from Height - Top - Bar - 5, divided by Row: 285 / 18 gives 15, and
  // with a bar of 16, 269 / 18 gives 14. A window too low for a row still counts one, and a row
  // height of 0 divides as 1, giving 295.
  const struct {
    int Height, Top, Row, Bar, Rows;
  } rows[] = {{300, 10, 18, 0, 15}, {300, 10, 18, 16, 14}, {20, 10, 18, 0, 1}, {300, 0, 0, 0, 295}};
  for (const auto& r : rows) {
    g.FitRows(r.Height, r.Top, r.Row, r.Bar);
    EXPECT_EQ(g.VisibleRows(), r.Rows) << r.Height << " " << r.Row << " " << r.Bar;
  }
  g.FitCols(400, 19, 0);
  EXPECT_EQ(g.VisibleCols(), (400 - 19 - 4) / 8);
  g.FitCols(400, 19, 16);
  EXPECT_EQ(g.VisibleCols(), (400 - 19 - 4 - 16) / 8);
  g.FitCols(10, 19, 0);
  EXPECT_EQ(g.VisibleCols(), 0) << "narrower than the margins";
  // With no font set the column width is 0; the result must be 0 columns, not a division by zero.
  TEditorGeometry zero;
  zero.FitCols(400, 0, 0);
  EXPECT_EQ(zero.VisibleCols(), 0) << "columns 0 wide";
}

TEST(GeometryValues, LeftbarAndRuler) {
  TEditorGeometry g;
  g.SetFont(16, 0, 8, 0);
  // The first argument is a number whose digits are counted, the second the least count. The
  // return value tells whether the count changed: 5 has one digit and is raised to 4, and 999 also
  // ends at 4, hence false.
  EXPECT_TRUE(g.SetLeftbarDigits(5, 4));
  EXPECT_EQ(g.LeftbarDigits(), 4) << "at least the settings' columns";
  EXPECT_FALSE(g.SetLeftbarDigits(999, 4)) << "unchanged";
  EXPECT_TRUE(g.SetLeftbarDigits(123456, 4));
  EXPECT_EQ(g.LeftbarDigits(), 6);
  g.SetLeftbarDigits(2000000000, 4);
  EXPECT_EQ(g.LeftbarDigits(), 8) << "at most 8";
  g.SetLeftbarDigits(-7, 1);
  EXPECT_EQ(g.LeftbarDigits(), 1);
  // The width follows the columns set here, not the digit count of 1 left from above: 3 columns of
  // 8 pixels plus 4 + 2 + 2 make 32.
  g.SetLeftbarColumns(3);
  g.SetLeftbarWidth(4, 2);
  EXPECT_EQ(g.LeftbarWidth(), 4 + 3 * 8 + 2 + 2);
  // The second flag adds one pixel to a shown ruler and counts for nothing when the ruler is off.
  g.SetRuler(true, true);
  EXPECT_EQ(g.RulerHeight(), 11);
  g.SetRuler(true, false);
  EXPECT_EQ(g.RulerHeight(), 10);
  g.SetRuler(false, true);
  EXPECT_EQ(g.RulerHeight(), 0);
}

TEST(GeometryValues, ScrollLimits) {
  TEditorGeometry g;
  g.SetFont(16, 0, 8, 0);
  g.FitRows(16 * 10 + 5, 0, 16, 0);  // 10 rows
  g.FitCols(8 * 40 + 4, 0, 0);       // 40 columns
  int top = 500, left = 990;
  // LimitScroll corrects top and left in place. The highest top row is 100 + 10 - 2 = 108, so 500
  // drops to 108.
  g.LimitScroll(100, top, left);
  EXPECT_EQ(g.MaxTopRow(), 108);
  EXPECT_EQ(top, 108);
  EXPECT_EQ(left, 980) << "half a screen of the widest text stays in view";
  EXPECT_EQ(g.HorzOffset(), 980 * 8);
  // Values within the limits stay. Even with 0 rows the top may reach 0 + 10 - 2 = 8.
  top = 3;
  left = 2;
  g.LimitScroll(0, top, left);
  EXPECT_EQ(g.MaxTopRow(), 8);
  EXPECT_EQ(top, 3);
  EXPECT_EQ(g.HorzOffset(), 16);
  // The argument is subtracted from the offset, so -8 moves the view one column to the right, from
  // 16 to 24 pixels.
  g.ScrollHorz(-8);
  EXPECT_EQ(g.HorzOffset(), 24);
  EXPECT_EQ(g.LimitTopCol(-5), 0);
  EXPECT_EQ(g.LimitTopCol(2000), 980);
  EXPECT_EQ(g.LimitTopCol(17), 17);
}

TEST(EditorImages, EveryImageExistsEmptyFromTheStart) {
  TEditorImages images;
  for (const TBitmap* b :
       {&images.LeftbarEdge, &images.Corner, &images.Ruler, &images.RulerDigits, &images.DigitFont,
        &images.RulerEdge, &images.RulerGauge, &images.RulerMark, &images.RulerMarkDigits})
    EXPECT_TRUE(b->Empty());
  // The digit size is set before any image is drawn, so it does not depend on a bitmap.
  EXPECT_EQ(images.DigitWidth, 5);
  EXPECT_EQ(images.DigitHeight, 9);
}

}  // namespace
}  // namespace tarn
