// A window scroll in record-only mode (the window shows, its surface was
// switched off): the same call, uncovered rectangle and moved update region
// as with pixels, and no pixel moved.
#include "headless_fixture.h"

namespace tarn::testing {
namespace {

struct TScrollCase {
  const char* Name;
  int DX;
  int DY;
  bool HasClip;
  TRect Clip;
};

// What one scroll left: its record, what it returned, the update region and
// two pixels (one the square moved onto, one inside the square).
struct TScrollResult {
  TScrollCall Call;
  TRect Returned;
  TRect UpdateRect;
  TColorRef MovedOnto = 0;
  TColorRef InsideBand = 0;
};

class RecordOnlyScroll : public HeadlessTest {
 protected:
  TScrollResult Scroll(const TScrollCase& Case, bool RecordOnly) {
    TRecordingControl control;
    Place(control, 0, 0, 40, 40);
    control.Update();
    THeadlessWindow& w = Window(control);
    // A square in the middle, and an invalid strip below it.
    control.Canvas().Brush().SetColor(0x000080);
    control.Canvas().FillRect(Rect(10, 10, 20, 20));
    control.InvalidateRect(Rect(0, 30, 40, 35));
    w.Surface().SetShowing(!RecordOnly);
    TScrollResult r;
    r.Returned = control.ScrollWindowEx(Case.DX, Case.DY, nullptr,
                                        Case.HasClip ? &Case.Clip : nullptr, SW_INVALIDATE);
    r.Call = w.Scrolls().back();
    r.UpdateRect = w.UpdateRect();
    // The square's corner ahead of the move, moved out of the square.
    r.MovedOnto =
        w.Surface().PixelAt((Case.DX < 0 ? 10 : 19) + Case.DX, (Case.DY < 0 ? 10 : 19) + Case.DY);
    r.InsideBand = w.Surface().PixelAt(12, 12);
    return r;
  }
};

TEST_F(RecordOnlyScroll, KeepsTheRectanglesOfAScrollWithPixelsAndMovesNoPixel) {
  const TScrollCase cases[] = {
      {"down", 0, 10, false, {}},
      {"up in a clip", 0, -5, true, Rect(0, 5, 40, 40)},
      {"right", 8, 0, false, {}},
      {"left and down", -4, 6, false, {}},
  };
  for (const TScrollCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const TScrollResult pixels = Scroll(c, false);
    const TScrollResult recorded = Scroll(c, true);
    EXPECT_FALSE(pixels.Returned.IsEmpty());
    EXPECT_EQ(recorded.Returned, pixels.Returned);
    EXPECT_EQ(recorded.Call.Update, pixels.Call.Update);
    EXPECT_EQ(recorded.Call.DX, c.DX);
    EXPECT_EQ(recorded.Call.DY, c.DY);
    EXPECT_EQ(recorded.Call.HasClip, c.HasClip);
    EXPECT_EQ(recorded.Call.Clip, pixels.Call.Clip);
    EXPECT_EQ(recorded.UpdateRect, pixels.UpdateRect);
    // With pixels the square's corner moved by DX, DY; recorded only, it did not.
    EXPECT_EQ(pixels.MovedOnto, 0x000080u);
    EXPECT_EQ(recorded.MovedOnto, 0x00FF00u);
    EXPECT_EQ(recorded.InsideBand, 0x000080u);
  }
}

}  // namespace
}  // namespace tarn::testing
