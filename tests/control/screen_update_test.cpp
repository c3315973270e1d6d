// Repainting after changes: TEditorScreen::Update invalidates the rows a
// change touched and scrolls the rows below, the rows' invalidation reaches
// the selection's extra pixel, the left bar is renumbered after a change
// above the view, and every caller that repaints leaves the window as a
// full paint would.
#include <string>
#include <vector>

#include "editor/model/screen_strings.h"
#include "paint_fixture.h"

namespace tarn::test {
namespace {

class ScreenUpdateTest : public PaintTest {
 protected:
  ScreenUpdateTest() {
    Editor->Marks().EofMark().SetVisible(true);
    Editor->Marks().RetMark().SetVisible(true);
    // Numbers in their own background, at another column on each row.
    Editor->View().Colors().Int().SetBkColor(kGreen);
    Reload();
  }

  // Forty rows, painted.
  void Reload() {
    std::string text;
    for (int i = 0; i < 40; ++i)
      text += std::string(static_cast<size_t>(i % 7), ' ') + "r" + std::to_string(i) + " " +
              std::to_string(i) + "\r\n";
    SetText(*Editor, text);
    PaintAll();
    Window(*Editor).ClearRecords();
  }

  std::vector<TColorRef> Pixels() {
    std::vector<TColorRef> pixels;
    for (int y = 0; y < Surface().Height(); ++y)
      for (int x = 0; x < Surface().Width(); ++x) pixels.push_back(Surface().PixelAt(x, y));
    return pixels;
  }
  // The window after an incremental repaint equals a full paint, and no
  // invalidation erased.
  void ExpectAsFullPaint() {
    EXPECT_FALSE(Window(*Editor).NeedsPaint());
    for (const TInvalidation& i : Window(*Editor).Invalidations()) EXPECT_FALSE(i.Erase);
    const std::vector<TColorRef> now = Pixels();
    PaintAll();
    const std::vector<TColorRef> full = Pixels();
    ASSERT_EQ(now.size(), full.size());
    int differ = 0, first = -1;
    for (size_t i = 0; i < now.size(); ++i)
      if (now[i] != full[i]) {
        if (first < 0) first = static_cast<int>(i);
        ++differ;
      }
    EXPECT_EQ(differ, 0) << "first at x " << first % Surface().Width() << " y "
                         << first / Surface().Width();
  }
  // The rows' invalidations (those reaching the left edge) as rectangles.
  std::vector<TRect> RowInvalidations() {
    std::vector<TRect> rects;
    for (const TInvalidation& i : Window(*Editor).Invalidations())
      if (!i.Ignored && i.Rect.Left == 0) rects.push_back(i.Rect);
    return rects;
  }
  TRect Rows(int First, int Last, int Extra = 0) {
    return Rect(0, RowTop(First), 400, RowTop(Last) + 16 + Extra);
  }
};

TEST_F(ScreenUpdateTest, AChangeRepaintsItsRowsAndScrollsThoseBelow) {
  const int visible = Editor->VisibleRows();
  ASSERT_EQ(visible, 18);
  struct Case {
    const char* Name;
    int First, Count;
    std::string Text;
    std::vector<TRect> Invalidated;
    int ScrollRows;  // 0: none
    int ScrollFrom;  // the first row moved
  };
  const Case cases[] = {
      // The line after a replaced line end comes out of the re-wrap
      // unchanged: it is moved, not repainted.
      {"d = 0", 3, 1, "changed 5\r\n", {Rows(3, 3)}, 0, 0},
      {"d > 0", 3, 1, "a 1\r\nb 2\r\n", {Rows(3, 4)}, 1, 5},
      {"d < 0", 3, 2, "c 3\r\n", {Rows(3, 3)}, -1, 4},
      {"d < 0, rows deleted", 3, 2, "", {Rows(2, 3)}, -2, 3},
      {"|d| > VisibleRows",
       3,
       0,
       std::string(static_cast<size_t>(19), 'x') + "\r\n" +
           [] {
             std::string s;
             for (int i = 0; i < 19; ++i) s += "y\r\n";
             return s;
           }(),
       {Rect(0, Editor->TextTop(), 400, 300)},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Reload();
    Editor->Rows()->ReplaceRows(c.First, c.Count, c.Text);
    EXPECT_EQ(RowInvalidations(), c.Invalidated);
    const std::vector<TScrollCall>& scrolls = Window(*Editor).Scrolls();
    if (c.ScrollRows == 0) {
      EXPECT_TRUE(scrolls.empty());
    } else {
      ASSERT_EQ(scrolls.size(), 1u);
      EXPECT_EQ(scrolls[0].DY, c.ScrollRows * Editor->RowHeight());
      EXPECT_EQ(scrolls[0].DX, 0);
      // The left bar does not move.
      EXPECT_EQ(scrolls[0].Clip, Rect(Editor->TextLeft(), RowTop(c.ScrollFrom), 400, 300));
    }
    ExpectAsFullPaint();
  }
}

TEST_F(ScreenUpdateTest, AChangeAtTheEndRepaintsThePlaceAfterIt) {
  SetText(*Editor, "a\r\nb\r\n");
  PaintAll();
  Window(*Editor).ClearRecords();
  Editor->Rows()->ReplaceRows(2, 0, "c\r\n");
  // The new row and the row after it (where "[EOF]" goes now).
  const std::vector<TRect> rects = RowInvalidations();
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects.back(), Rows(3, 3));
  ExpectAsFullPaint();
  EXPECT_EQ(Editor->MarkLog.back(),
            "eof " + std::to_string(ColX(0)) + " " + std::to_string(RowTop(3)));
}

TEST_F(ScreenUpdateTest, RowsInvalidatedReachTheSelectionsExtraPixel) {
  Editor->Marks().Underline().SetVisible(true);
  PaintAll();
  Window(*Editor).ClearRecords();
  Editor->InvalidateRows(4, 2);
  EXPECT_EQ(RowInvalidations(), std::vector<TRect>{Rows(2, 4, 1)});
  // Rows off the screen are not invalidated.
  Window(*Editor).ClearRecords();
  Editor->InvalidateRows(30, 35);
  EXPECT_TRUE(RowInvalidations().empty());
}

TEST_F(ScreenUpdateTest, LineNumbersBelowAChangeAboveTheViewAreRenumbered) {
  Editor->Leftbar().SetVisible(true);
  Editor->Leftbar().SetShowNumberMode(nmLine);
  Editor->SetTopRow(10);
  ASSERT_EQ(Editor->TopRow(), 10);
  PaintAll();
  Editor->LeftbarLog.clear();
  Editor->Rows()->ReplaceRows(2, 0, "new 1\r\n");
  ASSERT_FALSE(Editor->LeftbarLog.empty());
  // From the change's end to the bottom of the view, not of the change.
  const std::string& call = Editor->LeftbarLog.back();
  EXPECT_EQ(call.substr(call.find(' ') + 1), std::to_string(10 + Editor->VisibleRows()));
  EXPECT_LE(std::stoi(call), 4);
  // Row numbers stay with their screen positions away from the text's end.
  Editor->Leftbar().SetShowNumberMode(nmRow);
  Editor->LeftbarLog.clear();
  Editor->Rows()->ReplaceRows(2, 0, "new 2\r\n");
  EXPECT_TRUE(Editor->LeftbarLog.empty());
}

TEST_F(ScreenUpdateTest, EveryCallerThatRepaintsLeavesAFullPaint) {
  struct Case {
    const char* Name;
    std::function<void()> Act;
  };
  const Case cases[] = {
      {"scroll down", [&] { Editor->SetTopRow(3); }},
      {"scroll up", [&] { Editor->SetTopRow(1); }},
      {"scroll right", [&] { Editor->SetTopCol(2); }},
      {"scroll left", [&] { Editor->SetTopCol(0); }},
      {"settings", [&] { Editor->Marks().RetMark().SetColor(kRed); }},
      {"margins", [&] { Editor->Margin().SetLine(2); }},
      {"colour", [&] { Editor->SetColor(0x00DDEEFF); }},
      {"font", [&] { Editor->Font().SetHeight(-20); }},
      {"caret", [&] { Editor->SetRowCol(5, 3); }},
      {"typing", [&] { Editor->Rows()->ReplaceRows(6, 1, "typed 99\r\n"); }},
      {"undo", [&] { Editor->Undo(); }},
      {"rows changed", [&] { Editor->Rows()->ReplaceRows(0, 3, ""); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Window(*Editor).ClearRecords();
    c.Act();
    Editor->Update();
    ExpectAsFullPaint();
  }
  // Another editor's document.
  auto other = TEditor::Create<TPaintEditor>();
  other->SetBorderStyle(bsNone);
  Place(*other, 400, 300);
  SetText(*other, "other 1\r\nother 2");
  Window(*Editor).ClearRecords();
  Editor->ShareRows(other.get());
  Editor->Update();
  ExpectAsFullPaint();
}

}  // namespace
}  // namespace tarn::test
