// The digit glyphs are written out as pictures (X = ink) and packed once.
#include "editor/control/view/digit_font.h"

#include <string_view>

namespace tarn {
namespace {

// The glyphs of 0 to 9, row by row (X = ink).
constexpr std::string_view kGlyphs[TDigitFont::Height][10] = {
    {".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "....."},
    {"..XX.", "..X..", "..XX.", "..XX.", "...X.", ".XXXX", "..XX.", ".XXXX", "..XX.", "..XX."},
    {".X..X", ".XX..", ".X..X", ".X..X", "..XX.", ".X...", ".X..X", "....X", ".X..X", ".X..X"},
    {".X..X", "..X..", "....X", "....X", "..XX.", ".XXX.", ".X...", "...X.", ".X..X", ".X..X"},
    {".X..X", "..X..", "...X.", "...X.", ".X.X.", ".X..X", ".XXX.", "...X.", "..XX.", "..XXX"},
    {".X..X", "..X..", "..X..", "....X", ".XXXX", "....X", ".X..X", "..X..", ".X..X", "....X"},
    {".X..X", "..X..", ".X...", ".X..X", "...X.", ".X..X", ".X..X", "..X..", ".X..X", ".X..X"},
    {"..XX.", "..X..", ".XXXX", "..XX.", "...X.", "..XX.", "..XX.", "..X..", "..XX.", "..XX."},
    {".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "....."},
};

// Evaluated at compile time. It starts with every pixel as background and clears one bit per ink
// pixel, so blank glyph columns and the padding at the end of a row need no handling of their own.
constexpr std::array<uint8_t, TDigitFont::RowBytes * TDigitFont::Height> Pack() {
  std::array<uint8_t, TDigitFont::RowBytes * TDigitFont::Height> bits{};
  // Bit 1 is background, so zero-filled bytes would turn the six spare columns and the eighth byte
  // of each row into ink.
  for (auto& b : bits) b = 0xFF;
  for (int y = 0; y < TDigitFont::Height; ++y)
    for (int d = 0; d < 10; ++d)
      for (int i = 0; i < TDigitFont::DigitWidth; ++i)
        if (kGlyphs[y][d][i] == 'X') {
          const int x = d * TDigitFont::DigitWidth + i;
          // In pixel row 1, digit 0 has ink at x = 2 and 3 and digit 1 at x = 7, all in byte 8;
          // clearing 0x20, 0x10 and 0x01 leaves 0xCE.
          bits[y * TDigitFont::RowBytes + x / 8] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
        }
  return bits;
}

constexpr auto kBits = Pack();

}  // namespace

const std::array<uint8_t, TDigitFont::RowBytes * TDigitFont::Height>& TDigitFont::Bits() {
  return kBits;
}

}  // namespace tarn
