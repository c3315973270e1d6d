// The pair arithmetic on sixteen bytes at once, for the block paths of the
// converters. Each function computes its formula for every byte as if that
// byte were the first (or second) byte of a pair; the caller keeps the bytes
// that are. Byte arithmetic, modulo 256, as in the one-pair versions.
#pragma once

#include "encoding/simd.h"

namespace tarn::encoding_detail {

#if TARN_ENCODING_SSE2

// mask ? a : b for constant a and b.
inline TVec Pick(TVec mask, uint8_t a, uint8_t b) {
  return _mm_xor_si128(Splat(b), And(mask, Splat(static_cast<uint8_t>(a ^ b))));
}

// Bytes whose top bit is set.
inline TVec HighBytes(TVec x) {
  return _mm_cmplt_epi8(x, _mm_setzero_si128());
}

// First JIS byte from a Shift_JIS first byte x and the byte y after it:
// 2 * (x - (x < A0 ? 70 : B0)), less one when y < 9F.
inline TVec SjisFirstToJis(TVec x, TVec y) {
  const TVec d = _mm_sub_epi8(x, Pick(AtLeast(x, 0xA0), 0xB0, 0x70));
  return _mm_add_epi8(_mm_add_epi8(d, d), AtMost(y, 0x9E));
}

// Second JIS byte from a Shift_JIS second byte x: x less 1F up to 7F, 20 up
// to 9E, 7E from 9F.
inline TVec SjisSecondToJis(TVec x) {
  const TVec lessOne = _mm_add_epi8(_mm_sub_epi8(x, Splat(0x1F)), HighBytes(x));
  return _mm_sub_epi8(lessOne, And(AtLeast(x, 0x9F), Splat(0x7E - 0x20)));
}

// First Shift_JIS byte from a JIS row j1: ((j1 + 1) >> 1) + (j1 < 5F ? 70 : B0).
inline TVec JisFirstToSjis(TVec j1) {
  const TVec half = And(_mm_srli_epi16(_mm_add_epi8(j1, Splat(1)), 1), Splat(0x7F));
  return _mm_add_epi8(half, Pick(AtLeast(j1, 0x5F), 0xB0, 0x70));
}

// Second Shift_JIS byte from a JIS cell j2 and the row j1 before it:
// j2 + 7E after an even row, else j2 + 1F up to 5F and j2 + 20 above.
inline TVec JisSecondToSjis(TVec j2, TVec j1) {
  const TVec oddRow = _mm_cmpeq_epi8(And(j1, Splat(1)), Splat(1));
  const TVec oddAdd = _mm_sub_epi8(Splat(0x1F), AtLeast(j2, 0x60));  // 1F, or 20
  const TVec add = _mm_xor_si128(Splat(0x7E), And(oddRow, _mm_xor_si128(oddAdd, Splat(0x7E))));
  return _mm_add_epi8(j2, add);
}

#endif

}  // namespace tarn::encoding_detail
