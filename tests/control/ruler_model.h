// What the ruler shows, computed from its settings alone, for the headless
// and the Windows tests: the digit glyphs transcribed as pictures, a model
// of every pixel of the ruler band, and a reader that turns the digits drawn
// at a point back into text.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/window/graphics_types.h"

namespace tarn::test {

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

// What the corner shows, from which bars show with an edge.
struct TCornerModel {
  bool LeftbarEdge = false;  // the left bar visible, with its edge
  bool RulerEdge = false;    // the ruler visible, with its edge
  int LeftbarWidth = 0;
  int RulerHeight = 0;
  TColorRef Window = 0;
  TColorRef LeftbarBk = 0;
  TColorRef RulerBk = 0;

  TColorRef operator()(int X, int Y) const {
    TColorRef px = Window;
    const int lw = LeftbarWidth;
    if (LeftbarEdge && X < lw) px = X == lw - 2 ? kWhite : X == lw - 1 ? kGray : LeftbarBk;
    if (RulerEdge) {
      const int x0 = LeftbarEdge ? lw : 0;
      if (X >= x0 && Y < RulerHeight) px = RulerBk;
      if (X >= x0 - 1 && Y == RulerHeight - 2) px = kWhite;
      if (X >= x0 - 1 && Y == RulerHeight - 1) px = kGray;
    }
    return px;
  }
};

}  // namespace tarn::test
