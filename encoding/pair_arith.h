// The Shift_JIS <-> JIS X 0208 pair arithmetic, inline for the converters'
// inner loops. Every step is byte arithmetic (modulo 256), so bytes that are
// not a valid character still give a defined pair.
#pragma once

#include <cstdint>

#include "encoding/jconvert.h"

namespace tarn::encoding_detail {

inline TBytePair JisToSjisPair(uint8_t j1, uint8_t j2) {
  const uint8_t half = static_cast<uint8_t>(j1 + 1) >> 1;
  const auto s1 = static_cast<uint8_t>(half + (j1 < 0x5F ? 0x70 : 0xB0));
  const uint8_t add = (j1 & 1) == 0 ? 0x7E : (j2 <= 0x5F ? 0x1F : 0x20);
  return {s1, static_cast<uint8_t>(j2 + add)};
}

inline TBytePair SjisToJisPair(uint8_t s1, uint8_t s2) {
  auto j1 = static_cast<uint8_t>(2 * (s1 - (s1 < 0xA0 ? 0x70 : 0xB0)));
  if (s2 < 0x9F) {
    --j1;
    return {j1, static_cast<uint8_t>(s2 - (s2 <= 0x7F ? 0x1F : 0x20))};
  }
  return {j1, static_cast<uint8_t>(s2 - 0x7E)};
}

}  // namespace tarn::encoding_detail
