/*
 * Keeps an off-screen image as one platform surface with a canvas bound to it. A change of size or
 * colour mode ends in Rebuild, which replaces the surface and loses the old pixels.
 */
#include "platform/window/bitmap.h"

#include <algorithm>

#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() {
  FCanvas.SetSurface(nullptr);
}

void TBitmap::SetSize(int Width, int Height) {
  Width = (std::max)(Width, 0);
  Height = (std::max)(Height, 0);
  if (Width == FWidth && Height == FHeight) return;
  FWidth = Width;
  FHeight = Height;
  Rebuild();
}

void TBitmap::SetMonochrome(bool Value) {
  if (Value == FMonochrome) return;
  FMonochrome = Value;
  Rebuild();
}

void TBitmap::Rebuild() {
  // The canvas holds a plain pointer, so it must let go before the surface is freed.
  FCanvas.SetSurface(nullptr);
  FSurface.reset();
  if (Empty()) return;
  FSurface = Platform().NewBitmapSurface(FWidth, FHeight, FMonochrome);
  FCanvas.SetSurface(FSurface.get());
}

void TBitmap::LoadMonochromeBits(int Width, int Height, const uint8_t* Bits, std::size_t RowBytes) {
  FMonochrome = true;
  FWidth = (std::max)(Width, 0);
  FHeight = (std::max)(Height, 0);
  // Rebuilds even at an unchanged size, because the loop below writes only black pixels and relies
  // on a fresh white surface.
  Rebuild();
  if (!FSurface) return;
  for (int y = 0; y < FHeight; ++y) {
    const uint8_t* row = Bits + static_cast<std::size_t>(y) * RowBytes;
    for (int x = 0; x < FWidth; ++x) {
      // For x = 10 this takes byte 1 and shifts by 5, the third bit from the top.
      const bool white = (row[x / 8] >> (7 - x % 8)) & 1;
      if (!white) FSurface->SetPixel(x, y, kBlackRef);
    }
  }
}

}  // namespace tarn
