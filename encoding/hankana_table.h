// Half-width katakana (Shift_JIS A1-DF) to their full-width JIS X 0208 forms,
// with the joining of a following voiced or semi-voiced sound mark.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "encoding/jconvert.h"

namespace tarn::encoding_detail {

inline constexpr uint8_t kHankanaFirst = 0xA1;
inline constexpr uint8_t kHankanaLast = 0xDF;
inline constexpr uint8_t kVoicedMark = 0xDE;
inline constexpr uint8_t kSemiVoicedMark = 0xDF;

inline bool IsHankana(uint8_t c) {
  return c >= kHankanaFirst && c <= kHankanaLast;
}

// The tables below have a 64th entry, unused, so that a block converter can
// look up any byte masked to six bits without a branch.
inline constexpr size_t kHankanaTableSize = 64;

// Row and cell of each byte A1-DF, high byte the row. The punctuation and the
// prolonged sound mark sit in row 21, the separate sound marks become the
// spacing marks 212B and 212C, everything else is katakana in row 25.
inline constexpr std::array<uint16_t, kHankanaTableSize> kHankanaJis = {
    // A1-AF
    0x2123, 0x2156, 0x2157, 0x2122, 0x2126, 0x2572, 0x2521, 0x2523, 0x2525, 0x2527, 0x2529, 0x2563,
    0x2565, 0x2567, 0x2543,
    // B0-BF
    0x213C, 0x2522, 0x2524, 0x2526, 0x2528, 0x252A, 0x252B, 0x252D, 0x252F, 0x2531, 0x2533, 0x2535,
    0x2537, 0x2539, 0x253B, 0x253D,
    // C0-CF
    0x253F, 0x2541, 0x2544, 0x2546, 0x2548, 0x254A, 0x254B, 0x254C, 0x254D, 0x254E, 0x254F, 0x2552,
    0x2555, 0x2558, 0x255B, 0x255E,
    // D0-DF
    0x255F, 0x2560, 0x2561, 0x2562, 0x2564, 0x2566, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x256D,
    0x256F, 0x2573, 0x212B, 0x212C};

// The cell a half-width katakana takes when a voiced (DE) or semi-voiced (DF)
// sound mark follows it, or 0 where the pair has no full-width form: u with
// DE is 2574, ka-to and ha-ho with DE the next cell, ha-ho with DF the one after.
struct TMarkCells {
  std::array<uint8_t, kHankanaTableSize> voiced;
  std::array<uint8_t, kHankanaTableSize> semiVoiced;
};

inline constexpr TMarkCells kMarkCells = [] {
  TMarkCells t{};
  for (unsigned c = kHankanaFirst; c <= kHankanaLast; ++c) {
    const auto cell = static_cast<uint8_t>(kHankanaJis[c - kHankanaFirst] & 0xFF);
    if (c == 0xB3) t.voiced[c - kHankanaFirst] = 0x74;
    if ((c >= 0xB6 && c <= 0xC4) || (c >= 0xCA && c <= 0xCE)) {
      t.voiced[c - kHankanaFirst] = static_cast<uint8_t>(cell + 1);
    }
    if (c >= 0xCA && c <= 0xCE) t.semiVoiced[c - kHankanaFirst] = static_cast<uint8_t>(cell + 2);
  }
  return t;
}();

// s[p] must be A1-DF and p < n. Advances p past the character and a joined mark.
inline TBytePair HankanaAt(const unsigned char* s, size_t n, size_t& p) {
  const unsigned index = s[p] - kHankanaFirst;
  const uint16_t jis = kHankanaJis[index];
  auto cell = static_cast<uint8_t>(jis & 0xFF);
  ++p;
  if (p < n) {
    const uint8_t mark = s[p];
    const uint8_t joined = mark == kVoicedMark       ? kMarkCells.voiced[index]
                           : mark == kSemiVoicedMark ? kMarkCells.semiVoiced[index]
                                                     : 0;
    if (joined) {
      cell = joined;
      ++p;
    }
  }
  return {static_cast<uint8_t>(jis >> 8), cell};
}

}  // namespace tarn::encoding_detail
