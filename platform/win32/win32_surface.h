// GDI drawing surfaces: a window's client area (a device context fetched for
// each call), a paint request (BeginPaint's context), and an off-screen image
// (a memory context holding a bitmap). Text goes through ExtTextOutA, so the
// bytes are read in the system's ANSI code page (932 for Japanese).
#pragma once

#include <windows.h>

#include "platform/window/draw_surface.h"

namespace tarn {

class TWin32Platform;

class TWin32Surface : public TDrawSurface {
 public:
  explicit TWin32Surface(TWin32Platform& Platform) : FPlatform(Platform) {}

  TTextMetric TextMetrics(const TFontKey& Font) override;
  void FillRect(const TRect& Rect, TColorRef Color) override;
  void OutputText(const TTextOutCall& Call) override;
  void Line(TPoint From, TPoint To, TColorRef Color, int Width) override;
  void BitBlt(const TRect& Dest, TDrawSurface& Source, TPoint SourceOrigin, uint32_t Rop) override;
  TColorRef Pixel(int X, int Y) override;
  void SetPixel(int X, int Y, TColorRef Color) override;

  // A device context for one operation, released with Release.
  virtual HDC Acquire() = 0;
  virtual void Release(HDC) {}

 protected:
  TWin32Platform& FPlatform;
};

// Draws on a window outside a paint request.
class TWin32WindowSurface : public TWin32Surface {
 public:
  TWin32WindowSurface(TWin32Platform& Platform, HWND Window)
      : TWin32Surface(Platform), FWindow(Window) {}
  void SetWindow(HWND Window) { FWindow = Window; }
  HDC Acquire() override { return GetDC(FWindow); }
  void Release(HDC DC) override { ReleaseDC(FWindow, DC); }
  TRect ClipRect() override;

 private:
  HWND FWindow;
};

// A device context owned by someone else (a paint request, an erase message).
class TWin32DCSurface : public TWin32Surface {
 public:
  explicit TWin32DCSurface(TWin32Platform& Platform) : TWin32Surface(Platform) {}
  void Attach(HDC DC, const TRect& Clip) {
    FDC = DC;
    FClip = Clip;
  }
  HDC Acquire() override { return FDC; }
  TRect ClipRect() override { return FClip; }

 private:
  HDC FDC = nullptr;
  TRect FClip;
};

// An off-screen image, all white when made.
class TWin32BitmapSurface : public TWin32Surface {
 public:
  TWin32BitmapSurface(TWin32Platform& Platform, int Width, int Height, bool Monochrome);
  ~TWin32BitmapSurface() override;
  TWin32BitmapSurface(const TWin32BitmapSurface&) = delete;
  TWin32BitmapSurface& operator=(const TWin32BitmapSurface&) = delete;

  HDC Acquire() override { return FDC; }
  TRect ClipRect() override { return Rect(0, 0, FWidth, FHeight); }
  HBITMAP Bitmap() const { return FBitmap; }

 private:
  int FWidth;
  int FHeight;
  HDC FDC = nullptr;
  HBITMAP FBitmap = nullptr;
  HGDIOBJ FOldBitmap = nullptr;
};

}  // namespace tarn
