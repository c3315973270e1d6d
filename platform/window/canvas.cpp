/*
 * Turns the current font, brush and pen into plain values and passes each drawing call to the
 * bound surface. Colours go through ColorToRGB on the way, so a surface gets resolved colours
 * only. The surface pointer is tested in each call, since its owner can unbind it between calls.
 * The pen position is kept here and not in the surface.
 */
#include "platform/window/canvas.h"

#include <vector>

#include "platform/portable/messages.h"
#include "platform/window/bitmap.h"

namespace tarn {

TTextMetric TCanvas::TextMetrics() {
  if (!FSurface) return {};
  return FSurface->TextMetrics(FFont.Key());
}

void TCanvas::FillRect(const TRect& Rect) {
  if (!FSurface || FBrush.Style() == bsClear) return;
  FSurface->FillRect(Rect, ColorToRGB(FBrush.Color()));
}

void TCanvas::ExtTextOutA(int X, int Y, uint32_t Options, const TRect* Rect, std::string_view Text,
                          std::span<const int> Dx) {
  if (!FSurface) return;
  TTextOutCall call;
  call.X = X;
  call.Y = Y;
  call.Options = Options & (ETO_OPAQUE | ETO_CLIPPED);
  if (Rect) {
    call.HasRect = true;
    call.Rect = *Rect;
  } else {
    call.Options = 0;  // both options need a rectangle
  }
  call.Text.assign(Text.data(), Text.size());
  if (!Dx.empty() && !Text.empty()) {
    // The surface gets exactly one advance per byte. Four bytes with Dx {6, 7} become 6, 7, 7, 7;
    // surplus entries of a longer Dx are dropped.
    call.Dx.resize(Text.size(), Dx.back());
    const std::size_t n = Dx.size() < Text.size() ? Dx.size() : Text.size();
    for (std::size_t i = 0; i < n; ++i) call.Dx[i] = Dx[i];
  }
  call.Font = FFont.Key();
  call.TextColor = ColorToRGB(FFont.Color());
  call.BkColor = ColorToRGB(FBrush.Color());
  // BkColor is filled in even for a clear brush; this flag tells the surface that the background
  // is transparent.
  call.Transparent = FBrush.Style() == bsClear;
  FSurface->OutputText(call);
}

void TCanvas::LineTo(int X, int Y) {
  if (FSurface) FSurface->Line(FPenPos, {X, Y}, ColorToRGB(FPen.Color()), FPen.Width());
  // The pen moves even without a surface, so a later LineTo starts from the right point.
  FPenPos = {X, Y};
}

void TCanvas::BitBlt(const TRect& Dest, TCanvas& Source, TPoint SourceOrigin, uint32_t Rop) {
  if (!FSurface || !Source.FSurface) return;
  FSurface->BitBlt(Dest, *Source.FSurface, SourceOrigin, Rop);
}

void TCanvas::BitBlt(const TRect& Dest, TBitmap& Source, TPoint SourceOrigin, uint32_t Rop) {
  // An empty image has no surface, so copying from it does nothing.
  if (!FSurface || !Source.Surface()) return;
  FSurface->BitBlt(Dest, *Source.Surface(), SourceOrigin, Rop);
}

void TCanvas::Draw(int X, int Y, TBitmap& Image) {
  BitBlt(Bounds(X, Y, Image.Width(), Image.Height()), Image, {0, 0}, FCopyMode);
}

TColorRef TCanvas::Pixel(int X, int Y) {
  return FSurface ? FSurface->Pixel(X, Y) : kInvalidColorRef;
}

void TCanvas::SetPixel(int X, int Y, TColor Color) {
  if (FSurface) FSurface->SetPixel(X, Y, ColorToRGB(Color));
}

TRect TCanvas::ClipRect() {
  return FSurface ? FSurface->ClipRect() : TRect{};
}

}  // namespace tarn
