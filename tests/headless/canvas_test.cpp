// The canvas on the headless backend: the documented font metrics, text
// output as recorded calls, fills, lines and block copies on pixels.
#include <vector>

#include "headless_fixture.h"
#include "platform/portable/exceptions.h"
#include "platform/window/bitmap.h"

namespace tarn::testing {
namespace {

using Canvas = HeadlessTest;

// Draws through TCanvas on bitmaps and on a placed control, then checks the result in one of two
// ways. Fills, lines and copies are read back as pixels, while text is checked through the calls
// the surface recorded, because glyphs leave no pixels. A bitmap needs a width and a height before
// it has a surface to draw on, and its pixels start white, so white in an expectation means
// untouched.
TEST_F(Canvas, FontMetricsFollowTheDocumentedRule) {
  struct TCase {
    int Height;
    int Cell, Average, Ascent;
  };
  // The sign of the height does not matter, and 0 stands for a cell of 16. The average is half the
  // cell rounded down, and the ascent is the cell less a quarter rounded down: 15 gives 7 and 15 -
  // 3 = 12.
  const std::vector<TCase> cases = {
      {0, 16, 8, 12}, {-20, 20, 10, 15}, {20, 20, 10, 15}, {-15, 15, 7, 12}, {-12, 12, 6, 9},
  };
  TBitmap image;
  image.SetSize(4, 4);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Height);
    image.Canvas().Font().SetHeight(c.Height);
    const TTextMetric tm = image.Canvas().TextMetrics();
    EXPECT_EQ(tm.tmHeight, c.Cell);
    EXPECT_EQ(tm.tmAveCharWidth, c.Average);
    EXPECT_EQ(tm.tmMaxCharWidth, c.Cell);
    EXPECT_EQ(tm.tmAscent, c.Ascent);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, c.Cell);
    EXPECT_EQ(tm.tmExternalLeading, 0);
    EXPECT_EQ(tm.tmInternalLeading, 0);
    EXPECT_FALSE(tm.tmItalic);
  }
  // This has to come after the loop, which expects an external leading of 0.
  Headless.SetExternalLeading(3);
  image.Canvas().Font().SetStyleBits(kFontItalic | kFontBold);
  const TTextMetric tm = image.Canvas().TextMetrics();
  EXPECT_EQ(tm.tmExternalLeading, 3);
  EXPECT_TRUE(tm.tmItalic);
  EXPECT_EQ(tm.tmWeight, 700);
}

TEST_F(Canvas, TextOutputIsRecordedWithItsFontColoursAndAdvances) {
  TRecordingControl control;
  Place(control, 0, 0, 200, 40);
  TCanvas& canvas = control.Canvas();
  canvas.Font().SetName("FixedSys");
  canvas.Font().SetHeight(-16);
  // The high bit marks a system colour number rather than an RGB value, so the recorded call must
  // show the colour looked up for it.
  canvas.Font().SetColor(static_cast<TColor>(0x80000000u | COLOR_WINDOWTEXT));
  canvas.Brush().SetColor(0x00C0FFEE);
  const TRect rect = Rect(8, 2, 120, 18);
  // Three advances serve a text of five bytes. The two bytes of the double-byte character count
  // separately, so the canvas has to add two more.
  const std::vector<int> spacing(3, 8);
  canvas.ExtTextOutA(8, 2, ETO_OPAQUE | ETO_CLIPPED, &rect, "a\x82\xa0\tb", spacing);

  const auto calls = Window(control).Surface().TextCalls();
  ASSERT_EQ(calls.size(), 1u);
  const TTextOutCall& call = calls[0];
  EXPECT_EQ(call.X, 8);
  EXPECT_EQ(call.Y, 2);
  EXPECT_EQ(call.Options, ETO_OPAQUE | ETO_CLIPPED);
  EXPECT_TRUE(call.HasRect);
  EXPECT_EQ(call.Rect, rect);
  EXPECT_EQ(call.Text, "a\x82\xa0\tb");
  EXPECT_EQ(call.Dx, (std::vector<int>{8, 8, 8, 8, 8})) << "a short array repeats its last advance";
  EXPECT_EQ(call.Font.Name, "FixedSys");
  EXPECT_EQ(call.Font.Height, -16);
  EXPECT_EQ(call.TextColor, 0x000000u) << "system colours are resolved";
  EXPECT_EQ(call.BkColor, 0xC0FFEEu);
  EXPECT_FALSE(call.Transparent);
  // The opaque rectangle is filled; the glyphs themselves are not drawn.
  THeadlessSurface& s = Window(control).Surface();
  // The right and bottom edges are exclusive: for a rectangle ending at 120, 18 the last filled
  // pixel is 119, 17.
  EXPECT_EQ(s.PixelAt(8, 2), 0xC0FFEEu);
  EXPECT_EQ(s.PixelAt(119, 17), 0xC0FFEEu);
  EXPECT_NE(s.PixelAt(120, 17), 0xC0FFEEu);
}

