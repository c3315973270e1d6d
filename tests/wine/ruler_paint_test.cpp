// The ruler, the left bar and the corner of a real editor in a real form
// under Wine, read back from the window's device context after
// UpdateWindow: the ruler band and the corner pixel for pixel against the
// models computed from the settings, the left bar's ink only beside
// numbered rows and its white and gray edge columns. Each capture is also
// saved as a BMP file in the build tree.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "control/ruler_model.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "wine/win32_test.h"
#include "wine/window_capture.h"

namespace tarn::testing {
namespace {

using test::kGray;
using test::kWhite;
using test::TCornerModel;
using test::TRulerModel;

// Paints, as the text painter will, the frame of the text area.
class TFramedEditor : public TEditor {
 public:
  explicit TFramedEditor(TCreation Key) : TEditor(Key) {}

 protected:
  void Paint() override {
    TEditor::Paint();
    Canvas().Draw(0, 0, FImages.Corner);
    PaintRuler();
    if (Leftbar().Visible()) PaintLeftbar(TopRow(), TopRow() + VisibleRows());
  }
};

constexpr TColor kWindow = 0xF0FFFF;
constexpr TColor kRulerBk = 0xE0E0E0;
constexpr TColor kRulerInk = 0x800000;
constexpr TColor kRulerMark = 0x0000C0;
constexpr TColor kLeftbarBk = 0xD0F0D0;
constexpr TColor kLeftbarInk = 0x004000;

class RulerPaint : public Win32Test {
 protected:
  RulerPaint() : Owned(TEditor::Create<TFramedEditor>()), Editor(*Owned) {
    Editor.SetColor(kWindow);
    Editor.Font().SetName("ＭＳ ゴシック");
    Editor.Font().SetHeight(-15);
    Editor.Font().SetCharset(SHIFTJIS_CHARSET);
    Editor.Ruler().SetVisible(true);
    Editor.Ruler().SetBkColor(kRulerBk);
    Editor.Ruler().SetColor(kRulerInk);
    Editor.Ruler().SetMarkColor(kRulerMark);
    Editor.Leftbar().SetVisible(true);
    Editor.Leftbar().SetBkColor(kLeftbarBk);
    Editor.Leftbar().SetColor(kLeftbarInk);
    Editor.Caret().FreeCaret = true;
    Editor.SetBounds(10, 10, 560, 400);
    Editor.SetParent(&Form);
    Win32.ProcessMessages();
  }
  ~RulerPaint() override { Editor.SetParent(nullptr); }

  // The window painted anew, as the user sees it.
  TCapture Repainted(const std::string& Name) {
    InvalidateRect(HwndOf(Editor), nullptr, FALSE);
    UpdateWindow(HwndOf(Editor));
    Win32.ProcessMessages();
    return Captured(Name);
  }
  TCapture Captured(const std::string& Name) {
    return Capture(HwndOf(Editor), "ruler_paint_" + Name);
  }

  TRulerModel Ruler() const {
    TRulerModel m;
    m.TextLeft = Editor.TextLeft();
    m.ColWidth = Editor.ColWidth();
    m.Range = Editor.Ruler().GaugeRange();
    m.Height = Editor.RulerHeight();
    m.Edge = Editor.Ruler().Edge();
    m.Bk = kRulerBk;
    m.Ink = kRulerInk;
    m.Mark = kRulerMark;
    m.TopCol = Editor.TopCol();
    m.VisibleCols = Editor.VisibleCols();
    m.MarkCol = Editor.Col();
    return m;
  }

  // The first pixel of the ruler band that differs from the model, or "".
  static std::string BandMismatch(const TCapture& C, const TRulerModel& M) {
    for (int y = 0; y < M.Height; ++y)
      for (int x = M.TextLeft; x < C.Width; ++x)
        if (C.At(x, y) != M(x, y)) {
          char text[96];
          std::snprintf(text, sizeof(text), "(%d, %d) is %06X, want %06X", x, y,
                        static_cast<unsigned>(C.At(x, y)), static_cast<unsigned>(M(x, y)));
          return text;
        }
    return "";
  }

