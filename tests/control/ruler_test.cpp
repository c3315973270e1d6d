// The ruler: the digit glyphs and their recoloured copies, the gauge image,
// the band on the screen pixel for pixel against a model of it (numbers
// every gauge from the first visible boundary, 1000 the last), and the
// caret column's mark as the caret moves and the view scrolls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ruler_fixture.h"

namespace tarn::test {
namespace {

class RulerTest : public RulerFixture {
 protected:
  RulerTest() {
    Editor.Ruler().SetVisible(true);
    SetText(Editor, std::string(300, 'a'));
  }
};

TEST_F(RulerTest, DigitFontIsTheGlyphTable) {
  TBitmap& font = Editor.FImages.DigitFont;
  ASSERT_EQ(font.Width(), 56);
  ASSERT_EQ(font.Height(), 9);
  EXPECT_TRUE(font.Monochrome());
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 56; ++x)
      EXPECT_EQ(font.Canvas().Pixel(x, y), kDigitPicture[y][x] == 'X' ? kBlackRef : kWhiteRef)
          << x << ", " << y;
}

TEST_F(RulerTest, DigitsAreRecolouredInBothColourPairs) {
  struct TCase {
    const char* Name;
    TColor Bk, Ink, Mark;
  };
  // The default background is a system colour, resolved when drawn.
  const TCase cases[] = {{"fixture colours", kRulerBk, kRulerInk, kRulerMark},
                         {"system background", clBtnFace, 0x00FF00, 0xFF00FF},
                         {"white on black", clBlack, clWhite, clWhite}};
  Place(Editor);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.Ruler().SetBkColor(c.Bk);
    Editor.Ruler().SetColor(c.Ink);
    Editor.Ruler().SetMarkColor(c.Mark);
    const TColorRef bk = ColorToRGB(c.Bk), ink = ColorToRGB(c.Ink), mark = ColorToRGB(c.Mark);
    TBitmap& ruler = Editor.FImages.RulerDigits;
    TBitmap& marked = Editor.FImages.RulerMarkDigits;
    ASSERT_EQ(ruler.Width(), 56);
    ASSERT_EQ(marked.Height(), 9);
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 56; ++x) {
        const bool on = kDigitPicture[y][x] == 'X';
        ASSERT_EQ(ruler.Canvas().Pixel(x, y), on ? ink : bk) << x << ", " << y;
        ASSERT_EQ(marked.Canvas().Pixel(x, y), on ? bk : mark) << x << ", " << y;
        // The glyphs were inverted for the ink and restored.
        ASSERT_EQ(Editor.FImages.DigitFont.Canvas().Pixel(x, y), on ? kBlackRef : kWhiteRef);
      }
  }
}

TEST_F(RulerTest, GaugeIsWholeGaugesWiderThanTheScreen) {
  struct TCase {
    int Range;
    bool Edge;
    int Height;
  };
  Place(Editor);
  for (const TCase& c :
       {TCase{10, true, 11}, TCase{10, false, 10}, TCase{8, true, 11}, TCase{8, false, 10}}) {
    SCOPED_TRACE(std::to_string(c.Range) + (c.Edge ? " with edge" : " without edge"));
    Editor.Ruler().SetGaugeRange(c.Range);
    Editor.Ruler().SetEdge(c.Edge);
    TBitmap& gauge = Editor.FImages.RulerGauge;
    const int g = c.Range * 8;
    // The headless screen is 1024 wide.
    EXPECT_EQ(Editor.RulerImageWidth(), g * (1024 / g + 2));
    ASSERT_EQ(gauge.Width(), Editor.RulerImageWidth());
    ASSERT_EQ(gauge.Height(), c.Height);
    EXPECT_EQ(Editor.FImages.Ruler.Width(), gauge.Width());
    EXPECT_EQ(Editor.FImages.RulerMark.Height(), c.Height);
    TRulerModel m = Model();
    m.TextLeft = 0;
    m.Numbers = false;
    for (int y = 0; y < gauge.Height(); ++y)
      for (int x = 0; x < gauge.Width(); ++x)
        ASSERT_EQ(gauge.Canvas().Pixel(x, y), m.Gauge(x, y)) << x << ", " << y;
  }
}

