// Invalidation, paint requests, erasing, redraw switching and scrolling as
// the headless backend records and performs them.
#include <string>

#include "headless_fixture.h"

namespace tarn::testing {
namespace {

using Paint = HeadlessTest;

TEST_F(Paint, InvalidationsAreRecordedAndUnitedIntoOnePaint) {
  TRecordingControl control;
  control.SetColor(0x00F0E0D0);
  Place(control, 0, 0, 200, 100);
  // The new window's first paint is carried out here and the records are then cleared. The counts
  // and call indexes below depend on starting from nothing.
  control.Update();
  THeadlessWindow& w = Window(control);
  w.ClearRecords();
  control.PaintClips.clear();
  control.Received.clear();

  control.InvalidateRect(Rect(10, 10, 20, 20));
  control.InvalidateRect(Rect(50, 30, 60, 45), true);
  ASSERT_EQ(w.Invalidations().size(), 2u);
  EXPECT_FALSE(w.Invalidations()[0].Erase);
  EXPECT_TRUE(w.Invalidations()[1].Erase);
  // The union takes the smallest left and top and the largest right and bottom: (10,10,20,20) and
  // (50,30,60,45) give (10,10,60,45), including the gap between them.
  EXPECT_EQ(w.UpdateRect(), Rect(10, 10, 60, 45));
  EXPECT_EQ(control.PaintClips.size(), 0u) << "nothing is painted before Update";

  control.Update();
  ASSERT_EQ(control.PaintClips.size(), 1u);
  EXPECT_EQ(control.PaintClips[0], Rect(10, 10, 60, 45));
  EXPECT_FALSE(w.NeedsPaint());
  // One of the two requests asked for erasing, and that is enough to erase once for the whole
  // united rectangle.
  EXPECT_EQ(control.Count(WM_ERASEBKGND), 1);
  // The erase filled the client area with the control's colour, then Paint drew over the clip.
  const auto& calls = w.Surface().Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].Kind, dcErase);
  EXPECT_EQ(calls[0].Color, 0xF0E0D0u) << "the control's colour";
  EXPECT_EQ(calls[1].Kind, dcFillRect);
  EXPECT_EQ(calls[1].Rect, Rect(10, 10, 60, 45));
  // The first paint made everything green; the erase and the second paint
  // were limited to the paint rectangle.
  control.PaintColor = 0x0000FF;
  control.InvalidateRect(Rect(10, 10, 20, 20), true);
  control.Update();
  EXPECT_EQ(w.Surface().PixelAt(10, 10), 0x0000FFu);
  EXPECT_EQ(w.Surface().PixelAt(19, 19), 0x0000FFu);
  // Rectangles include their left and top edges but not the right and bottom ones: 10 to 19 is
  // painted, while 9 and 20 keep the earlier green.
  EXPECT_EQ(w.Surface().PixelAt(9, 10), 0x00FF00u);
  EXPECT_EQ(w.Surface().PixelAt(20, 19), 0x00FF00u) << "the right edge is excluded";
  // Calls 0 and 1 are the erase and fill of the previous Update, so index 2 is the second erase.
  EXPECT_EQ(w.Surface().Calls()[2].Clip, Rect(10, 10, 20, 20)) << "the erase was clipped";
}

TEST_F(Paint, AnOpaqueControlInvalidatesWithoutErasing) {
  TRecordingControl control;
  Place(control, 0, 0, 50, 50);
  control.Update();
  control.SetOpaque(true);
  control.Invalidate();
  EXPECT_FALSE(Window(control).EraseNeeded());
  control.SetOpaque(false);
  // The earlier invalidation is still pending here. A later request with erasing adds the erase to
  // it.
  control.Invalidate();
  EXPECT_TRUE(Window(control).EraseNeeded());
}

TEST_F(Paint, RedrawOffIgnoresInvalidationAndDrawing) {
  TRecordingControl control;
  Place(control, 0, 0, 50, 50);
  control.Update();
  THeadlessWindow& w = Window(control);
  // Something has to be pending before redraw is switched off, or the check that this validates
  // would prove nothing.
  control.InvalidateRect(Rect(0, 0, 5, 5));
  control.SetRedraw(false);
  EXPECT_FALSE(w.RedrawEnabled());
  EXPECT_FALSE(w.NeedsPaint()) << "switching redraw off validates";
  control.Invalidate();
  EXPECT_TRUE(w.Invalidations().back().Ignored);
  control.Canvas().Brush().SetColor(0x0000FF);
  // A suppressed call is still recorded, so the test can see both the attempt and the unchanged
  // pixel.
  control.Canvas().FillRect(Rect(0, 0, 50, 50));
  EXPECT_TRUE(w.Surface().Calls().back().Suppressed);
  EXPECT_EQ(w.Surface().PixelAt(1, 1), 0x00FF00u) << "the earlier paint stays";
  control.SetRedraw(true);
  EXPECT_FALSE(w.NeedsPaint()) << "switching redraw on does not repaint by itself";
  // The same fill with the same brush now reaches the surface, which shows that the redraw switch
  // alone held it back.
  control.Canvas().FillRect(Rect(0, 0, 50, 50));
  EXPECT_EQ(w.Surface().PixelAt(1, 1), 0x0000FFu);
}

