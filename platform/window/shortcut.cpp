/*
 * Converts between a key with modifiers, its 16-bit shortcut value and its text. ShortCut and
 * ShortCutToKey pack and unpack the value; ShortCutToText and TextToShortCut go through KeyName
 * and KeyFromName, which share one name table, so a written name reads back as the same key.
 * Unknown keys and names end as empty text or 0 rather than an exception.
 */
#include "platform/window/shortcut.h"

#include <array>

namespace tarn {
namespace {

struct TKeyName {
  uint8_t Key;
  std::string_view Name;
};

// Keys with a word for a name; letters, digits and F1-F24 are made up below.
constexpr std::array<TKeyName, 15> kKeyNames{{
    {0x08, "BkSp"},
    {0x09, "Tab"},
    {0x0D, "Enter"},
    {0x1B, "Esc"},
    {0x20, "Space"},
    {0x21, "PgUp"},
    {0x22, "PgDn"},
    {0x23, "End"},
    {0x24, "Home"},
    {0x25, "Left"},
    {0x26, "Up"},
    {0x27, "Right"},
    {0x28, "Down"},
    {0x2D, "Ins"},
    {0x2E, "Del"},
}};

// Longer names read as the same keys (the short ones are written).
constexpr std::array<TKeyName, 7> kKeyAliases{{
    {0x08, "Backspace"},
    {0x0D, "Return"},
    {0x1B, "Escape"},
    {0x21, "PageUp"},
    {0x22, "PageDown"},
    {0x2D, "Insert"},
    {0x2E, "Delete"},
}};

constexpr uint8_t kF1 = 0x70;
constexpr int kFunctionKeys = 24;

struct TModifierName {
  TShortCut Bit;
  std::string_view Prefix;
};

// The order here is the order in which ShortCutToText writes the prefixes.
constexpr std::array<TModifierName, 3> kModifiers{{
    {scShift, "Shift+"},
    {scCtrl, "Ctrl+"},
    {scAlt, "Alt+"},
}};

char AsciiUpper(char C) {
  return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

bool SameText(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i)
    if (AsciiUpper(A[i]) != AsciiUpper(B[i])) return false;
  return true;
}

std::string KeyName(uint8_t Key) {
  if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z')) return std::string(1, char(Key));
  // Function keys are consecutive: 0x72 - 0x70 + 1 gives "F3".
  if (Key >= kF1 && Key < kF1 + kFunctionKeys) return "F" + std::to_string(Key - kF1 + 1);
  for (const TKeyName& k : kKeyNames)
    if (k.Key == Key) return std::string(k.Name);
  return {};
}

// The virtual key a name stands for; 0 for none.
uint8_t KeyFromName(std::string_view Name) {
  if (Name.size() == 1) {
    const char c = AsciiUpper(Name[0]);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return static_cast<uint8_t>(c);
    return 0;
  }
  // A single "F" was already taken as the letter above. The length limit keeps the number to two
  // digits, and a leading zero as in "F05" is not accepted. "F10" gives 0x70 + 10 - 1 = 0x79.
  if (Name.size() >= 2 && Name.size() <= 3 && AsciiUpper(Name[0]) == 'F' && Name[1] != '0') {
    int n = 0;
    for (char c : Name.substr(1)) {
      if (c < '0' || c > '9') return 0;
      n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= kFunctionKeys ? static_cast<uint8_t>(kF1 + n - 1) : 0;
  }
  for (const TKeyName& k : kKeyNames)
    if (SameText(k.Name, Name)) return k.Key;
  for (const TKeyName& k : kKeyAliases)
    if (SameText(k.Name, Name)) return k.Key;
  return 0;
}

}  // namespace

TShortCut ShortCut(uint16_t Key, TShiftState Shift) {
  // Only the low byte counts as the key; without one, modifiers alone make no shortcut. Ctrl with
  // 'S' (0x53) gives 0x4053.
  if ((Key & 0xFF) == 0) return scNone;
  TShortCut result = static_cast<TShortCut>(Key & 0xFF);
  if (Shift & ssShift) result |= scShift;
  if (Shift & ssCtrl) result |= scCtrl;
  if (Shift & ssAlt) result |= scAlt;
  return result;
}

void ShortCutToKey(TShortCut ShortCut, uint16_t& Key, TShiftState& Shift) {
  Key = static_cast<uint16_t>(ShortCut & 0xFF);
  Shift = 0;
  if (ShortCut & scShift) Shift |= ssShift;
  if (ShortCut & scCtrl) Shift |= ssCtrl;
  if (ShortCut & scAlt) Shift |= ssAlt;
}

std::string ShortCutToText(TShortCut ShortCut) {
  const std::string name = KeyName(static_cast<uint8_t>(ShortCut & 0xFF));
  if (name.empty()) return {};
  std::string text;
  for (const TModifierName& m : kModifiers)
    if (ShortCut & m.Bit) text += m.Prefix;
  return text + name;
}

TShortCut TextToShortCut(std::string_view Text) {
  TShortCut modifiers = 0;
  // Repeats until a pass strips nothing, which allows the prefixes in any order. For
  // "ctrl+shift+s" the first pass takes Ctrl, the second Shift, the third nothing; 's' then gives
  // 0x6053. A repeated prefix just sets its bit again.
  for (bool found = true; found;) {
    found = false;
    for (const TModifierName& m : kModifiers)
      if (Text.size() > m.Prefix.size() && SameText(Text.substr(0, m.Prefix.size()), m.Prefix)) {
        modifiers |= m.Bit;
        Text.remove_prefix(m.Prefix.size());
        found = true;
      }
  }
  // A prefix is stripped only when text follows it, so "Ctrl+" arrives here whole, names no key
  // and gives 0.
  const uint8_t key = KeyFromName(Text);
  return key == 0 ? scNone : static_cast<TShortCut>(modifiers | key);
}

}  // namespace tarn
