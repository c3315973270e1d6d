// Sixteen-byte vector helpers (SSE2, present on every x86-64) and the bit
// tricks the block paths of the converters share. Without SSE2 the
// converters use their byte-at-a-time paths only.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// TARN_ENCODING_NO_SIMD builds the byte-at-a-time paths alone, to check them.
#if !defined(TARN_ENCODING_NO_SIMD) && (defined(__SSE2__) || defined(_M_X64))
#define TARN_ENCODING_SSE2 1
#include <emmintrin.h>
#else
#define TARN_ENCODING_SSE2 0
#endif

namespace tarn::encoding_detail {

// The converters' block paths take 64 bytes at a time; bit i of a block mask
// stands for byte i of the block.
inline constexpr size_t kBlock = 64;
inline constexpr uint64_t kEvenBits = 0x5555555555555555ull;

// For a block that starts at a character boundary and a mask of the bytes
// that, as the first byte of a character, take the byte after them along: the
// bytes taken along as second bytes. A run of such bytes pairs up from its
// start, so a lead byte that is itself a second byte does not lead.
inline uint64_t SecondBytes(uint64_t leads) {
  const uint64_t follows = leads << 1;
  // Runs that start on an odd bit are moved to carry out of their run by the
  // addition; the flip of the even pattern then marks every other byte.
  const uint64_t oddStarts = leads & ~kEvenBits & ~follows;
  const uint64_t evenRuns = oddStarts + leads;
  return (kEvenBits ^ (evenRuns << 1)) & follows;
}

// Mask of the bits below bit i (i <= 64).
inline uint64_t BitsBelow(unsigned i) {
  return i >= 64 ? ~0ull : (1ull << i) - 1;
}

#if TARN_ENCODING_SSE2

using TVec = __m128i;

inline TVec Load(const unsigned char* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(unsigned char* p, TVec v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}
inline TVec Splat(uint8_t b) {
  return _mm_set1_epi8(static_cast<char>(b));
}

// Byte masks (FF where true) of unsigned comparisons.
inline TVec Equal(TVec v, uint8_t b) {
  return _mm_cmpeq_epi8(v, Splat(b));
}
inline TVec InRange(TVec v, uint8_t lo, uint8_t hi) {
  const TVec x = _mm_sub_epi8(v, Splat(lo));
  return _mm_cmpeq_epi8(_mm_min_epu8(x, Splat(static_cast<uint8_t>(hi - lo))), x);
}
inline TVec AtMost(TVec v, uint8_t b) {
  return _mm_cmpeq_epi8(_mm_min_epu8(v, Splat(b)), v);
}
inline TVec AtLeast(TVec v, uint8_t b) {
  return _mm_cmpeq_epi8(_mm_max_epu8(v, Splat(b)), v);
}

inline TVec Or(TVec a, TVec b) {
  return _mm_or_si128(a, b);
}
inline TVec And(TVec a, TVec b) {
  return _mm_and_si128(a, b);
}
inline TVec AndNot(TVec a, TVec b) {
  return _mm_andnot_si128(b, a);
}  // a & ~b
// mask ? a : b
inline TVec Select(TVec mask, TVec a, TVec b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

inline uint32_t Bits(TVec mask) {
  return static_cast<uint32_t>(_mm_movemask_epi8(mask));
}
inline uint64_t Bits64(TVec m0, TVec m1, TVec m2, TVec m3) {
  return uint64_t{Bits(m0)} | uint64_t{Bits(m1)} << 16 | uint64_t{Bits(m2)} << 32 |
         uint64_t{Bits(m3)} << 48;
}

// Byte masks (00 or FF per byte) for every 8-bit mask, bit i for byte i.
inline constexpr std::array<uint64_t, 256> kByteMasks = [] {
  std::array<uint64_t, 256> t{};
  for (unsigned bits = 0; bits < 256; ++bits) {
    for (unsigned i = 0; i < 8; ++i) {
      if ((bits >> i) & 1) t[bits] |= uint64_t{0xFF} << (8 * i);
    }
  }
  return t;
}();

// The byte mask for 16 bits of a block mask.
inline TVec FromBits(uint32_t bits) {
  return _mm_set_epi64x(static_cast<long long>(kByteMasks[(bits >> 8) & 0xFF]),
                        static_cast<long long>(kByteMasks[bits & 0xFF]));
}
inline TVec FromBits64(uint64_t bits, int chunk) {
  return FromBits(static_cast<uint32_t>(bits >> (16 * chunk)) & 0xFFFF);
}

// Copies len bytes (at most 64) with whole vector stores; up to 16 bytes past
// the end of both may be read and written.
inline void CopyShort(unsigned char* to, const unsigned char* from, size_t len) {
  Store(to, Load(from));
  for (size_t i = 16; i < len; i += 16) Store(to + i, Load(from + i));
}

#endif

}  // namespace tarn::encoding_detail
