// TEditorImages: the off-screen images of the ruler, the left bar and the
// corner, and the cell of the ruler's digit glyphs. Every image exists for
// as long as the set does (empty until something is drawn into it).
#pragma once

#include "platform/window/bitmap.h"

namespace tarn {

struct TEditorImages {
  TBitmap LeftbarEdge;
  TBitmap Corner;
  TBitmap Ruler;
  TBitmap RulerDigits;
  TBitmap DigitFont;
  TBitmap RulerEdge;
  TBitmap RulerGauge;
  TBitmap RulerMark;
  TBitmap RulerMarkDigits;
  // One digit glyph of DigitFont.
  int DigitWidth = 5;
  int DigitHeight = 9;
  // The number of the gauge whose boundary Ruler and RulerMark have at
  // x = 0, or -1 until their numbers are drawn (again).
  int NumbersFrom = -1;
};

}  // namespace tarn
