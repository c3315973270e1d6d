// The ruler's built-in digit glyphs: ten glyphs of 5 x 9 pixels side by side
// in one 56 x 9 monochrome image (digit d in the columns 5d .. 5d + 4, the
// first column of each glyph blank, the last 6 columns of every row blank),
// packed as the image loader takes them: rows of 8 bytes, most significant
// bit first, bit 1 = background, bit 0 = ink.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tarn {

struct TDigitFont {
  static constexpr int Width = 56;
  static constexpr int Height = 9;
  static constexpr int DigitWidth = 5;
  static constexpr std::size_t RowBytes = 8;
  // The glyph of "1" is drawn only this wide (its spacing column and its ink).
  static constexpr int NarrowOneWidth = DigitWidth - 2;

  static const std::array<uint8_t, RowBytes * Height>& Bits();
  // The pixel width a digit is drawn with.
  static constexpr int WidthOf(int Digit) { return Digit == 1 ? NarrowOneWidth : DigitWidth; }
};

}  // namespace tarn
