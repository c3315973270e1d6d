// The class library's drawing canvas: a font, a brush and a pen, and the
// drawing operations the editor uses, drawn on the backend surface the canvas
// is bound to. Without a surface every drawing call does nothing and metrics
// are zero (a control without a window has nothing to draw on).
#pragma once

#include <span>
#include <string_view>

#include "platform/window/draw_surface.h"
#include "platform/window/font.h"

namespace tarn {

class TBitmap;

enum TBrushStyle : uint8_t { bsSolid, bsClear };

class TBrush {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) {
    FColor = Value;
    FStyle = bsSolid;  // choosing a colour makes the brush solid, as in the class library
  }
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle Value) { FStyle = Value; }

 private:
  TColor FColor = 0xFFFFFF;
  TBrushStyle FStyle = bsSolid;
};

class TPen {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor Value) { FColor = Value; }
  int Width() const { return FWidth; }
  void SetWidth(int Value) { FWidth = Value < 1 ? 1 : Value; }

 private:
  TColor FColor = 0x000000;
  int FWidth = 1;
};

class TCanvas {
 public:
  TCanvas() = default;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TFont& Font() { return FFont; }
  TBrush& Brush() { return FBrush; }
  TPen& Pen() { return FPen; }

  // The backend target; null detaches the canvas.
  void SetSurface(TDrawSurface* Surface) { FSurface = Surface; }
  TDrawSurface* Surface() const { return FSurface; }
  bool HandleAllocated() const { return FSurface != nullptr; }

  // GetTextMetrics of Font.
  TTextMetric TextMetrics();
  // Fills with the brush colour; a clear brush fills nothing.
  void FillRect(const TRect& Rect);
  // ExtTextOutA: Text (ANSI bytes) at (X, Y) in Font, on the brush colour
  // (transparently with a clear brush), with Options ETO_OPAQUE / ETO_CLIPPED
  // over Rect. Dx gives one advance per byte; when it is shorter than Text its
  // last value repeats, so every byte lands on the grid; empty = the font's own.
  void ExtTextOutA(int X, int Y, uint32_t Options, const TRect* Rect, std::string_view Text,
                   std::span<const int> Dx = {});
  // Text with the font's own advances, no options.
  void TextOutA(int X, int Y, std::string_view Text) { ExtTextOutA(X, Y, 0, nullptr, Text); }
  void MoveTo(int X, int Y) { FPenPos = {X, Y}; }
  // A line in the pen colour from the pen position up to (not including) (X, Y).
  void LineTo(int X, int Y);
  TPoint PenPos() const { return FPenPos; }
  // Copies Dest's size from Source (a canvas or an image) at SourceOrigin with a raster operation.
  void BitBlt(const TRect& Dest, TCanvas& Source, TPoint SourceOrigin, uint32_t Rop);
  void BitBlt(const TRect& Dest, TBitmap& Source, TPoint SourceOrigin, uint32_t Rop);
  // The whole image at (X, Y) with CopyMode.
  void Draw(int X, int Y, TBitmap& Image);
  uint32_t CopyMode() const { return FCopyMode; }
  void SetCopyMode(uint32_t Value) { FCopyMode = Value; }
  TColorRef Pixel(int X, int Y);
  void SetPixel(int X, int Y, TColor Color);
  // The paint rectangle during a paint request, else the whole surface; empty without a surface.
  TRect ClipRect();

 private:
  TDrawSurface* FSurface = nullptr;
  TFont FFont;
  TBrush FBrush;
  TPen FPen;
  TPoint FPenPos;
  uint32_t FCopyMode = 0x00CC0020;  // SRCCOPY
};

}  // namespace tarn