TEST_F(RulerTest, BandMatchesTheModel) {
  struct TCase {
    const char* Name;
    int Range;
    bool Edge;
    int TopCol;
    int Col;
  };
  const TCase cases[] = {
      {"top column 0", 10, true, 0, 0},
      {"top column 13", 10, true, 13, 20},
      {"gauge 8, top column 5", 8, true, 5, 9},
      {"no edge", 10, false, 27, 30},
      // The widest scroll shows 1000 and nothing after it.
      {"the far right", 10, true, 1000, 990},
      {"the far right, gauge 8", 8, false, 1000, 1000},
  };
  Place(Editor);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.Ruler().SetGaugeRange(c.Range);
    Editor.Ruler().SetEdge(c.Edge);
    Editor.SetTopCol(c.TopCol);
    Editor.SetCol(c.Col);
    Editor.PaintRuler();
    EXPECT_EQ(BandMismatch(Model()), "");
  }
}

TEST_F(RulerTest, NumbersStandRightOfTheirBoundary) {
  Place(Editor);
  const int left = Editor.TextLeft();
  const TColorRef ink = kRulerInk;
  Editor.SetCol(50);  // the mark out of the way
  Editor.PaintRuler();
  EXPECT_EQ(ScreenNumber(left + 1, ink), "0");
  EXPECT_EQ(ScreenNumber(left + 81, ink), "10");
  EXPECT_EQ(ScreenNumber(left + 161, ink), "20");
  EXPECT_EQ(ScreenNumber(left + 2, ink), "");

  // Column 13 first: the image starts at the boundary of 10, three columns
  // left of the view, so 10 is cut off and 20 stands at column 20.
  Editor.SetTopCol(13);
  Editor.PaintRuler();
  TBitmap& image = Editor.FImages.Ruler;
  EXPECT_EQ(ReadNumber([&](int x, int y) { return image.Canvas().Pixel(x, y) == ink; }, 1), "10");
  EXPECT_EQ(ScreenNumber(left + 7 * 8 + 1, ink), "20");
  EXPECT_EQ(ScreenNumber(left + 17 * 8 + 1, ink), "30");
  // No number left of 20: above the middle tick (of 15) only the boundary ink.
  for (int x = left; x < left + 7 * 8; ++x)
    for (int y = 0; y < 3; ++y) ASSERT_NE(Screen().PixelAt(x, y), ink) << x << ", " << y;
}

TEST_F(RulerTest, ThousandIsTheLastNumber) {
  Place(Editor);
  Editor.SetTopCol(1000);
  const int t = Editor.TopCol();
  Editor.SetCol(t);
  Editor.PaintRuler();
  const int left = Editor.TextLeft();
  const int x1000 = left + (1000 - t) * 8 + 1;
  EXPECT_EQ(ScreenNumber(x1000, kRulerInk), "1000");
  EXPECT_EQ(ScreenNumber(x1000 - 80, kRulerInk), "990");
  // Right of it: no tick, no number, only the edge rows.
  for (int x = x1000 + 3 + 5 + 5 + 5; x < Editor.ClientWidth(); ++x)
    for (int y = 0; y < 9; ++y) ASSERT_EQ(Screen().PixelAt(x, y), kRulerBk) << x << ", " << y;
}