TEST_F(Canvas, AClearBrushDrawsTextTransparentlyAndFillsNothing) {
  TBitmap image;
  image.SetSize(40, 20);
  TCanvas& canvas = image.Canvas();
  canvas.Brush().SetStyle(bsClear);
  canvas.FillRect(Rect(0, 0, 40, 20));
  canvas.TextOutA(0, 0, "ab");
  // Surface() returns the general surface type, and the recorded calls exist only on the headless
  // one, hence the cast.
  const auto& calls = dynamic_cast<THeadlessSurface*>(image.Surface())->Calls();
  ASSERT_EQ(calls.size(), 1u) << "the clear fill is not even sent";
  EXPECT_TRUE(calls[0].Text.Transparent);
  EXPECT_TRUE(calls[0].Text.Dx.empty());
  EXPECT_EQ(calls[0].Text.Options, 0u);
  EXPECT_EQ(canvas.Pixel(1, 1), kWhiteRef);
  // Opaque text without a rectangle fills its own cells: 2 bytes of 6 x 12
  // for the default 9-point font.
  canvas.Brush().SetColor(0x000010);
  canvas.TextOutA(0, 0, "ab");
  EXPECT_EQ(canvas.Pixel(11, 11), 0x000010u);
  EXPECT_EQ(canvas.Pixel(12, 11), kWhiteRef);
  EXPECT_EQ(canvas.Pixel(11, 12), kWhiteRef);
  // Options without a rectangle mean nothing.
  canvas.ExtTextOutA(0, 0, ETO_OPAQUE, nullptr, "x");
  EXPECT_EQ(dynamic_cast<THeadlessSurface*>(image.Surface())->TextCalls().back().Options, 0u);
}

TEST_F(Canvas, ASurfaceGivenAShortAdvanceArrayRepeatsItsLastValue) {
  // Called directly, not through a canvas, which would have padded the array.
  THeadlessSurface surface(Headless, 40, 20, false);
  TTextOutCall call;
  call.Text = "abcd";
  call.Dx = {3, 5};
  call.BkColor = 0x000080;
  // A height of -10 makes the cell 10 pixels tall, so row 9 is the last one filled.
  call.Font.Height = -10;
  surface.OutputText(call);
  EXPECT_EQ(surface.PixelAt(17, 9), 0x000080u) << "3 + 5 + 5 + 5 = 18 pixels";
  EXPECT_EQ(surface.PixelAt(18, 9), kWhiteRef);
}

TEST_F(Canvas, LinesExcludeTheirEndPoint) {
  TBitmap image;
  image.SetSize(10, 10);
  TCanvas& canvas = image.Canvas();
  canvas.Pen().SetColor(0x0000FF);
  canvas.MoveTo(2, 1);
  canvas.LineTo(2, 6);
  canvas.LineTo(5, 6);
  EXPECT_EQ(canvas.PenPos(), (TPoint{5, 6}));
  // The first line stops at y = 5. The corner at 2, 6 is coloured because the second line starts
  // there.
  for (int y = 1; y < 6; ++y) EXPECT_EQ(canvas.Pixel(2, y), 0x0000FFu) << y;
  EXPECT_EQ(canvas.Pixel(2, 6), 0x0000FFu) << "the start of the second line";
  EXPECT_EQ(canvas.Pixel(4, 6), 0x0000FFu);
  EXPECT_EQ(canvas.Pixel(5, 6), kWhiteRef) << "the last end point is not drawn";
  EXPECT_EQ(canvas.Pixel(2, 0), kWhiteRef);
}

