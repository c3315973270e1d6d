// THeadlessWindow: the update region, paint requests and scrolling.
#include "platform/headless/headless_window.h"

#include <algorithm>

#include "platform/headless/headless_platform.h"
#include "platform/portable/messages.h"
#include "platform/window/win_control.h"

namespace tarn {

// --- Painting -----------------------------------------------------------

void THeadlessWindow::AddUpdate(const TRect& Rect, bool Erase) {
  // The region holds client coordinates clipped to the client area, and its rectangles may
  // overlap. A rectangle wholly outside is dropped and does not raise the erase flag either.
  const TRect r = IntersectRect(Rect, ComputeClient());
  if (r.IsEmpty()) return;
  FUpdate.push_back(r);
  if (Erase) FEraseNeeded = true;
}

void THeadlessWindow::InvalidateWhole(bool Erase) {
  // Goes past FInvalidations, which records only the calls made through InvalidateRect.
  AddUpdate(ComputeClient(), Erase);
}

void THeadlessWindow::InvalidateRect(const TRect* Rect, bool Erase) {
  TInvalidation record;
  record.Whole = Rect == nullptr;
  record.Rect = Rect ? *Rect : ComputeClient();
  record.Erase = Erase;
  record.Ignored = !IsWindowVisible();
  FInvalidations.push_back(record);
  if (!record.Ignored) AddUpdate(record.Rect, Erase);
}

TRect THeadlessWindow::UpdateRect() const {
  TRect bound;
  // The bound can cover valid ground: (0,0,10,10) and (50,50,60,60) give (0,0,60,60).
  for (const TRect& r : FUpdate) bound = UnionRect(bound, r);
  return bound;
}

void THeadlessWindow::UpdateWindow() {
  // The FInPaint test keeps a paint handler from starting a second paint inside its own.
  if (!FExists || FInPaint || FUpdate.empty() || !IsWindowVisible()) return;
  Send(WM_PAINT);
}

TDrawSurface& THeadlessWindow::BeginPaint(TRect& PaintRect) {
  // The bound and the erase flag are both read before the region is cleared below.
  PaintRect = UpdateRect();
  const bool erase = FEraseNeeded;
  // BeginPaint validates the region it hands out.
  FUpdate.clear();
  FEraseNeeded = false;
  FInPaint = true;
  // Set before the erase message, so that the background fill stays within the paint rectangle.
  FSurface.SetPaintClip(&PaintRect);
  if (erase) Send(WM_ERASEBKGND, 0, 0);
  return FSurface;
}

void THeadlessWindow::EndPaint() {
  // Without a BeginPaint before it, the call is not counted as a paint.
  if (!FInPaint) return;
  FInPaint = false;
  FSurface.SetPaintClip(nullptr);
  ++FPaintCount;
}

void THeadlessWindow::EraseBackground(WPARAM, TColorRef Color) {
  FSurface.Erase(Color);
}

void THeadlessWindow::MovePixels(const TRect& Area, int DX, int DY) {
  // Each pixel of the area takes the one DX, DY before it, when that one
  // lies in the area too; the others are uncovered and keep theirs.
  const int w = Area.Width(), h = Area.Height();
  // Source and target overlap, so the reads come from a copy. With DX = 3, column 5 takes column
  // 2, and columns 0 to 2 keep their pixels.
  std::vector<TColorRef> old(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      old[static_cast<std::size_t>(y) * w + x] = FSurface.PixelAt(Area.Left + x, Area.Top + y);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int sx = x - DX, sy = y - DY;
      if (sx >= 0 && sy >= 0 && sx < w && sy < h)
        FSurface.SetPixelRaw(Area.Left + x, Area.Top + y,
                             old[static_cast<std::size_t>(sy) * w + sx]);
    }
}

TRect THeadlessWindow::ScrollWindowEx(int DX, int DY, const TRect* Scroll, const TRect* Clip,
                                      uint32_t Flags) {
  TScrollCall call;
  call.DX = DX;
  call.DY = DY;
  call.HasScroll = Scroll != nullptr;
  if (Scroll) call.Scroll = *Scroll;
  call.HasClip = Clip != nullptr;
  if (Clip) call.Clip = *Clip;
  call.Flags = Flags;
  call.DrawCallsBefore = FSurface.Calls().size();
  // The call is still recorded, with an empty Update, but neither the pixels nor the update region
  // change.
  if (!IsWindowVisible() || (DX == 0 && DY == 0)) {
    FScrolls.push_back(call);
    return {};
  }
  const TRect client = ComputeClient();
  TRect area = Scroll ? IntersectRect(*Scroll, client) : client;
  // One area serves as both source and target, so nothing is moved in from outside Clip or out
  // beyond it.
  if (Clip) area = IntersectRect(area, *Clip);
  if (area.IsEmpty()) {
    FScrolls.push_back(call);
    return {};
  }

  // Record-only: the call, the uncovered rectangle and the moved update
  // region are kept, the pixels stay.
  if (FSurface.Showing()) MovePixels(area, DX, DY);

  // The uncovered part: the strips the contents moved away from.
  TRect update;
  // For an area from 0 to 100, DX = 10 uncovers 0 to 10, and DX = 150 is cut to the whole area. A
  // diagonal scroll returns the bound of both strips, which is again the whole area.
  if (DX > 0)
    update = UnionRect(
        update, Rect(area.Left, area.Top, (std::min)(area.Left + DX, area.Right), area.Bottom));
  if (DX < 0)
    update = UnionRect(
        update, Rect((std::max)(area.Right + DX, area.Left), area.Top, area.Right, area.Bottom));
  if (DY > 0)
    update = UnionRect(
        update, Rect(area.Left, area.Top, area.Right, (std::min)(area.Top + DY, area.Bottom)));
  if (DY < 0)
    update = UnionRect(
        update, Rect(area.Left, (std::max)(area.Bottom + DY, area.Top), area.Right, area.Bottom));

  // Invalid parts inside the area move with the contents.
  std::vector<TRect> moved;
  for (const TRect& r : FUpdate) {
    const TRect inside = IntersectRect(r, area);
    if (inside == r) {
      const TRect m = IntersectRect(r.Offset(DX, DY), area);
      if (!m.IsEmpty()) moved.push_back(m);
    } else {
      // A rectangle partly outside stays whole, and its inner part is added at the new place. With
      // an area from 0 to 100 and DX = -10, 90 to 110 stays and 80 to 90 joins it.
      moved.push_back(r);
      const TRect m = IntersectRect(inside.Offset(DX, DY), area);
      if (!inside.IsEmpty() && !m.IsEmpty()) moved.push_back(m);
    }
  }
  FUpdate.swap(moved);

  FPlatform.CaretScrolled(*this, area, DX, DY);
  call.Update = update;
  FScrolls.push_back(call);
  // Added after the region has moved, or the new strip would be shifted too. Without SW_INVALIDATE
  // the caller only gets the rectangle back, and SW_ERASE has no effect.
  if (Flags & SW_INVALIDATE) AddUpdate(update, (Flags & SW_ERASE) != 0);
  return update;
}

// Clears the records only; the update region, the paint count and the pixels stay as they are.
void THeadlessWindow::ClearRecords() {
  FInvalidations.clear();
  FScrolls.clear();
  FScrollInfoCalls.clear();
  FSurface.ClearCalls();
}

}  // namespace tarn