TEST_F(RulerTest, CaretMarkFollowsTheColumn) {
  Place(Editor);
  Editor.PaintRuler();
  Editor.SetCol(7);
  EXPECT_EQ(BandMismatch(Model()), "");
  const int left = Editor.TextLeft();
  // The cell of column 7, less its tick column and the one pixel right.
  for (int x = left + 57; x < left + 64; ++x)
    EXPECT_EQ(Screen().PixelAt(x, 4), static_cast<TColorRef>(kRulerMark)) << x;
  EXPECT_EQ(Screen().PixelAt(left + 56, 8), static_cast<TColorRef>(kRulerInk));
  EXPECT_EQ(Screen().PixelAt(left + 64, 8), static_cast<TColorRef>(kRulerInk));

  // Moving on restores the normal ruler in that cell, with the exact
  // rectangles copied from the two images.
  Screen().ClearCalls();
  Editor.SetCol(9);
  EXPECT_EQ(BandMismatch(Model()), "");
  std::vector<TDrawCall> copies;
  for (const TDrawCall& c : Screen().Calls())
    if (c.Kind == dcBitBlt) copies.push_back(c);
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(copies[0].Rect, Rect(left + 57, 0, left + 64, 11));
  EXPECT_EQ(copies[0].Source, Editor.FImages.Ruler.Surface());
  EXPECT_EQ(copies[0].SourceOrigin, (TPoint{57, 0}));
  EXPECT_EQ(copies[1].Rect, Rect(left + 73, 0, left + 80, 11));
  EXPECT_EQ(copies[1].Source, Editor.FImages.RulerMark.Surface());
  EXPECT_EQ(copies[1].SourceOrigin, (TPoint{73, 0}));
}

TEST_F(RulerTest, ARowChangeMovesTheMarkWithTheColumn) {
  Editor.Caret().FreeCaret = false;
  Editor.Caret().KeepCaret = true;
  SetText(Editor, "aaaaaaaaaaaa\r\nab\r\naaaaaaaaaaaa");
  Place(Editor);
  Editor.SetCol(9);
  Editor.PaintRuler();
  // The short row pulls the caret back to column 2, the mark with it.
  Editor.SetRow(1);
  ASSERT_EQ(Editor.Col(), 2);
  EXPECT_EQ(BandMismatch(Model()), "");
  // The kept column brings it back.
  Editor.SetRow(2);
  ASSERT_EQ(Editor.Col(), 9);
  EXPECT_EQ(BandMismatch(Model()), "");
}

TEST_F(RulerTest, MarkRectangles) {
  struct TCase {
    const char* Name;
    bool Edge;
    int TopCol;
    int Col;
    int Left;  // the cell's first pixel right of TextLeft, or -1 for no copy
    int Bottom;
    int SourceX;
  };
  const TCase cases[] = {
      {"edge: one pixel lower", true, 0, 4, 33, 11, 33},
      {"no edge: above the line", false, 0, 4, 33, 9, 33},
      {"scrolled into a gauge", true, 13, 20, 57, 11, 81},
      {"left of the view", true, 13, 12, -1, 0, 0},
      {"right of the view", true, 0, 100, -1, 0, 0},
  };
  Place(Editor);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.Ruler().SetEdge(c.Edge);
    Editor.SetTopCol(c.TopCol);
    Editor.PaintRuler();
    Screen().ClearCalls();
    Editor.DrawRulerMark(c.Col);
    const std::vector<TDrawCall>& calls = Screen().Calls();
    if (c.Left < 0) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    ASSERT_EQ(calls.size(), 1u);
    const int left = Editor.TextLeft();
    EXPECT_EQ(calls[0].Rect, Rect(left + c.Left, 0, left + c.Left + 7, c.Bottom));
    EXPECT_EQ(calls[0].SourceOrigin, (TPoint{c.SourceX, 0}));
    Editor.EraseRulerMark(c.Col);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].Rect, calls[0].Rect);
    EXPECT_EQ(calls[1].Source, Editor.FImages.Ruler.Surface());
  }
}

