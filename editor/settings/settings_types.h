// The small value types of the settings objects: colours, mouse cursors,
// font styles and the drag mode, with the named constants the editor uses.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace tarn {

// 0x00BBGGRR for an RGB colour, or 0x80000000 plus a system colour index.
// Signed, so system colours read and write as negative decimal numbers.
using TColor = int32_t;

constexpr TColor SystemColor(int Index) {
  return static_cast<TColor>(0x80000000u | Index);
}
constexpr bool IsSystemColor(TColor Color) {
  return Color < 0;
}
// The system colour index of a system colour (only meaningful when IsSystemColor).
constexpr int SystemColorIndex(TColor Color) {
  return static_cast<int>(Color & 0xFF);
}

// Fixed RGB colours.
constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;

// System colours, by their Windows system colour index.
constexpr TColor clWindow = SystemColor(5);
constexpr TColor clWindowText = SystemColor(8);
constexpr TColor clHighlight = SystemColor(13);
constexpr TColor clHighlightText = SystemColor(14);
constexpr TColor clBtnFace = SystemColor(15);
constexpr TColor clGrayText = SystemColor(17);
constexpr TColor clBtnText = SystemColor(18);

// A mouse cursor number: negative for the platform's built-in cursors,
// positive for cursor slots the program fills at start-up.
using TCursor = int16_t;

constexpr TCursor crDefault = 0;
constexpr TCursor crArrow = -2;
constexpr TCursor crIBeam = -4;
constexpr TCursor crDrag = -12;
constexpr TCursor crHandPoint = -21;
// The slots the program loads its own cursors into: the first and second free
// slot of a fresh process, "RightArrow" then "DragSelCopy".
constexpr TCursor crRightArrow = 1;
constexpr TCursor crDragSelCopy = 2;

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles, one bit per TFontStyle.
class TFontStyles {
 public:
  constexpr TFontStyles() = default;
  constexpr TFontStyles(std::initializer_list<TFontStyle> Styles) {
    for (TFontStyle s : Styles) FBits |= Bit(s);
  }
  static constexpr TFontStyles FromBits(uint8_t Bits) {
    TFontStyles result;
    result.FBits = Bits & AllBits;
    return result;
  }

  constexpr uint8_t Bits() const { return FBits; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr bool Contains(TFontStyle Style) const { return (FBits & Bit(Style)) != 0; }
  constexpr TFontStyles& Include(TFontStyle Style) {
    FBits |= Bit(Style);
    return *this;
  }
  constexpr TFontStyles& Exclude(TFontStyle Style) {
    FBits &= static_cast<uint8_t>(~Bit(Style));
    return *this;
  }

  friend constexpr bool operator==(TFontStyles, TFontStyles) = default;
  friend constexpr TFontStyles operator|(TFontStyles A, TFontStyles B) {
    return FromBits(A.FBits | B.FBits);
  }
  friend constexpr TFontStyles operator&(TFontStyles A, TFontStyles B) {
    return FromBits(A.FBits & B.FBits);
  }

 private:
  static constexpr uint8_t AllBits = 0x0F;
  static constexpr uint8_t Bit(TFontStyle Style) { return static_cast<uint8_t>(1u << Style); }
  uint8_t FBits = 0;
};

// The rule of the even-valued settings (tab width, ruler gauge): clamped to
// Low..High, then rounded down to an even number.
constexpr int ClampDownToEven(int Value, int Low, int High) {
  Value = std::clamp(Value, Low, High);
  return Value - Value % 2;
}

// Whether dragging the selection starts by itself or only when the program asks.
enum TDragMode : uint8_t { dmManual, dmAutomatic };

}  // namespace tarn
