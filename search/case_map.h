// Case folding of the search: the ANSI upper-casing of code page 932 for single
// bytes (only a-z change; it leaves half-width katakana and double-byte
// characters alone) and the full-width small letters as their capitals.
#pragma once

#include <array>
#include <cstdint>

#include "search/byte_classes.h"

namespace tarn::vsearch {

inline constexpr std::array<uint8_t, 256> kUpperCase = [] {
  std::array<uint8_t, 256> map{};
  for (int b = 0; b < 256; ++b) map[b] = static_cast<uint8_t>(b >= 'a' && b <= 'z' ? b - 0x20 : b);
  return map;
}();

// Second byte after 0x82: ａ-ｚ (0x81-0x9A) become Ａ-Ｚ (0x60-0x79).
inline constexpr uint8_t FullWidthCapitalTrail(uint8_t trail) {
  return static_cast<uint8_t>(trail >= 0x81 && trail <= 0x9A ? trail - 0x21 : trail);
}

inline constexpr TCharCode FullWidthCapital(TCharCode code) {
  return code >= 0x8281 && code <= 0x829A ? static_cast<TCharCode>(code - 0x21) : code;
}

}  // namespace tarn::vsearch
