/*
 * Draws into an array of pixels in memory and logs the drawing calls made on it. A call such as
 * FillRect or Line first goes through Record, which notes the clip in force and whether output is
 * showing, and touches pixels only if it is. DrawArea confines drawing to the surface and the
 * optional paint clip, and Store fits each colour to the surface before it is written. Text is
 * logged in full, but only its background reaches the pixels.
 */
#include "platform/headless/headless_surface.h"

#include <cstdlib>

#include "platform/headless/headless_metrics.h"
#include "platform/headless/headless_platform.h"
#include "platform/portable/messages.h"

namespace tarn {

THeadlessSurface::THeadlessSurface(THeadlessPlatform& Platform, int Width, int Height,
                                   bool Monochrome)
    : FPlatform(Platform), FMonochrome(Monochrome) {
  Resize(Width, Height);
}

void THeadlessSurface::Resize(int Width, int Height) {
  Width = Width < 0 ? 0 : Width;
  Height = Height < 0 ? 0 : Height;
  // New pixels start white and the overlap is copied over: going from 4 x 2 to 3 x 3 keeps the
  // left 3 x 2 and adds a white row.
  std::vector<TColorRef> pixels(static_cast<std::size_t>(Width) * Height, kWhiteRef);
  for (int y = 0; y < Height && y < FHeight; ++y)
    for (int x = 0; x < Width && x < FWidth; ++x)
      pixels[static_cast<std::size_t>(y) * Width + x] =
          FPixels[static_cast<std::size_t>(y) * FWidth + x];
  // FWidth must keep its old value up to here, because the old rows are FWidth apart and the new
  // ones Width apart.
  FPixels.swap(pixels);
  FWidth = Width;
  FHeight = Height;
}

std::vector<TTextOutCall> THeadlessSurface::TextCalls() const {
  std::vector<TTextOutCall> calls;
  for (const TDrawCall& c : FCalls)
    if (c.Kind == dcTextOut) calls.push_back(c.Text);
  return calls;
}

void THeadlessSurface::SetPaintClip(const TRect* Clip) {
  // A null Clip lifts the limit; otherwise the rectangle is copied, so the caller need not keep
  // it.
  FHasPaintClip = Clip != nullptr;
  FPaintClip = Clip ? *Clip : TRect{};
}

TRect THeadlessSurface::DrawArea() const {
  const TRect all = Rect(0, 0, FWidth, FHeight);
  return FHasPaintClip ? IntersectRect(all, FPaintClip) : all;
}

TRect THeadlessSurface::ClipRect() {
  return DrawArea();
}

TDrawCall& THeadlessSurface::Record(TDrawCallKind Kind) {
  // The caller fills in the remaining fields through the returned reference, and should be done
  // with it before the next Record.
  TDrawCall& call = FCalls.emplace_back();
  call.Kind = Kind;
  call.Clip = DrawArea();
  call.Suppressed = !FShowing;
  return call;
}

TColorRef THeadlessSurface::Store(TColorRef Color) const {
  // Drops the top byte, which the inverting operations of BitBlt set: ~0x000000 is stored as
  // 0xFFFFFF.
  Color &= 0xFFFFFF;
  // Only exact white stays white on a monochrome surface; even 0xFEFEFE turns black.
  if (FMonochrome) return Color == kWhiteRef ? kWhiteRef : kBlackRef;
  return Color;
}

TColorRef THeadlessSurface::PixelAt(int X, int Y) const {
  // BitBlt relies on this value to recognise points outside its source.
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return kInvalidColorRef;
  return FPixels[static_cast<std::size_t>(Y) * FWidth + X];
}

// Writes past the paint clip and the showing state, and leaves no entry in the log.
void THeadlessSurface::SetPixelRaw(int X, int Y, TColorRef Color) {
  if (X < 0 || Y < 0 || X >= FWidth || Y >= FHeight) return;
  FPixels[static_cast<std::size_t>(Y) * FWidth + X] = Store(Color);
}

void THeadlessSurface::Plot(int X, int Y, TColorRef Color, const TRect& Area) {
  // This is the only bounds check, so Area must lie within the surface; callers pass DrawArea or a
  // part of it.
  if (!Area.Contains({X, Y})) return;
  FPixels[static_cast<std::size_t>(Y) * FWidth + X] = Store(Color);
}

void THeadlessSurface::Fill(const TRect& Rect, TColorRef Color) {
  if (!FShowing) return;
  const TRect area = IntersectRect(Rect, DrawArea());
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      FPixels[static_cast<std::size_t>(y) * FWidth + x] = Store(Color);
}

void THeadlessSurface::Erase(TColorRef Color) {
  TDrawCall& call = Record(dcErase);
  call.Rect = Rect(0, 0, FWidth, FHeight);
  call.Color = Color;
  Fill(call.Rect, Color);
}

TTextMetric THeadlessSurface::TextMetrics(const TFontKey& Font) {
  // A height of -13 gives c = 13, ascent 10, descent 3 and average width 6. Taking the ascent as
  // the remainder keeps ascent plus descent equal to the height.
  const int c = Font.Height == 0 ? headless::kDefaultCellHeight : std::abs(Font.Height);
  TTextMetric tm;
  tm.tmHeight = c;
  tm.tmAscent = c - c / 4;
  tm.tmDescent = c / 4;
  tm.tmInternalLeading = 0;
  tm.tmExternalLeading = FPlatform.ExternalLeading();
  tm.tmAveCharWidth = c / 2;
  tm.tmMaxCharWidth = c;
  tm.tmWeight = (Font.StyleBits & kFontBold) ? 700 : 400;
  tm.tmItalic = (Font.StyleBits & kFontItalic) != 0;
  tm.tmPitchAndFamily = Font.Pitch == fpVariable ? static_cast<uint8_t>(TMPF_FIXED_PITCH) : 0;
  tm.tmCharSet = Font.Charset;
  return tm;
}

void THeadlessSurface::FillRect(const TRect& Rect, TColorRef Color) {
  TDrawCall& call = Record(dcFillRect);
  call.Rect = Rect;
  call.Color = Color;
  Fill(Rect, Color);
}

void THeadlessSurface::OutputText(const TTextOutCall& Call) {
  TDrawCall& call = Record(dcTextOut);
  call.Text = Call;
  if (!FShowing) return;
  // The background the call paints; glyphs are not rasterised.
  TRect area = DrawArea();
  // The clip rectangle narrows both fills below, the opaque rectangle as well as the text cells.
  if ((Call.Options & ETO_CLIPPED) && Call.HasRect) area = IntersectRect(area, Call.Rect);
  auto fill = [&](const TRect& r) {
    const TRect a = IntersectRect(r, area);
    for (int y = a.Top; y < a.Bottom; ++y)
      for (int x = a.Left; x < a.Right; ++x) Plot(x, y, Call.BkColor, area);
  };
  if ((Call.Options & ETO_OPAQUE) && Call.HasRect) fill(Call.Rect);
  if (!Call.Transparent) {
    const TTextMetric tm = TextMetrics(Call.Font);
    // Three bytes in a 20-pixel font advance by 3 * 10 = 30 without an array; with Dx {8, 6} they
    // advance by 8 + 6 + 6 = 20.
    int advance = 0;
    // A short advance array repeats its last value (the canvas already pads it).
    for (std::size_t i = 0; i < Call.Text.size(); ++i)
      advance += Call.Dx.empty()      ? tm.tmAveCharWidth
                 : i < Call.Dx.size() ? Call.Dx[i]
                                      : Call.Dx.back();
    fill(Rect(Call.X, Call.Y, Call.X + advance, Call.Y + tm.tmHeight));
  }
}

void THeadlessSurface::Line(TPoint From, TPoint To, TColorRef Color, int Width) {
  TDrawCall& call = Record(dcLine);
  call.From = From;
  call.To = To;
  call.Color = Color;
  call.PenWidth = Width;
  if (!FShowing) return;
  const TRect area = DrawArea();
  // Bresenham from From towards To; the end point itself is not drawn (LineTo).
  int x = From.X, y = From.Y;
  const int dx = std::abs(To.X - From.X), sx = From.X < To.X ? 1 : -1;
  const int dy = -std::abs(To.Y - From.Y), sy = From.Y < To.Y ? 1 : -1;
  // From (0, 0) to (3, 1), dx = 3, dy = -1 and err starts at 2. The loop visits (0, 0), (1, 0) and
  // (2, 1), then stops on reaching (3, 1).
  int err = dx + dy;
  // The pen is a square around the point: width 3 covers y - 1 to y + 1, while width 2 has half =
  // 0 and covers y and y + 1.
  const int half = (Width - 1) / 2;
  while (x != To.X || y != To.Y) {
    for (int py = y - half; py < y - half + Width; ++py)
      for (int px = x - half; px < x - half + Width; ++px) Plot(px, py, Color, area);
    // Both tests use the error from before the step, so x and y can advance together on a
    // diagonal.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

void THeadlessSurface::BitBlt(const TRect& Dest, TDrawSurface& Source, TPoint SourceOrigin,
                              uint32_t Rop) {
  TDrawCall& call = Record(dcBitBlt);
  call.Rect = Dest;
  call.Source = &Source;
  call.SourceOrigin = SourceOrigin;
  call.Rop = Rop;
  if (!FShowing) return;
  auto* source = dynamic_cast<THeadlessSurface*>(&Source);
  // These three operations depend on the destination alone, so they work even when the source is
  // another kind of surface.
  const bool needsSource = Rop != DSTINVERT && Rop != BLACKNESS && Rop != WHITENESS;
  if (needsSource && !source) return;
  const TRect area = IntersectRect(Dest, DrawArea());
  if (area.IsEmpty()) return;
  // Read the source first, so a copy within one surface sees the old pixels.
  const int w = area.Width(), h = area.Height();
  // The part clipped off Dest shifts the source as well: with Dest.Left 10 and area.Left 15,
  // reading starts 5 pixels right of SourceOrigin.
  std::vector<TColorRef> src(static_cast<std::size_t>(w) * h, kInvalidColorRef);
  if (needsSource)
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        src[static_cast<std::size_t>(y) * w + x] = source->PixelAt(
            SourceOrigin.X + area.Left - Dest.Left + x, SourceOrigin.Y + area.Top - Dest.Top + y);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const TColorRef s = src[static_cast<std::size_t>(y) * w + x];
      if (needsSource && s == kInvalidColorRef) continue;  // outside the source
      TColorRef& d = FPixels[static_cast<std::size_t>(area.Top + y) * FWidth + area.Left + x];
      // Starting from the old pixel means an operation not listed below writes it back unchanged.
      TColorRef r = d;
      switch (Rop) {
        case SRCCOPY:
          r = s;
          break;
        case NOTSRCCOPY:
          r = ~s;
          break;
        case SRCAND:
          r = s & d;
          break;
        case SRCPAINT:
          r = s | d;
          break;
        case SRCINVERT:
          r = s ^ d;
          break;
        case DSTINVERT:
          r = ~d;
          break;
        case BLACKNESS:
          r = kBlackRef;
          break;
        case WHITENESS:
          r = kWhiteRef;
          break;
        default:
          break;  // other operations are recorded only
      }
      d = Store(r);
    }
  }
}

void THeadlessSurface::SetPixel(int X, int Y, TColorRef Color) {
  TDrawCall& call = Record(dcSetPixel);
  call.From = {X, Y};
  call.Color = Color;
  if (FShowing) Plot(X, Y, Color, DrawArea());
}

}  // namespace tarn
