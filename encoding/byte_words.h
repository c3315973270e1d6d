// Eight-byte-at-a-time tests used by the fast paths of the scanners and
// converters. Each test is exact as a yes/no answer for the whole word; the
// callers fall back to byte-by-byte work on the word that answered yes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tarn::encoding_detail {

using TWord = uint64_t;

inline constexpr TWord kOnes = 0x0101010101010101ull;
inline constexpr TWord kHighBits = 0x8080808080808080ull;

inline TWord LoadWord(const unsigned char* p) {
  TWord w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

inline void StoreWord(unsigned char* p, TWord w) {
  std::memcpy(p, &w, sizeof w);
}

// Some byte of w is 00.
inline bool HasZeroByte(TWord w) {
  return ((w - kOnes) & ~w & kHighBits) != 0;
}

// Some byte of w equals b.
inline bool HasByte(TWord w, uint8_t b) {
  return HasZeroByte(w ^ (kOnes * b));
}

// Some byte of w is below b; b must be at most 0x80.
inline bool HasByteBelow(TWord w, uint8_t b) {
  return ((w - kOnes * b) & ~w & kHighBits) != 0;
}

// Some byte of w has its top bit set.
inline bool HasHighByte(TWord w) {
  return (w & kHighBits) != 0;
}

// Memory-order index of the first byte of w with its top bit set; w must have one.
inline unsigned FirstHighByte(TWord w) {
  const TWord high = w & kHighBits;
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<unsigned>(std::countr_zero(high)) / 8;
  } else {
    return static_cast<unsigned>(std::countl_zero(high)) / 8;
  }
}

// Copies the byte at p, and when eight bytes are left, the run of bytes below
// 80 there (up to eight), to o; advances p and returns o past them. Writes up
// to eight bytes at o.
inline unsigned char* CopyAsciiRun(const unsigned char* s, size_t n, size_t& p, unsigned char* o) {
  if (p + 8 <= n) {
    const TWord w = LoadWord(s + p);
    StoreWord(o, w);
    const size_t k = HasHighByte(w) ? FirstHighByte(w) : 8;
    p += k;
    return o + k;
  }
  *o = s[p++];
  return o + 1;
}

}  // namespace tarn::encoding_detail