TEST_F(Canvas, BlockCopiesCombinePixelsByTheirRasterOperation) {
  struct TCase {
    uint32_t Rop;
    TColorRef Want;
  };
  // In each byte the two colours meet in all four bit combinations, so no two operations in the
  // table give the same result. SRCAND, for example, gives 30300C and SRCINVERT gives CCCC33.
  const TColorRef src = 0x00F0F00F, dst = 0x003C3C3C;
  // The complements are masked because ~ also sets the top byte, which is not part of the colour.
  const std::vector<TCase> cases = {
      {SRCCOPY, src},        {NOTSRCCOPY, ~src & 0xFFFFFF}, {SRCAND, src & dst},
      {SRCPAINT, src | dst}, {SRCINVERT, src ^ dst},        {DSTINVERT, ~dst & 0xFFFFFF},
      {BLACKNESS, 0},        {WHITENESS, 0xFFFFFF},
  };
  TBitmap source;
  source.SetSize(4, 4);
  source.Canvas().Brush().SetColor(static_cast<TColor>(src));
  source.Canvas().FillRect(Rect(0, 0, 4, 4));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Rop);
    // Each operation needs a fresh target, since the copy overwrites the destination that some
    // operations read.
    TBitmap target;
    target.SetSize(6, 6);
    target.Canvas().Brush().SetColor(static_cast<TColor>(dst));
    target.Canvas().FillRect(Rect(0, 0, 6, 6));
    // The 2 x 2 block is read from 2, 2 and so ends exactly at the last pixel of the 4 x 4 source.
    target.Canvas().BitBlt(Rect(1, 1, 3, 3), source, {2, 2}, c.Rop);
    EXPECT_EQ(target.Canvas().Pixel(1, 1), c.Want);
    EXPECT_EQ(target.Canvas().Pixel(2, 2), c.Want);
    EXPECT_EQ(target.Canvas().Pixel(3, 3), dst) << "outside the destination";
    EXPECT_EQ(target.Canvas().Pixel(0, 1), dst);
  }
}

TEST_F(Canvas, CopyingWithinOneImageReadsTheOldPixels) {
  TBitmap image;
  image.SetSize(6, 1);
  for (int x = 0; x < 6; ++x) image.Canvas().SetPixel(x, 0, x * 0x10);
  // Source and destination overlap by four pixels. A plain copy from left to right would read
  // pixels it had just written and spread the first 00 over the whole row.
  image.Canvas().BitBlt(Rect(1, 0, 6, 1), image.Canvas(), {0, 0}, SRCCOPY);
  for (int x = 1; x < 6; ++x) EXPECT_EQ(image.Canvas().Pixel(x, 0), (x - 1) * 0x10u) << x;
}

TEST_F(Canvas, MonochromeImagesHoldOnlyBlackAndWhite) {
  TBitmap mono;
  mono.SetMonochrome(true);
  mono.SetSize(3, 1);
  mono.Canvas().SetPixel(0, 0, 0x00FFFFFF);
  // One step away from full white already turns black, so this is an exact match with white and
  // not a brightness threshold.
  mono.Canvas().SetPixel(1, 0, 0x00FFFFFE);
  mono.Canvas().SetPixel(2, 0, 0x00000001);
  EXPECT_EQ(mono.Canvas().Pixel(0, 0), kWhiteRef);
  EXPECT_EQ(mono.Canvas().Pixel(1, 0), kBlackRef);
  EXPECT_EQ(mono.Canvas().Pixel(2, 0), kBlackRef);
  // The image is 3 pixels wide, so x = 3 lies outside and reads as the invalid colour.
  EXPECT_EQ(mono.Canvas().Pixel(3, 0), kInvalidColorRef);
}

TEST_F(Canvas, ResizingAnImageStartsAgainWhiteAndAnEmptyImageHasNoSurface) {
  TBitmap image;
  EXPECT_TRUE(image.Empty());
  EXPECT_EQ(image.Surface(), nullptr);
  // One zero dimension is enough to leave the image without a surface. SetHeight then keeps the
  // width of 5 and completes the size.
  image.SetSize(5, 0);
  EXPECT_EQ(image.Surface(), nullptr);
  image.SetHeight(5);
  ASSERT_NE(image.Surface(), nullptr);
  image.Canvas().Brush().SetColor(0x000000);
  image.Canvas().FillRect(Rect(0, 0, 5, 5));
  image.SetSize(7, 5);
  EXPECT_EQ(image.Canvas().Pixel(0, 0), kWhiteRef);
  EXPECT_EQ(image.Canvas().ClipRect(), Rect(0, 0, 7, 5));
}

TEST_F(Canvas, ImagesNeedAnInstalledPlatform) {
  // Install returns the platform it replaces. It is kept so that it can be put back at the end.
  TPlatform* headless = TPlatform::Install(nullptr);
  TBitmap image;
  // The checks up to the reinstall are EXPECT and not ASSERT, because a failing ASSERT would leave
  // the test with no platform installed.
  EXPECT_THROW(image.SetSize(2, 2), EInvalidOperation);
  EXPECT_THROW(ColorToRGB(static_cast<TColor>(0x80000005u)), EInvalidOperation);
  EXPECT_EQ(ColorToRGB(0x00123456), 0x123456u) << "an RGB colour needs no platform";
  TPlatform::Install(headless);
}

}  // namespace
}  // namespace tarn::testing
