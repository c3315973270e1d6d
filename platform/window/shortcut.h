// Menu shortcuts: a key combination in one 16-bit value, the virtual key in
// the low byte and the modifiers in the high bits (scShift, scCtrl, scAlt),
// and its text as menus show it ("Ctrl+Shift+S", "Del", "F3"). 0 is no
// shortcut. Text and value convert both ways; text that names no key (or a
// modifier without a key) gives 0, and 0 gives empty text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/window/control_types.h"

namespace tarn {

using TShortCut = uint16_t;

inline constexpr TShortCut scNone = 0;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// The shortcut of a key with the Shift, Ctrl and Alt of Shift (other bits ignored).
TShortCut ShortCut(uint16_t Key, TShiftState Shift);
// The key (low byte) and the modifiers of a shortcut.
void ShortCutToKey(TShortCut ShortCut, uint16_t& Key, TShiftState& Shift);

// "Shift+", "Ctrl+", "Alt+" in that order, then the key's name; empty for 0
// and for a key without a name.
std::string ShortCutToText(TShortCut ShortCut);
// Modifier prefixes in any order and letter case, then a key name (letter
// case ignored; "Insert", "Delete", "Escape", "Return", "Backspace",
// "PageUp" and "PageDown" read as well); 0 when the text is not of that form.
TShortCut TextToShortCut(std::string_view Text);

}  // namespace tarn
