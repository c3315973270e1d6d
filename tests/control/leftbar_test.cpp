// The left bar and the corner: the numbers of each numbering rule painted
// beside the rows, blanks and the edge strip, the invalidation of its rows,
// the window scroll when the bar gains a digit, and the corner image for
// every combination of the bars and their edges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ruler_fixture.h"

namespace tarn::test {
namespace {

std::string Lines(int Count, bool FinalBreak) {
  std::string text;
  for (int i = 0; i < Count; ++i)
    text += "line" + std::string(i + 1 < Count || FinalBreak ? "\r\n" : "");
  return text;
}

class LeftbarTest : public RulerFixture {
 protected:
  LeftbarTest() { Editor.Leftbar().SetVisible(true); }

  // What PaintLeftbar(First, Last) drew beside each row: the number's text,
  // or "" for a blank row; every output and fill checked for its place.
  std::vector<std::string> Painted(int First, int Last) {
    Screen().ClearCalls();
    Editor.PaintLeftbar(First, Last);
    std::vector<std::string> rows;
    const std::vector<TDrawCall>& calls = Screen().Calls();
    EXPECT_FALSE(calls.empty());
    if (calls.empty()) return rows;
    // The edge strip first, at the bar's right edge from the first row down.
    EXPECT_EQ(calls[0].Kind, dcBitBlt);
    EXPECT_EQ(calls[0].Rect.Left, Editor.LeftbarWidth() - 2);
    EXPECT_EQ(calls[0].Rect.Top, Editor.TextTop());
    const int h = Editor.RowHeight();
    for (std::size_t i = 1; i < calls.size(); ++i) {
      const int r = First + static_cast<int>(i) - 1;
      const int y = Editor.TextTop() + (r - Editor.TopRow()) * h;
      const TRect row = Rect(0, y, Editor.LeftbarWidth() - 2, y + h);
      const TDrawCall& c = calls[i];
      if (c.Kind == dcFillRect) {
        EXPECT_EQ(c.Rect, row) << r;
        EXPECT_EQ(c.Color, static_cast<TColorRef>(kLeftbarBk));
        rows.push_back("");
        continue;
      }
      EXPECT_EQ(c.Kind, dcTextOut) << r;
      const TTextOutCall& t = c.Text;
      EXPECT_EQ(t.X, Editor.Leftbar().LeftMargin()) << r;
      EXPECT_EQ(t.Y, y) << r;
      EXPECT_EQ(t.Options, ETO_OPAQUE | ETO_CLIPPED);
      EXPECT_EQ(t.Rect, row) << r;
      EXPECT_EQ(t.TextColor, static_cast<TColorRef>(kLeftbarInk));
      EXPECT_EQ(t.BkColor, static_cast<TColorRef>(kLeftbarBk));
      EXPECT_FALSE(t.Transparent);
      EXPECT_EQ(t.Font.Height, -16);
      EXPECT_EQ(t.Dx, std::vector<int>(t.Text.size(), Editor.ColWidth()));
      rows.push_back(t.Text);
    }
    return rows;
  }
};

TEST_F(LeftbarTest, NumbersOfEachRule) {
  struct TCase {
    const char* Name;
    std::string Text;
    int WrapByte;  // 0: no wrapping
    TEditorShowNumberMode Mode;
    bool ZeroBase;
    bool ZeroLead;
    int TopRow;
    // The rows from TopRow on; all further rows are blank.
    std::vector<std::string> Want;
  };
  const std::string longLine(50, 'a');
  const std::string wrapped = longLine + "\r\nshort\r\n" + std::string(25, 'x');
  const TCase cases[] = {
      {"120 rows, zeros",
       Lines(120, true),
       0,
       nmRow,
       false,
       true,
       0,
       {"0001", "0002", "0003", "0004", "0005", "0006", "0007", "0008", "0009", "0010", "0011",
        "0012", "0013", "0014", "0015", "0016", "0017", "0018", "0019"}},
      // The empty place after the final line break has a number, no row below it.
      {"120 rows, the end",
       Lines(120, true),
       0,
       nmRow,
       false,
       true,
       115,
       {"0116", "0117", "0118", "0119", "0120", "0121"}},
      {"no final line break", Lines(3, false), 0, nmRow, false, false, 0, {"   1", "   2", "   3"}},
      {"empty text", "", 0, nmRow, false, false, 0, {"   1"}},
      {"zero base", Lines(2, true), 0, nmRow, true, false, 0, {"   0", "   1", "   2"}},
      // Row numbers count the rows of a wrapped line.
      {"rows of a wrapped line",
       wrapped,
       20,
       nmRow,
       false,
       false,
       0,
       {"   1", "   2", "   3", "   4", "   5", "   6"}},
      // Line numbers: only a line's first row.
      {"lines with wrap", wrapped, 20, nmLine, false, false, 0, {"   1", "", "", "   2", "   3"}},
      {"lines from a continuation row",
       wrapped,
       20,
       nmLine,
       false,
       false,
       1,
       {"", "", "   2", "   3"}},
      {"lines from a line's start", wrapped, 20, nmLine, false, true, 3, {"0002", "0003"}},
      {"lines, zero base, final break",
       Lines(2, true),
       0,
       nmLine,
       true,
       false,
       0,
       {"   0", "   1", "   2"}},
      {"lines of an empty text", "", 0, nmLine, false, false, 0, {"   1"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.SetTopRow(0);
    if (c.WrapByte > 0) {
      Editor.WrapOption().SetWrapByte(c.WrapByte);
      Editor.SetWordWrap(true);
    } else {
      Editor.SetWordWrap(false);
    }
    Editor.Leftbar().SetShowNumberMode(c.Mode);
    Editor.Leftbar().SetZeroBase(c.ZeroBase);
    Editor.Leftbar().SetZeroLead(c.ZeroLead);
    SetText(Editor, c.Text);
    if (!Editor.HandleAllocated()) Place(Editor);
    Editor.SetTopRow(c.TopRow);
    ASSERT_EQ(Editor.TopRow(), c.TopRow);
    const int last = c.TopRow + Editor.VisibleRows();
    std::vector<std::string> want = c.Want;
    want.resize(static_cast<std::size_t>(last - c.TopRow + 1));
    EXPECT_EQ(Painted(c.TopRow, last), want);
  }
}

TEST_F(LeftbarTest, EdgeStrip) {
  struct TCase {
    bool Edge;
    TColorRef Left, Right;
  };
  Place(Editor);
  for (const TCase& c :
       {TCase{true, kWhite, kGray},
        TCase{false, static_cast<TColorRef>(kLeftbarBk), static_cast<TColorRef>(kLeftbarInk)}}) {
    SCOPED_TRACE(c.Edge ? "edge" : "separator");
    Editor.Leftbar().SetEdge(c.Edge);
    EXPECT_EQ(Editor.FImages.LeftbarEdge.Width(), 2);
    EXPECT_EQ(Editor.FImages.LeftbarEdge.Height(), 768);
    Editor.PaintLeftbar(0, Editor.VisibleRows());
    const int w = Editor.LeftbarWidth();
    for (int y = Editor.TextTop(); y < Editor.ClientHeight(); ++y) {
      ASSERT_EQ(Screen().PixelAt(w - 2, y), c.Left) << y;
      ASSERT_EQ(Screen().PixelAt(w - 1, y), c.Right) << y;
    }
    // The numbers' cells are the bar's background (the headless screen draws no glyphs).
    EXPECT_EQ(Screen().PixelAt(0, Editor.TextTop()), static_cast<TColorRef>(kLeftbarBk));
    EXPECT_EQ(Screen().PixelAt(w - 3, Editor.ClientHeight() - 1),
              static_cast<TColorRef>(kLeftbarBk));
  }
}

TEST_F(LeftbarTest, WithoutNumbersTheRowsAreFilled) {
  Editor.Leftbar().SetShowNumber(false);
  SetText(Editor, Lines(5, true));
  Place(Editor);
  Screen().ClearCalls();
  Editor.PaintLeftbar(2, 4);
  const std::vector<TDrawCall>& calls = Screen().Calls();
  ASSERT_EQ(calls.size(), 2u);
  const int t = Editor.TextTop(), h = Editor.RowHeight();
  EXPECT_EQ(calls[1].Kind, dcFillRect);
  EXPECT_EQ(calls[1].Rect, Rect(0, t + 2 * h, Editor.LeftbarWidth() - 2, t + 5 * h));
  EXPECT_EQ(calls[1].Color, static_cast<TColorRef>(kLeftbarBk));
  EXPECT_TRUE(Screen().TextCalls().empty());
}

TEST_F(LeftbarTest, InvalidationCoversTheVisibleRowsAsked) {
  struct TCase {
    int R1, R2;
    int First, Last;  // rows of the rectangle, First > Last: none
  };
  SetText(Editor, Lines(100, true));
  Place(Editor);
  Editor.SetTopRow(10);
  const int top = Editor.TopRow(), visible = Editor.VisibleRows();
  const TCase cases[] = {
      {12, 15, 12, 15},
      {15, 12, 12, 15},
      {0, 11, 10, 11},  // above the view: from the top row
      {20, 500, 20, top + visible},
      {0, 5, 10, 5},  // wholly above
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.R1) + ", " + std::to_string(c.R2));
    Window(Editor).ClearRecords();
    const int paints = Window(Editor).PaintCount();
    Editor.InvalidateLeftbar(c.R1, c.R2);
    const std::vector<TInvalidation>& inv = Window(Editor).Invalidations();
    if (c.First > c.Last) {
      EXPECT_TRUE(inv.empty());
      continue;
    }
    ASSERT_EQ(inv.size(), 1u);
    const int t = Editor.TextTop(), h = Editor.RowHeight();
    EXPECT_EQ(inv[0].Rect, Rect(0, t + (c.First - top) * h, Editor.LeftbarWidth(),
                                t + (c.Last - top) * h + Editor.FontHeight()));
    EXPECT_FALSE(inv[0].Erase);
    // Painted at once.
    EXPECT_EQ(Window(Editor).PaintCount(), paints + 1);
    EXPECT_FALSE(Window(Editor).NeedsPaint());
  }
}

TEST_F(LeftbarTest, AFourthDigitWidensTheBarAndMovesTheText) {
  Editor.Leftbar().SetColumn(3);
  SetText(Editor, Lines(999, false));
  Place(Editor);
  ASSERT_EQ(Editor.LeftbarDigits(), 3);
  const int oldWidth = Editor.LeftbarWidth();
  const int oldLeft = Editor.TextLeft();
  Editor.Update();  // the first paint, with its erase
  Screen().SetPixelRaw(200, 100, 0x00ABCDEF);
  Window(Editor).ClearRecords();

  // A final line break: the empty place after it is number 1000.
  Editor.Rows()->ReplaceRows(998, 1, "line\r\n");
  EXPECT_EQ(Editor.LeftbarDigits(), 4);
  EXPECT_EQ(Editor.LeftbarWidth(), oldWidth + 8);
  EXPECT_EQ(Editor.TextLeft(), oldLeft + 8);
  const std::vector<TScrollCall>& scrolls = Window(Editor).Scrolls();
  ASSERT_EQ(scrolls.size(), 1u);
  EXPECT_EQ(scrolls[0].DX, 8);
  EXPECT_EQ(scrolls[0].DY, 0);
  EXPECT_FALSE(scrolls[0].HasClip);
  EXPECT_EQ(Screen().PixelAt(208, 100), 0x00ABCDEFu);
  bool bar = false;
  for (const TInvalidation& i : Window(Editor).Invalidations())
    bar = bar || (i.Rect == Rect(0, 0, Editor.LeftbarWidth(), Editor.Height()) && !i.Erase);
  EXPECT_TRUE(bar);
  // The bar was painted anew, four digits wide.
  EXPECT_FALSE(Window(Editor).NeedsPaint());
  EXPECT_EQ(Painted(0, 0), std::vector<std::string>{"   1"});
  Editor.SetTopRow(990);
  EXPECT_EQ(Painted(999, 1000), (std::vector<std::string>{"1000", ""}));

  // Taking the line break away again narrows it back.
  Window(Editor).ClearRecords();
  Editor.Rows()->ReplaceRows(998, 1, "line");
  EXPECT_EQ(Editor.LeftbarDigits(), 3);
  EXPECT_EQ(Editor.LeftbarWidth(), oldWidth);
  ASSERT_EQ(Window(Editor).Scrolls().size(), 1u);
  EXPECT_EQ(Window(Editor).Scrolls()[0].DX, -8);
}

TEST_F(LeftbarTest, HiddenOrWindowlessPaintsNothing) {
  SetText(Editor, Lines(3, true));
  Editor.PaintLeftbar(0, 3);  // no window
  Editor.InvalidateLeftbar(0, 3);
  Place(Editor);
  Editor.SetVisible(false);
  Screen().ClearCalls();
  Editor.PaintLeftbar(0, 3);
  Editor.ScrollLeftbarWidth(10, 20);
  EXPECT_TRUE(Screen().Calls().empty());
  EXPECT_TRUE(Window(Editor).Scrolls().empty());
  // A hidden bar keeps its last width, but shows nothing of it.
  Editor.SetVisible(true);
  Editor.Leftbar().SetVisible(false);
  Editor.Update();
  Screen().ClearCalls();
  Window(Editor).ClearRecords();
  Editor.PaintLeftbar(0, 3);
  Editor.InvalidateLeftbar(0, 3);
  EXPECT_TRUE(Screen().Calls().empty());
  EXPECT_TRUE(Window(Editor).Invalidations().empty());
}

// ----- The corner --------------------------------------------------------------

class CornerTest : public RulerFixture {
 protected:
  CornerTest() {
    Editor.Margin().SetLeft(5);
    Editor.Margin().SetTop(3);
  }

