// The value types the drawing side of the class library works with: colours,
// cursor numbers, font descriptions and text metrics.
#pragma once

#include <cstdint>
#include <string>

namespace tarn {

// A colour: 0x00BBGGRR for an RGB colour, or 0x80000000 plus a system colour
// index. The same type as the settings' TColor (a redeclaration of the same
// alias), so the platform does not depend on the settings layer.
using TColor = int32_t;
// A mouse cursor number: negative for the built-in cursors, 0 for the
// default, positive for cursor slots the program fills.
using TCursor = int16_t;

// A resolved colour, 0x00BBGGRR, as drawing calls take it (COLORREF).
using TColorRef = uint32_t;

// An RGB value (the RGB macro of Windows; named apart from it so both can be in scope).
inline constexpr TColorRef MakeRGB(int R, int G, int B) {
  return static_cast<TColorRef>((R & 0xFF) | ((G & 0xFF) << 8) | ((B & 0xFF) << 16));
}
inline constexpr TColorRef kBlackRef = 0x000000;
inline constexpr TColorRef kWhiteRef = 0xFFFFFF;

// The RGB value of a colour; system colours are looked up in the installed platform.
TColorRef ColorToRGB(TColor Color);

// Font style bits; bit n is the settings' TFontStyle of ordinal n, so
// TFontStyles::Bits() and FromBits() convert without a table.
inline constexpr uint8_t kFontBold = 0x01;
inline constexpr uint8_t kFontItalic = 0x02;
inline constexpr uint8_t kFontUnderline = 0x04;
inline constexpr uint8_t kFontStrikeOut = 0x08;

enum TFontPitch : uint8_t { fpDefault, fpVariable, fpFixed };

// What a backend needs to realise a font (the logical font without its colour).
struct TFontKey {
  std::string Name;  // face name, in the ANSI code page
  int Height = 0;    // pixels; negative = character height, positive = cell height
  uint8_t StyleBits = 0;
  uint8_t Charset = 1;  // DEFAULT_CHARSET
  TFontPitch Pitch = fpDefault;

  friend bool operator==(const TFontKey&, const TFontKey&) = default;
  friend auto operator<=>(const TFontKey&, const TFontKey&) = default;
};

// The metrics of a selected font, with Windows' TEXTMETRIC field names.
struct TTextMetric {
  int tmHeight = 0;
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
  bool tmItalic = false;
  uint8_t tmPitchAndFamily = 0;
  uint8_t tmCharSet = 0;

  friend bool operator==(const TTextMetric&, const TTextMetric&) = default;
};

}  // namespace tarn
