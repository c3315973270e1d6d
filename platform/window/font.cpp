/*
 * Stores a logical font and a text colour, and reports changes through OnChange. Each setter
 * returns early on an equal value, so only a real change reaches Changed. While FUpdating is above
 * zero, Changed just records the fact, and Assign fires once after its bracket closes.
 */
#include "platform/window/font.h"

#include "platform/portable/messages.h"

namespace tarn {
namespace {

constexpr TColor kSystemWindowText = static_cast<TColor>(0x80000000u | COLOR_WINDOWTEXT);

// Integer A * B / C rounded half away from zero, as MulDiv does.
int MulDiv(int A, int B, int C) {
  // The product is formed in 64 bits, so two large ints cannot overflow it.
  const long long p = static_cast<long long>(A) * B;
  long long q = p / C;
  const long long r = p % C;
  // Division truncates toward zero, so a remainder of half the divisor or more moves the quotient
  // one step outward. For -936 / 96 the quotient is -9 and the remainder -72; 144 >= 96 makes it
  // -10.
  if (2 * (r < 0 ? -r : r) >= (C < 0 ? -static_cast<long long>(C) : C))
    q += ((p < 0) != (C < 0)) ? -1 : 1;
  return static_cast<int>(q);
}

}  // namespace

// The class library's default font under a Japanese system: 9-point
// "ＭＳ Ｐゴシック" in the default character set, window-text colour.
TFont::TFont() : FColor(kSystemWindowText) {
  FKey.Name = "ＭＳ Ｐゴシック";
  FKey.Height = -12;
  FKey.Charset = static_cast<uint8_t>(DEFAULT_CHARSET);
}

void TFont::Changed() {
  if (FUpdating > 0) {
    FChangedWhileUpdating = true;
    return;
  }
  Fire(OnChange, this);
}

void TFont::SetName(const std::string& Value) {
  if (Value.empty() || Value == FKey.Name) return;
  FKey.Name = Value;
  Changed();
}

void TFont::SetHeight(int Value) {
  if (Value == FKey.Height) return;
  FKey.Height = Value;
  Changed();
}

int TFont::Size() const {
  // Height -12 gives 9 points. A positive cell height gives a negative size: 16 becomes -12.
  return -MulDiv(FKey.Height, 72, PixelsPerInch);
}

void TFont::SetSize(int Value) {
  // The minus sign stores a character height: 10 points become -13, which Size reads back as 10.
  SetHeight(-MulDiv(Value, PixelsPerInch, 72));
}

void TFont::SetStyleBits(uint8_t Value) {
  // Unknown bits are dropped before the comparison, so they cannot cause a notification.
  Value &= kFontBold | kFontItalic | kFontUnderline | kFontStrikeOut;
  if (Value == FKey.StyleBits) return;
  FKey.StyleBits = Value;
  Changed();
}

void TFont::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Changed();
}

void TFont::SetCharset(uint8_t Value) {
  if (Value == FKey.Charset) return;
  FKey.Charset = Value;
  Changed();
}

void TFont::SetPitch(TFontPitch Value) {
  if (Value == FKey.Pitch) return;
  FKey.Pitch = Value;
  Changed();
}

void TFont::Assign(const TPersistent* Source) {
  const auto* font = dynamic_cast<const TFont*>(Source);
  if (!font) {
    TPersistent::Assign(Source);
    return;
  }
  if (font == this) return;
  {
    // Folds the attribute changes into one notification, also when one fails.
    struct TBracket {
      int& Count;
      explicit TBracket(int& C) : Count(C) { ++Count; }
      ~TBracket() { --Count; }
    } bracket(FUpdating);
    SetName(font->Name());
    SetHeight(font->Height());
    SetStyleBits(font->StyleBits());
    SetColor(font->Color());
    SetCharset(font->Charset());
    SetPitch(font->Pitch());
  }
  // Runs after the bracket has lowered the count. If all attributes were already equal, the flag
  // is unset and nothing fires.
  if (FUpdating == 0 && FChangedWhileUpdating) {
    FChangedWhileUpdating = false;
    Fire(OnChange, this);
  }
}

void TFont::AssignTo(TPersistent* Dest) const {
  if (auto* font = dynamic_cast<TFont*>(Dest)) {
    // Goes through Assign, so the target's own OnChange fires.
    font->Assign(this);
    return;
  }
  TPersistent::AssignTo(Dest);
}

}  // namespace tarn