TEST_F(Paint, GrowingRepaintsAllOnlyWithTheRedrawClassStyles) {
  // Each case starts painted at 100 by 50 and grows to Width by Height. Removed holds the class
  // style bits taken away, and Want is the update rectangle expected after the resize.
  struct TCase {
    const char* Name;
    uint32_t Removed;
    int Width, Height;
    TRect Want;
  };
  // Without CS_HREDRAW, growing to 120 invalidates just the new strip from 100 to 120. In the last
  // case the new area is a strip on the right and one at the bottom; the rectangle around both is
  // the whole client area, although no redraw style is set.
  const std::vector<TCase> cases = {
      {"wider, redraw styles", 0, 120, 50, Rect(0, 0, 120, 50)},
      {"wider, no CS_HREDRAW", CS_HREDRAW, 120, 50, Rect(100, 0, 120, 50)},
      {"wider, only CS_HREDRAW removed is what counts", CS_VREDRAW, 120, 50, Rect(0, 0, 120, 50)},
      {"taller, no CS_VREDRAW", CS_VREDRAW, 100, 65, Rect(0, 50, 100, 65)},
      {"taller and wider, neither", CS_HREDRAW | CS_VREDRAW, 110, 60, Rect(0, 0, 110, 60)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A class name per class style: the first window of a class fixes its style.
    TRecordingControl control("TGrow" + std::to_string(c.Removed));
    control.RemovedClassStyle = c.Removed;
    Place(control, 0, 0, 100, 50);
    // Painting first empties the update rectangle, so what is found after SetBounds comes from the
    // resize alone.
    control.Update();
    control.SetBounds(0, 0, c.Width, c.Height);
    EXPECT_EQ(Window(control).UpdateRect(), c.Want);
    control.Update();
  }
  // Shrinking uncovers nothing; only the redraw styles repaint then.
  for (uint32_t removed : {0u, CS_HREDRAW | CS_VREDRAW}) {
    TRecordingControl control("TShrink" + std::to_string(removed));
    control.RemovedClassStyle = removed;
    Place(control, 0, 0, 100, 50);
    control.Update();
    control.SetBounds(0, 0, 80, 40);
    // Going from 100 by 50 to 80 by 40 exposes no new pixels, so a paint is due just where the
    // redraw styles were kept.
    EXPECT_EQ(Window(control).NeedsPaint(), removed == 0) << removed;
  }
}

TEST_F(Paint, ScrollingMovesThePixelsAndTheInvalidArea) {
  TRecordingControl control;
  Place(control, 0, 0, 40, 40);
  control.Update();
  THeadlessSurface& s = Window(control).Surface();
  control.Canvas().Brush().SetColor(0x000080);
  control.Canvas().FillRect(Rect(0, 0, 40, 10));  // a band at the top
  // This part is left unpainted on purpose, so that the scroll has an invalid area to carry along.
  control.InvalidateRect(Rect(0, 20, 40, 25));
  const TRect uncovered = control.ScrollWindowEx(0, 10, nullptr, nullptr, SW_INVALIDATE);
  EXPECT_EQ(uncovered, Rect(0, 0, 40, 10));
  // The band filled rows 0 to 9 and now lies in rows 10 to 19. Row 25 shows what was in row 15,
  // which was green.
  EXPECT_EQ(s.PixelAt(5, 15), 0x000080u) << "the band moved down";
  EXPECT_EQ(s.PixelAt(5, 25), 0x00FF00u);
  // The invalid rows 20 to 25 move to 30 to 35. United with the uncovered strip from 0 to 10, they
  // give one rectangle from 0 to 35.
  EXPECT_EQ(Window(control).UpdateRect(), Rect(0, 0, 40, 35))
      << "the uncovered strip and the invalid part moved along";
  const TScrollCall& call = Window(control).Scrolls().back();
  EXPECT_EQ(call.DY, 10);
  EXPECT_FALSE(call.HasClip);
  EXPECT_EQ(call.Update, uncovered);

  // Without SW_INVALIDATE the uncovered strip is only returned.
  control.Update();
  // The Update before this clears what the first scroll left invalid. Without it NeedsPaint would
  // be true whatever this call does.
  control.ScrollWindowEx(0, -5, nullptr, nullptr, 0);
  EXPECT_FALSE(Window(control).NeedsPaint());
}

TEST_F(Paint, ProcessMessagesDeliversPostedMessagesThenPaints) {
  TRecordingControl control;
  Place(control, 0, 0, 40, 40);
  Headless.ProcessMessages();  // the form's first paint
  control.Received.clear();
  Window(control).Post(WM_USER + 3, 1, 2);
  control.Invalidate();
  // A due paint is not a queued message: the invalidated control does not add to this count,
  // though its paint does count as the second of the two that ProcessMessages handles next.
  EXPECT_EQ(Headless.PendingMessages(), 1u);
  EXPECT_EQ(Headless.ProcessMessages(), 2);
  EXPECT_EQ(control.Sequence({WM_USER + 3, WM_PAINT}),
            (std::vector<uint32_t>{WM_USER + 3, WM_PAINT}));
  // Painting validated the control, so a further call finds neither messages nor paints.
  EXPECT_EQ(Headless.ProcessMessages(), 0);
}

}  // namespace
}  // namespace tarn::testing