  std::unique_ptr<TFramedEditor> Owned;
  TFramedEditor& Editor;
};

TEST_F(RulerPaint, BandAndCornerArePixelExact) {
  struct TCase {
    const char* Name;
    int Range;
    bool Edge;
    int TopCol;
    int Col;
  };
  const TCase cases[] = {
      {"top0_col7", 10, true, 0, 7},
      {"top13_col20", 10, true, 13, 20},
      {"gauge8_noedge", 8, false, 5, 9},
      {"far_right", 10, true, 1000, 995},
  };
  ASSERT_GT(Editor.ColWidth(), 0);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.Ruler().SetGaugeRange(c.Range);
    Editor.Ruler().SetEdge(c.Edge);
    Editor.SetTopCol(c.TopCol);
    Editor.SetCol(c.Col);
    const TCapture capture = Repainted(c.Name);
    EXPECT_EQ(BandMismatch(capture, Ruler()), "");
    TCornerModel corner;
    corner.LeftbarEdge = true;
    corner.RulerEdge = c.Edge;
    corner.LeftbarWidth = Editor.LeftbarWidth();
    corner.RulerHeight = Editor.RulerHeight();
    corner.Window = kWindow;
    corner.LeftbarBk = kLeftbarBk;
    corner.RulerBk = kRulerBk;
    for (int y = 0; y < Editor.TextTop(); ++y)
      for (int x = 0; x < Editor.TextLeft(); ++x)
        ASSERT_EQ(capture.At(x, y), corner(x, y)) << x << ", " << y;
  }
}

TEST_F(RulerPaint, TheMarkFollowsTheCaretAndSurvivesAScroll) {
  Repainted("before_moves");
  Editor.SetCol(7);
  Editor.SetCol(20);
  Win32.ProcessMessages();
  EXPECT_EQ(BandMismatch(Captured("caret_moved"), Ruler()), "");
  // The mark ends up outside the strip the scroll uncovers.
  Editor.SetTopCol(13);
  Win32.ProcessMessages();
  ASSERT_EQ(Editor.TopCol(), 13);
  EXPECT_EQ(BandMismatch(Captured("scrolled"), Ruler()), "");
  Editor.SetTopCol(13);
  Win32.ProcessMessages();
  EXPECT_EQ(BandMismatch(Captured("scrolled_again"), Ruler()), "");
}

TEST_F(RulerPaint, LeftbarInkOnlyBesideNumberedRows) {
  Editor.Lines().SetText("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
  const TCapture capture = Repainted("leftbar");
  const int w = Editor.LeftbarWidth();
  const int top = Editor.TextTop(), h = Editor.RowHeight();
  // The edge columns all the way down.
  for (int y = top; y < capture.Height; ++y) {
    ASSERT_EQ(capture.At(w - 2, y), kWhite) << y;
    ASSERT_EQ(capture.At(w - 1, y), kGray) << y;
  }
  // Rows 0 to 5 carry numbers (5 is the place after the final line break).
  for (int r = 0; r <= Editor.VisibleRows(); ++r) {
    int ink = 0, other = 0;
    for (int y = top + r * h; y < std::min(top + (r + 1) * h, capture.Height); ++y)
      for (int x = 0; x < w - 2; ++x) {
        const TColorRef c = capture.At(x, y);
        if (c == static_cast<TColorRef>(kLeftbarBk)) continue;
        // Only ink, in the digits' place: right of the left margin.
        if (x >= Editor.Leftbar().LeftMargin())
          ++ink;
        else
          ++other;
      }
    EXPECT_EQ(other, 0) << "row " << r;
    if (r <= 5)
      EXPECT_GT(ink, 0) << "row " << r;
    else
      EXPECT_EQ(ink, 0) << "row " << r;
  }
}

}  // namespace
}  // namespace tarn::testing