TEST_F(RulerTest, HorizontalScrollKeepsTheMark) {
  Place(Editor);
  Editor.SetCol(20);
  Editor.PaintRuler();
  // The mark (column 20) ends up 7 columns into the view, outside the strip
  // the scroll uncovers.
  Editor.SetTopCol(13);
  ASSERT_EQ(Editor.TopCol(), 13);
  EXPECT_EQ(BandMismatch(Model()), "");
  // Back across the gauge boundary, with no paint in between.
  Editor.SetTopCol(5);
  EXPECT_EQ(BandMismatch(Model()), "");

  // A scroll to where the view already is draws nothing and keeps it.
  Screen().ClearCalls();
  Editor.SetTopCol(5);
  EXPECT_TRUE(Screen().Calls().empty());
  EXPECT_EQ(BandMismatch(Model()), "");
}

TEST_F(RulerTest, ChangesRebuildTheImages) {
  Place(Editor);
  struct TCase {
    const char* Name;
    std::function<void()> Change;
  };
  const TCase cases[] = {
      {"gauge range", [&] { Editor.Ruler().SetGaugeRange(8); }},
      {"edge", [&] { Editor.Ruler().SetEdge(false); }},
      {"character margin", [&] { Editor.Margin().SetCharacter(2); }},
      {"font", [&] { Editor.Font().SetHeight(-20); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Change();
    const int g = Editor.Ruler().GaugeRange() * Editor.ColWidth();
    EXPECT_EQ(Editor.FImages.RulerGauge.Width(), g * (1024 / g + 2));
    EXPECT_EQ(Editor.FImages.RulerGauge.Height(), Editor.RulerHeight());
    Editor.SetCol(3);
    Editor.PaintRuler();
    EXPECT_EQ(BandMismatch(Model()), "");
  }
  // A new colour reaches the digits and the band.
  Editor.Ruler().SetColor(0x123456);
  EXPECT_EQ(Editor.FImages.RulerDigits.Canvas().Pixel(2, 1), 0x123456u);
  Editor.PaintRuler();
  EXPECT_EQ(Screen().PixelAt(Editor.TextLeft(), 0), 0x123456u);
}

TEST_F(RulerTest, HiddenRulerPaintsNothing) {
  Editor.Ruler().SetVisible(false);
  Place(Editor);
  EXPECT_EQ(Editor.RulerHeight(), 0);
  Screen().ClearCalls();
  Editor.PaintRuler();
  Editor.DrawRulerMark(0);
  Editor.SetCol(5);
  EXPECT_TRUE(Screen().Calls().empty());
}

TEST_F(RulerTest, WithoutAWindowNothingIsDrawn) {
  // Images without a window: only the glyphs and the edge strip.
  EXPECT_FALSE(Editor.FImages.DigitFont.Empty());
  EXPECT_EQ(Editor.FImages.RulerEdge.Width(), 1024);
  EXPECT_TRUE(Editor.FImages.RulerGauge.Empty());
  EXPECT_TRUE(Editor.FImages.Corner.Empty());
  Editor.PaintRuler();
  Editor.SetCol(4);
  Editor.SetTopCol(2);
  EXPECT_TRUE(Editor.FImages.Ruler.Empty());
}

TEST(RulerWithoutPlatform, AnEditorMadeBeforeThePlatformGetsItsGlyphsLater) {
  auto owned = TEditor::Create<TRulerEditor>();
  EXPECT_TRUE(owned->FImages.DigitFont.Empty());
  THeadlessPlatform headless;
  TPlatformScope scope(headless);
  TForm form;
  form.SetBounds(0, 0, 400, 300);
  form.Show();
  form.HandleNeeded();
  owned->Ruler().SetVisible(true);
  owned->Font().SetHeight(-16);
  owned->SetBounds(0, 0, 300, 200);
  owned->SetParent(&form);
  ASSERT_TRUE(owned->HandleAllocated());
  EXPECT_EQ(owned->FImages.DigitFont.Width(), 56);
  EXPECT_EQ(owned->FImages.RulerDigits.Width(), 56);
  EXPECT_FALSE(owned->FImages.RulerEdge.Empty());
  owned->SetParent(nullptr);
  owned.reset();
}

}  // namespace
}  // namespace tarn::test