  // The corner as the settings make it.
  TColorRef Want(int X, int Y) const {
    TCornerModel m;
    m.LeftbarEdge = Editor.Leftbar().Visible() && Editor.Leftbar().Edge();
    m.RulerEdge = Editor.Ruler().Visible() && Editor.Ruler().Edge();
    m.LeftbarWidth = Editor.LeftbarWidth();
    m.RulerHeight = Editor.RulerHeight();
    m.Window = kWindow;
    m.LeftbarBk = kLeftbarBk;
    m.RulerBk = kRulerBk;
    return m(X, Y);
  }
};

TEST_F(CornerTest, EachEdgeCombination) {
  Place(Editor);
  for (int bits = 0; bits < 16; ++bits) {
    const bool leftbar = bits & 1, leftEdge = bits & 2, ruler = bits & 4, rulerEdge = bits & 8;
    SCOPED_TRACE(std::string(leftbar ? "left bar" : "no left bar") +
                 (leftEdge ? " with edge, " : ", ") + (ruler ? "ruler" : "no ruler") +
                 (rulerEdge ? " with edge" : ""));
    Editor.Leftbar().SetVisible(leftbar);
    Editor.Leftbar().SetEdge(leftEdge);
    Editor.Ruler().SetVisible(ruler);
    Editor.Ruler().SetEdge(rulerEdge);
    TBitmap& corner = Editor.FImages.Corner;
    ASSERT_EQ(corner.Width(), Editor.TextLeft());
    ASSERT_EQ(corner.Height(), Editor.TextTop());
    for (int y = 0; y < corner.Height(); ++y)
      for (int x = 0; x < corner.Width(); ++x)
        ASSERT_EQ(corner.Canvas().Pixel(x, y), Want(x, y)) << x << ", " << y;
    // The painter copies it to the window.
    Editor.Invalidate();
    Editor.Update();
    for (int y = 0; y < corner.Height(); ++y)
      for (int x = 0; x < corner.Width(); ++x)
        ASSERT_EQ(Screen().PixelAt(x, y), Want(x, y)) << x << ", " << y;
  }
}

TEST_F(CornerTest, ColourChangesRebuildIt) {
  Editor.Leftbar().SetVisible(true);
  Editor.Ruler().SetVisible(true);
  Place(Editor);
  TBitmap& corner = Editor.FImages.Corner;
  const int lw = Editor.LeftbarWidth();
  // Editor colour: the margins below the ruler and right of the bar.
  Editor.SetColor(0x112233);
  EXPECT_EQ(corner.Canvas().Pixel(lw, Editor.TextTop() - 1), 0x112233u);
  Editor.Leftbar().SetBkColor(0x445566);
  EXPECT_EQ(corner.Canvas().Pixel(0, 0), 0x445566u);
  Editor.Ruler().SetBkColor(0x778899);
  EXPECT_EQ(corner.Canvas().Pixel(lw + 1, 0), 0x778899u);
  // A wider bar (more margin) makes a wider corner.
  Editor.Leftbar().SetLeftMargin(20);
  EXPECT_EQ(corner.Width(), Editor.TextLeft());
  EXPECT_EQ(corner.Canvas().Pixel(Editor.LeftbarWidth() - 2, 0), kWhite);
}

}  // namespace
}  // namespace tarn::test
