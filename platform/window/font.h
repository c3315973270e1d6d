// The class library's font object: a logical font (face, height, style,
// character set, pitch) plus its text colour, reporting every effective
// change through OnChange.
#pragma once

#include <string>

#include "platform/portable/persistent.h"
#include "platform/window/graphics_types.h"

namespace tarn {

class TFont : public TPersistent {
 public:
  // Screen resolution used to convert between Size (points) and Height (pixels).
  static constexpr int PixelsPerInch = 96;

  TFont();
  TFont(const TFont&) = delete;
  TFont& operator=(const TFont&) = delete;

  std::string ClassName() const override { return "TFont"; }
  // Copies every attribute of another TFont and notifies once.
  void Assign(const TPersistent* Source) override;

  TNotifyEvent OnChange;

  const std::string& Name() const { return FKey.Name; }
  // An empty name is ignored (a font always has a face).
  void SetName(const std::string& Value);
  // Pixels: negative = character height, positive = cell height, 0 = the font's default.
  int Height() const { return FKey.Height; }
  void SetHeight(int Value);
  // Points: -Height * 72 / PixelsPerInch, rounded; setting it stores the matching Height.
  int Size() const;
  void SetSize(int Value);
  // kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut.
  uint8_t StyleBits() const { return FKey.StyleBits; }
  void SetStyleBits(uint8_t Value);
  bool Italic() const { return (FKey.StyleBits & kFontItalic) != 0; }
  TColor Color() const { return FColor; }
  void SetColor(TColor Value);
  uint8_t Charset() const { return FKey.Charset; }
  void SetCharset(uint8_t Value);
  TFontPitch Pitch() const { return FKey.Pitch; }
  void SetPitch(TFontPitch Value);

  // The logical font a backend realises.
  const TFontKey& Key() const { return FKey; }

 protected:
  void AssignTo(TPersistent* Dest) const override;

 private:
  void Changed();

  TFontKey FKey;
  TColor FColor;
  int FUpdating = 0;
  bool FChangedWhileUpdating = false;
};

}  // namespace tarn
