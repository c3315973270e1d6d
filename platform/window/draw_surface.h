// The backend side of drawing: one drawing target (a window's client area,
// a paint request, an off-screen image). A TCanvas resolves its font, brush
// and pen into the plain values below and hands every call to its surface.
#pragma once

#include <string>
#include <vector>

#include "platform/window/geometry.h"
#include "platform/window/graphics_types.h"

namespace tarn {

// One text output call (ExtTextOutA): bytes in the ANSI code page, one
// advance per byte (a double-byte character advances by the sum of its two).
struct TTextOutCall {
  int X = 0;
  int Y = 0;
  uint32_t Options = 0;  // ETO_OPAQUE, ETO_CLIPPED
  bool HasRect = false;
  TRect Rect;
  std::string Text;
  std::vector<int> Dx;  // empty = the font's own advances
  TFontKey Font;
  TColorRef TextColor = 0;
  TColorRef BkColor = 0;
  bool Transparent = false;  // background mode TRANSPARENT
};

class TDrawSurface {
 public:
  virtual ~TDrawSurface() = default;

  // Metrics of the font as this surface would realise it.
  virtual TTextMetric TextMetrics(const TFontKey& Font) = 0;
  virtual void FillRect(const TRect& Rect, TColorRef Color) = 0;
  virtual void OutputText(const TTextOutCall& Call) = 0;
  // A solid line from From up to, but not including, To (LineTo).
  virtual void Line(TPoint From, TPoint To, TColorRef Color, int Width) = 0;
  // Copies Dest's size from Source at SourceOrigin, combining with a raster
  // operation (SRCCOPY, NOTSRCCOPY, SRCAND, SRCPAINT, SRCINVERT, DSTINVERT,
  // BLACKNESS, WHITENESS). Source may be this surface. Monochrome pixels
  // convert as black = 0 and white = 1 in both directions.
  virtual void BitBlt(const TRect& Dest, TDrawSurface& Source, TPoint SourceOrigin,
                      uint32_t Rop) = 0;
  // The colour at a point, or 0xFFFFFFFF (CLR_INVALID) outside the surface.
  virtual TColorRef Pixel(int X, int Y) = 0;
  virtual void SetPixel(int X, int Y, TColorRef Color) = 0;
  // The area drawing is limited to: the paint rectangle during a paint
  // request, otherwise the whole surface.
  virtual TRect ClipRect() = 0;
};

inline constexpr TColorRef kInvalidColorRef = 0xFFFFFFFF;

}  // namespace tarn
