// The class library's off-screen image: a colour or monochrome pixel surface
// with a canvas. The backend surface is made when the image first gets a
// non-empty size (through the installed platform); resizing or switching
// between colour and monochrome starts a new surface, all white.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/portable/persistent.h"
#include "platform/window/canvas.h"

namespace tarn {

class TBitmap : public TPersistent {
 public:
  TBitmap();
  ~TBitmap() override;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  std::string ClassName() const override { return "TBitmap"; }

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetWidth(int Value) { SetSize(Value, FHeight); }
  void SetHeight(int Value) { SetSize(FWidth, Value); }
  void SetSize(int Width, int Height);
  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  bool Monochrome() const { return FMonochrome; }
  void SetMonochrome(bool Value);

  // Makes this a monochrome image of the given size from packed rows, most
  // significant bit first, bit 1 = white (background), bit 0 = black (ink);
  // each row starts RowBytes after the previous one.
  void LoadMonochromeBits(int Width, int Height, const uint8_t* Bits, std::size_t RowBytes);

  // Bound to the surface while the image is not empty.
  TCanvas& Canvas() { return FCanvas; }
  // Null while the image is empty.
  TDrawSurface* Surface() { return FSurface.get(); }

 private:
  void Rebuild();

  int FWidth = 0;
  int FHeight = 0;
  bool FMonochrome = false;
  std::unique_ptr<TDrawSurface> FSurface;
  TCanvas FCanvas;
};

}  // namespace tarn
