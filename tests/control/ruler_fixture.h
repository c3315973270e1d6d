// The ruler and left-bar tests' fixture: an editor with the real ruler-mark
// operations that paints, as the text painter will, the corner, the ruler
// and the left bar; the digit glyphs transcribed as pictures; a model of
// every ruler pixel computed from the settings alone; and a reader that
// turns the digits drawn at a point back into text.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "editor_fixture.h"

namespace tarn::test {

class TRulerEditor : public TEditor {
 public:
  explicit TRulerEditor(TCreation Key) : TEditor(Key) {}

  using TEditor::DrawRulerMark;
  using TEditor::DrawRulerNumbers;
  using TEditor::EraseRulerMark;
  using TEditor::FImages;
  using TEditor::RulerImageWidth;
  using TEditor::ScrollLeftbarWidth;

 protected:
  // The frame of the text area, as the text painter draws it.
  void Paint() override {
    TEditor::Paint();
    Canvas().Draw(0, 0, FImages.Corner);
    PaintRuler();
    if (Leftbar().Visible()) PaintLeftbar(TopRow(), TopRow() + VisibleRows());
  }
};

// The ten glyphs, X = ink, 56 pixels a row (the last 6 blank).
inline constexpr std::string_view kDigitPicture[9] = {
    "........................................................",
    "..XX...X....XX...XX....X..XXXX..XX..XXXX..XX...XX.......",
    ".X..X.XX...X..X.X..X..XX..X....X..X....X.X..X.X..X......",
    ".X..X..X......X....X..XX..XXX..X......X..X..X.X..X......",
    ".X..X..X.....X....X..X.X..X..X.XXX....X...XX...XXX......",
    ".X..X..X....X......X.XXXX....X.X..X..X...X..X....X......",
    ".X..X..X...X....X..X...X..X..X.X..X..X...X..X.X..X......",
    "..XX...X...XXXX..XX....X...XX...XX...X....XX...XX.......",
    "........................................................",
};

inline bool DigitInk(int Digit, int X, int Y) {
  return kDigitPicture[Y][Digit * 5 + X] == 'X';
}

inline int DigitWidthOf(int Digit) {
  return Digit == 1 ? 3 : 5;
}

inline constexpr TColorRef kWhite = 0xFFFFFF;
inline constexpr TColorRef kGray = 0x808080;

// What the ruler band shows, from the settings and positions alone.
struct TRulerModel {
  int TextLeft = 0;
  int ColWidth = 8;
  int Range = 10;
  int Height = 11;
  bool Edge = true;
  TColorRef Bk = 0;
  TColorRef Ink = 0;
  TColorRef Mark = 0;
  int TopCol = 0;
  int VisibleCols = 0;
  int MarkCol = -1;
  bool Numbers = true;

  // The number drawn over absolute ruler pixel P (column c starts at c *
  // ColWidth): whether it is there, and whether it is ink.
  bool NumberPixel(int P, int Y, bool& Ink_) const {
    if (!Numbers || Y >= 9 || P < 1) return false;
    const int gauge = Range * ColWidth;
    const int v = (P - 1) / gauge * Range;
    // The images start at the boundary at or left of TopCol, and end at 1000.
    if (v > 1000 || v < Range * (TopCol / Range)) return false;
    int x = P - (v * ColWidth + 1);
    for (char c : std::to_string(v)) {
      const int d = c - '0';
      if (x < DigitWidthOf(d)) {
        Ink_ = DigitInk(d, x, Y);
        return true;
      }
      x -= DigitWidthOf(d);
    }
    return false;
  }

  bool PastThousand(int P, int Y) const {
    return Numbers && P >= 1000 * ColWidth + 1 && Y < Height - (Edge ? 2 : 1);
  }

  TColorRef Gauge(int P, int Y) const {
    TColorRef px = Bk;
    const int b = P / ColWidth % Range;
    const int y0 = b == 0 ? 0 : b == Range / 2 ? 3 : 6;
    if (P % ColWidth == 0 && Y >= y0 && Y < Height - 1) px = Ink;
    if (Edge) {
      if (Y == Height - 2) px = kWhite;
      if (Y == Height - 1) px = kGray;
    } else if (Y == Height - 1) {
      px = Ink;
    }
    if (PastThousand(P, Y)) px = Bk;
    bool ink = false;
    if (NumberPixel(P, Y, ink)) px = ink ? Ink : Bk;
    return px;
  }

