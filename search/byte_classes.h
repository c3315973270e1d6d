// Byte classes of the search engine. The lead-byte ranges are Shift_JIS's and
// fixed: a search must not change meaning with the system code page.
#pragma once

#include <cstdint>

namespace tarn::vsearch {

inline constexpr bool IsLead(uint8_t b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Whole-word delimiters. Unlike the editor's own word set, '_' is one here.
inline constexpr bool IsDelimiter(uint8_t b) {
  return b <= 0x2F || (b >= 0x3A && b <= 0x40) || (b >= 0x5B && b <= 0x60) ||
         (b >= 0x7B && b <= 0x80) || (b >= 0xA0 && b <= 0xA5) || b >= 0xFD;
}

// A single-byte (or two-byte) character code as the comparison sees it: a
// double-byte character is (lead << 8) | trail, so it never equals a single byte.
using TCharCode = uint16_t;

inline constexpr TCharCode DoubleByteCode(uint8_t lead, uint8_t trail) {
  return static_cast<TCharCode>(lead << 8 | trail);
}

}  // namespace tarn::vsearch
