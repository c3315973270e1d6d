// An in-memory drawing surface: a pixel buffer (0x00BBGGRR per pixel,
// monochrome surfaces hold only black and white) and the list of every
// drawing call made on it, in order, for tests to read.
//
// Pixels: fills, lines, pixels and block copies change them exactly (clipped
// to the surface and, during a paint request, to the paint rectangle). Text
// output fills its background (the opaque rectangle, or the text cells when
// the background is not transparent) but draws no glyphs: the call list
// holds the bytes, font, colours and advances instead.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/window/draw_surface.h"

namespace tarn {

class THeadlessPlatform;

enum TDrawCallKind : uint8_t { dcFillRect, dcTextOut, dcLine, dcBitBlt, dcSetPixel, dcErase };

struct TDrawCall {
  TDrawCallKind Kind = dcFillRect;
  // Fill, erase and block-copy destination rectangle.
  TRect Rect;
  // Fill, line and pixel colour.
  TColorRef Color = 0;
  // Line ends (From included, To excluded) and pen width; the pixel position in From.
  TPoint From;
  TPoint To;
  int PenWidth = 0;
  // Text output.
  TTextOutCall Text;
  // Block copy: the source surface, its origin and the raster operation.
  const TDrawSurface* Source = nullptr;
  TPoint SourceOrigin;
  uint32_t Rop = 0;
  // The paint rectangle in force, or the whole surface.
  TRect Clip;
  // Drawn while the window did not show (hidden, or redraw switched off): no pixels changed.
  bool Suppressed = false;
};

class THeadlessSurface : public TDrawSurface {
 public:
  THeadlessSurface(THeadlessPlatform& Platform, int Width, int Height, bool Monochrome);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool Monochrome() const { return FMonochrome; }
  // Changes the size, keeping the overlapping pixels; new pixels are white.
  void Resize(int Width, int Height);

  const std::vector<TDrawCall>& Calls() const { return FCalls; }
  void ClearCalls() { FCalls.clear(); }
  // The text output calls only, in order.
  std::vector<TTextOutCall> TextCalls() const;

  // Limits drawing to a paint rectangle; null lifts the limit.
  void SetPaintClip(const TRect* Clip);
  // While false, calls are recorded as suppressed and change no pixel. A
  // visible window whose surface does not show records without pixels (the
  // record-only mode of benchmarks): its scrolls move no pixels either.
  void SetShowing(bool Showing) { FShowing = Showing; }
  bool Showing() const { return FShowing; }
  // The raw pixel, kInvalidColorRef outside.
  TColorRef PixelAt(int X, int Y) const;
  // Writes a pixel without recording a call (the system moving window contents).
  void SetPixelRaw(int X, int Y, TColorRef Color);
  // Fills the whole surface as a background erase (recorded as dcErase).
  void Erase(TColorRef Color);

  // TDrawSurface
  TTextMetric TextMetrics(const TFontKey& Font) override;
  void FillRect(const TRect& Rect, TColorRef Color) override;
  void OutputText(const TTextOutCall& Call) override;
  void Line(TPoint From, TPoint To, TColorRef Color, int Width) override;
  void BitBlt(const TRect& Dest, TDrawSurface& Source, TPoint SourceOrigin, uint32_t Rop) override;
  TColorRef Pixel(int X, int Y) override { return PixelAt(X, Y); }
  void SetPixel(int X, int Y, TColorRef Color) override;
  TRect ClipRect() override;

 private:
  TDrawCall& Record(TDrawCallKind Kind);
  // The drawable area: the surface bounds, within the paint rectangle if any.
  TRect DrawArea() const;
  void Plot(int X, int Y, TColorRef Color, const TRect& Area);
  void Fill(const TRect& Rect, TColorRef Color);
  TColorRef Store(TColorRef Color) const;

  THeadlessPlatform& FPlatform;
  int FWidth = 0;
  int FHeight = 0;
  bool FMonochrome = false;
  std::vector<TColorRef> FPixels;
  std::vector<TDrawCall> FCalls;
  bool FHasPaintClip = false;
  TRect FPaintClip;
  bool FShowing = true;
};

}  // namespace tarn
