/*
 * Each drawing call here builds a guard object that acquires the surface's device context, makes
 * its GDI calls, and releases the context when the guard leaves scope. The surfaces differ in
 * where Acquire finds the context and whether Release has to give it back. Brushes and pens are
 * made and deleted within one call, while fonts come from the platform object and are not deleted
 * here. A bitmap surface keeps one memory context and its bitmap from constructor to destructor.
 */
#include "platform/win32/win32_surface.h"

#include <vector>

#include "platform/win32/win32_platform.h"

namespace tarn {
namespace {

// Holds a surface's device context for one operation.
class TDC {
 public:
  explicit TDC(TWin32Surface& Surface) : FSurface(Surface), FDC(Surface.Acquire()) {}
  ~TDC() { FSurface.Release(FDC); }
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;
  operator HDC() const { return FDC; }

 private:
  TWin32Surface& FSurface;
  HDC FDC;
};

RECT ToRECT(const TRect& R) {
  return RECT{R.Left, R.Top, R.Right, R.Bottom};
}

}  // namespace

TTextMetric TWin32Surface::TextMetrics(const TFontKey& Font) {
  TDC dc(*this);
  HGDIOBJ old = SelectObject(dc, FPlatform.Font(Font));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  // A paint or bitmap context lives on after this call, so the font it had before is put back.
  SelectObject(dc, old);
  TTextMetric r;
  r.tmHeight = tm.tmHeight;
  r.tmAscent = tm.tmAscent;
  r.tmDescent = tm.tmDescent;
  r.tmInternalLeading = tm.tmInternalLeading;
  r.tmExternalLeading = tm.tmExternalLeading;
  r.tmAveCharWidth = tm.tmAveCharWidth;
  r.tmMaxCharWidth = tm.tmMaxCharWidth;
  r.tmWeight = tm.tmWeight;
  r.tmItalic = tm.tmItalic != 0;
  r.tmPitchAndFamily = tm.tmPitchAndFamily;
  r.tmCharSet = tm.tmCharSet;
  return r;
}

void TWin32Surface::FillRect(const TRect& Rect, TColorRef Color) {
  TDC dc(*this);
  HBRUSH brush = CreateSolidBrush(Color);
  const RECT r = ToRECT(Rect);
  ::FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void TWin32Surface::OutputText(const TTextOutCall& Call) {
  TDC dc(*this);
  HGDIOBJ old = SelectObject(dc, FPlatform.Font(Call.Font));
  SetTextColor(dc, Call.TextColor);
  SetBkColor(dc, Call.BkColor);
  SetBkMode(dc, Call.Transparent ? TRANSPARENT : OPAQUE);
  const RECT r = ToRECT(Call.Rect);
  // The system reads one advance per byte: never hand it a shorter array.
  std::vector<int> dx = Call.Dx;
  // The padding repeats the last advance: 5 bytes with Dx {8, 8, 16} are drawn with {8, 8, 16, 16,
  // 16}. An empty Dx stays empty and passes null, which leaves the spacing to the font.
  if (!dx.empty() && dx.size() < Call.Text.size()) dx.resize(Call.Text.size(), dx.back());
  ExtTextOutA(dc, Call.X, Call.Y, Call.Options, Call.HasRect ? &r : nullptr, Call.Text.data(),
              static_cast<UINT>(Call.Text.size()), dx.empty() ? nullptr : dx.data());
  SelectObject(dc, old);
}

void TWin32Surface::Line(TPoint From, TPoint To, TColorRef Color, int Width) {
  TDC dc(*this);
  HPEN pen = CreatePen(PS_SOLID, Width, Color);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, From.X, From.Y, nullptr);
  // LineTo leaves out the end point: a line of width 1 from (0, 0) to (5, 0) colours x 0 to 4.
  LineTo(dc, To.X, To.Y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void TWin32Surface::BitBlt(const TRect& Dest, TDrawSurface& Source, TPoint SourceOrigin,
                           uint32_t Rop) {
  auto* source = dynamic_cast<TWin32Surface*>(&Source);
  // Any other kind of surface has no device context to copy from, so nothing is drawn.
  if (!source) return;
  TDC dc(*this);
  TDC sdc(*source);
  // Monochrome converts as black = 0 and white = 1 in both directions.
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  // From colour to monochrome, source pixels equal to the source's background colour become 1 and
  // the others 0, so the source needs its colour set too.
  SetBkColor(sdc, RGB(255, 255, 255));
  ::BitBlt(dc, Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), sdc, SourceOrigin.X,
           SourceOrigin.Y, Rop);
}

TColorRef TWin32Surface::Pixel(int X, int Y) {
  TDC dc(*this);
  return ::GetPixel(dc, X, Y);
}

void TWin32Surface::SetPixel(int X, int Y, TColorRef Color) {
  TDC dc(*this);
  ::SetPixelV(dc, X, Y, Color);
}

TRect TWin32WindowSurface::ClipRect() {
  RECT r{};
  GetClientRect(FWindow, &r);
  return Rect(r.left, r.top, r.right, r.bottom);
}

TWin32BitmapSurface::TWin32BitmapSurface(TWin32Platform& Platform, int Width, int Height,
                                         bool Monochrome)
    : TWin32Surface(Platform), FWidth(Width), FHeight(Height) {
  HDC screen = GetDC(nullptr);
  FDC = CreateCompatibleDC(screen);
  // The colour bitmap is made from the screen's context because a new memory context holds a
  // monochrome bitmap, and one compatible with it would be monochrome too.
  FBitmap = Monochrome ? CreateBitmap(Width, Height, 1, 1, nullptr)
                       : CreateCompatibleBitmap(screen, Width, Height);
  ReleaseDC(nullptr, screen);
  FOldBitmap = SelectObject(FDC, FBitmap);
  PatBlt(FDC, 0, 0, Width, Height, WHITENESS);
}

TWin32BitmapSurface::~TWin32BitmapSurface() {
  // GDI does not delete a bitmap that is still selected, so the old one goes back first.
  SelectObject(FDC, FOldBitmap);
  DeleteObject(FBitmap);
  DeleteDC(FDC);
}

}  // namespace tarn
