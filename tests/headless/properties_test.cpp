// Font, colour, cursor and 3D changes reach the control as component
// messages, once per effective change; parent font and colour propagate.
#include <functional>
#include <string>
#include <vector>

#include "headless_fixture.h"
#include "platform/portable/exceptions.h"
#include "platform/window/bitmap.h"

namespace tarn::testing {
namespace {

using Properties = HeadlessTest;

TEST_F(Properties, EachEffectiveFontChangePerformsOneFontChangedMessage) {
  struct TCase {
    const char* Name;
    std::function<void(TFont&)> Change;
  };
  const std::vector<TCase> cases = {
      {"name", [](TFont& f) { f.SetName("FixedSys"); }},
      {"height", [](TFont& f) { f.SetHeight(-20); }},
      {"size", [](TFont& f) { f.SetSize(15); }},
      {"style", [](TFont& f) { f.SetStyleBits(kFontBold | kFontItalic); }},
      {"colour", [](TFont& f) { f.SetColor(0x0000FF); }},
      {"charset", [](TFont& f) { f.SetCharset(128); }},
      {"pitch", [](TFont& f) { f.SetPitch(fpFixed); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh control for each case keeps the counts apart and starts with ParentFont set back to
    // its default.
    TRecordingControl control;
    // The change is made on the control's own font object, which must tell its control about it.
    // It also ends the following of the parent's font.
    c.Change(control.Font());
    EXPECT_EQ(control.Count(CM_FONTCHANGED), 1);
    EXPECT_FALSE(control.ParentFont());
    c.Change(control.Font());
    EXPECT_EQ(control.Count(CM_FONTCHANGED), 1) << "the same value again changes nothing";
  }
}

TEST_F(Properties, AssigningAFontNotifiesOnceForManyAttributes) {
  TRecordingControl control;
  TFont other;
  other.SetName("FixedSys");
  other.SetHeight(-20);
  other.SetStyleBits(kFontItalic);
  other.SetColor(0x123456);
  // Four attributes differ, yet one message is expected, so the assignment must compare and notify
  // as a whole, not attribute by attribute. Repeating it with equal values sends nothing.
  control.SetFont(other);
  EXPECT_EQ(control.Count(CM_FONTCHANGED), 1);
  EXPECT_EQ(control.Font().Name(), "FixedSys");
  EXPECT_EQ(control.Font().Height(), -20);
  EXPECT_TRUE(control.Font().Italic());
  EXPECT_EQ(control.Font().Color(), 0x123456);
  control.SetFont(other);
  EXPECT_EQ(control.Count(CM_FONTCHANGED), 1);
  // Assigning from an unrelated class is the class library's assign error.
  TBitmap bitmap;
  EXPECT_THROW(control.Font().Assign(&bitmap), EConvertError);
}

TEST_F(Properties, FontSizeAndHeightConvertAtNinetySixPixelsPerInch) {
  struct TCase {
    int Height;
    int Size;
  };
  // A negative height is a character height in pixels, and the size is that height times 72/96,
  // rounded to nearest: 13 gives 9.75, so 10; 15 gives 11.25, so 11; 11 gives 8.25, so 8.
  for (const TCase c : {TCase{-12, 9}, TCase{-13, 10}, TCase{-15, 11}, TCase{-16, 12},
                        TCase{-20, 15}, TCase{-11, 8}}) {
    TFont font;
    font.SetHeight(c.Height);
    EXPECT_EQ(font.Size(), c.Size) << c.Height;
  }
  TFont font;
  // The way back multiplies by 96/72: 11 gives 14.67, so -15, and 10 gives 13.33, so -13.
  font.SetSize(11);
  EXPECT_EQ(font.Height(), -15);
  font.SetSize(10);
  EXPECT_EQ(font.Height(), -13);
}

TEST_F(Properties, ChildrenWithParentFontFollowTheirParent) {
  TRecordingControl follower, own;
  follower.SetParent(&Form);
  own.SetParent(&Form);
  // Changing its own font is what clears ParentFont here; the form's later changes must then pass
  // this control by, height included.
  own.Font().SetName("FixedSys");
  ASSERT_TRUE(follower.ParentFont());
  ASSERT_FALSE(own.ParentFont());
  Form.Font().SetHeight(-20);
  Form.Font().SetName("Terminal");
  EXPECT_EQ(follower.Font().Height(), -20);
  EXPECT_EQ(follower.Font().Name(), "Terminal");
  EXPECT_TRUE(follower.ParentFont()) << "following the parent keeps the flag";
  EXPECT_EQ(own.Font().Name(), "FixedSys");
  EXPECT_EQ(own.Font().Height(), -12);
  // A control put on a parent takes the parent's font at once.
  TRecordingControl late;
  // Parented after the form's font was changed, so it can have the name only by taking the font
  // over in SetParent.
  late.SetParent(&Form);
  EXPECT_EQ(late.Font().Name(), "Terminal");
}

TEST_F(Properties, ColourChangesPerformColorChangedAndReachParentColorChildren) {
  TRecordingControl follower;
  follower.SetParent(&Form);
  ASSERT_TRUE(follower.ParentColor());
  // The colour arrives through the parent, so unlike a direct SetColor it must leave ParentColor
  // set.
  Form.SetColor(0x00ABCDEF);
  EXPECT_EQ(follower.Color(), 0x00ABCDEF);
  EXPECT_TRUE(follower.ParentColor());
  EXPECT_EQ(follower.Count(CM_COLORCHANGED), 2) << "on parenting and on the parent's change";

  TRecordingControl control;
  // The high bit marks a system colour, with its index in the low bits, instead of an RGB value.
  const TColor window = static_cast<TColor>(0x80000000u | COLOR_WINDOW);
  EXPECT_EQ(control.Color(), window);
  control.SetColor(window);
  EXPECT_EQ(control.Count(CM_COLORCHANGED), 0);
  EXPECT_TRUE(control.ParentColor()) << "storing the current value changes nothing";
  control.SetColor(0x00FFFFFF);
  EXPECT_EQ(control.Count(CM_COLORCHANGED), 1);
  EXPECT_FALSE(control.ParentColor());
}

TEST_F(Properties, CursorAndCtl3DChangesPerformTheirMessages) {
  TRecordingControl control;
  EXPECT_EQ(control.Cursor(), 0);
  // Each setter is called twice with the same value; only the first call is a change and may send
  // a message.
  control.SetCursor(-4);
  control.SetCursor(-4);
  EXPECT_EQ(control.Count(CM_CURSORCHANGED), 1);
  EXPECT_TRUE(control.Ctl3D());
  control.SetCtl3D(false);
  control.SetCtl3D(false);
  EXPECT_EQ(control.Count(CM_CTL3DCHANGED), 1);
}

TEST_F(Properties, FontAndColourChangesRepaintTheWholeControl) {
  TRecordingControl control;
  Place(control, 0, 0, 100, 50);
  // Placing the control may leave records of its own, so they are dropped before counting.
  Window(control).ClearRecords();
  control.Font().SetHeight(-30);
  control.SetColor(0x00FF00FF);
  const auto& inv = Window(control).Invalidations();
  // One invalidation for the font and one for the colour. The size is asserted first because the
  // next line indexes both.
  ASSERT_EQ(inv.size(), 2u);
  EXPECT_TRUE(inv[0].Whole && inv[1].Whole);
}

TEST_F(Properties, ACaptionReachesTheWindow) {
  Form.SetCaption("タイトル");
  EXPECT_EQ(Window(Form).Caption(), "\x83\x5e\x83\x43\x83\x67\x83\x8b");
  TForm other;
  // Set before the window exists, so the caption has to travel in the creation parameters;
  // HandleNeeded then creates the window.
  other.SetCaption("Tarn");
  other.HandleNeeded();
  EXPECT_EQ(Window(other).Params().Caption, "Tarn");
  // Without a parent the form is a top-level window, so it has a caption bar and no child style.
  EXPECT_EQ(Window(other).Style() & WS_CHILD, 0u);
  EXPECT_TRUE(Window(other).Style() & WS_CAPTION);
}

}  // namespace
}  // namespace tarn::testing