  TColorRef MarkImage(int P, int Y) const {
    bool ink = false;
    if (NumberPixel(P, Y, ink)) return ink ? Bk : Mark;
    return Mark;
  }

  // Screen pixel (X, Y), X >= TextLeft, Y < Height.
  TColorRef operator()(int X, int Y) const {
    const int p = X - TextLeft + TopCol * ColWidth;
    if (MarkCol >= TopCol && MarkCol <= TopCol + VisibleCols) {
      const int d = TextLeft + ColWidth * (MarkCol - TopCol) + 1;
      if (X >= d && X < d + ColWidth - 1 && Y < Height - 1 + (Edge ? 1 : 0)) return MarkImage(p, Y);
    }
    return Gauge(p, Y);
  }
};

// The digits drawn with their top row at (X, 0) of a picture whose pixel is
// ink where Ink says so; "" when no glyph is there.
inline std::string ReadNumber(const std::function<bool(int, int)>& Ink, int X) {
  std::string text;
  for (;;) {
    int found = -1;
    for (int d = 0; d < 10 && found < 0; ++d) {
      bool same = true;
      for (int y = 0; y < 9 && same; ++y)
        for (int x = 0; x < DigitWidthOf(d) && same; ++x) same = Ink(X + x, y) == DigitInk(d, x, y);
      // A glyph is followed by the next one's blank column or by nothing.
      if (same) found = d;
    }
    if (found < 0) return text;
    text += static_cast<char>('0' + found);
    X += DigitWidthOf(found);
  }
}

class RulerFixture : public EditorTest {
 protected:
  static constexpr TColor kRulerBk = 0xE0E0E0;
  static constexpr TColor kRulerInk = 0x800000;
  static constexpr TColor kRulerMark = 0x0000C0;
  static constexpr TColor kWindow = 0xF0FFFF;
  static constexpr TColor kLeftbarBk = 0xD0F0D0;
  static constexpr TColor kLeftbarInk = 0x004000;

  RulerFixture() : Owned(TEditor::Create<TRulerEditor>()), Editor(*Owned) {
    Editor.SetColor(kWindow);
    Editor.Ruler().SetBkColor(kRulerBk);
    Editor.Ruler().SetColor(kRulerInk);
    Editor.Ruler().SetMarkColor(kRulerMark);
    Editor.Leftbar().SetBkColor(kLeftbarBk);
    Editor.Leftbar().SetColor(kLeftbarInk);
    Editor.Caret().FreeCaret = true;
  }
  ~RulerFixture() override { Editor.SetParent(nullptr); }

  THeadlessSurface& Screen() { return Window(Editor).Surface(); }

  // The model of the band as the editor stands.
  TRulerModel Model() const {
    TRulerModel m;
    m.TextLeft = Editor.TextLeft();
    m.ColWidth = Editor.ColWidth();
    m.Range = Editor.Ruler().GaugeRange();
    m.Height = Editor.RulerHeight();
    m.Edge = Editor.Ruler().Edge();
    m.Bk = static_cast<TColorRef>(kRulerBk);
    m.Ink = static_cast<TColorRef>(kRulerInk);
    m.Mark = static_cast<TColorRef>(kRulerMark);
    m.TopCol = Editor.TopCol();
    m.VisibleCols = Editor.VisibleCols();
    m.MarkCol = Editor.Col();
    return m;
  }

  // The first pixel of the band that differs from the model, or "".
  std::string BandMismatch(const TRulerModel& M) {
    for (int y = 0; y < M.Height; ++y)
      for (int x = M.TextLeft; x < Editor.ClientWidth(); ++x)
        if (Screen().PixelAt(x, y) != M(x, y))
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                 std::to_string(Screen().PixelAt(x, y)) + ", want " + std::to_string(M(x, y));
    return "";
  }

  // The digits on the screen at (X, 0) in ink colour Ink.
  std::string ScreenNumber(int X, TColorRef Ink) {
    return ReadNumber([&](int x, int y) { return Screen().PixelAt(x, y) == Ink; }, X);
  }

  std::unique_ptr<TRulerEditor> Owned;
  TRulerEditor& Editor;
};

}  // namespace tarn::test
