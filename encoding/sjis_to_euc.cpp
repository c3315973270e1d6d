// Shift_JIS to EUC, as a file is written.
#include <bit>

#include "encoding/byte_words.h"
#include "encoding/hankana_table.h"
#include "encoding/jconvert.h"
#include "encoding/output_buffer.h"
#include "encoding/pair_arith.h"
#include "encoding/pair_vectors.h"
#include "encoding/simd.h"

namespace tarn {
namespace {

using namespace encoding_detail;

// Room a byte-wise step may use: an eight-byte block store.
constexpr size_t kStepRoom = 16;

#if TARN_ENCODING_SSE2

// Room a block step may use: twice the block and a vector store past it.
constexpr size_t kBlockRoom = 2 * 64 + 32;

// 64 bytes of Shift_JIS at s, a character boundary with s[64] readable, to
// EUC at o (room for 160 bytes). Returns the bytes consumed: 64, or 63 when the
// last byte leads a pair that ends beyond the block.
inline size_t SjisToEucBlock(const unsigned char* s, unsigned char*& o) {
  TVec v[4];
  TVec next[4];
  for (int c = 0; c < 4; ++c) {
    v[c] = Load(s + 16 * c);
    next[c] = Load(s + 16 * c + 1);
  }
  const uint64_t high = Bits64(v[0], v[1], v[2], v[3]);
  if (high == 0) {
    for (int c = 0; c < 4; ++c) Store(o + 16 * c, v[c]);
    o += kBlock;
    return kBlock;
  }
  const uint64_t kana = Bits64(InRange(v[0], 0xA1, 0xDF), InRange(v[1], 0xA1, 0xDF),
                               InRange(v[2], 0xA1, 0xDF), InRange(v[3], 0xA1, 0xDF));
  const uint64_t leads = high & ~kana;
  const uint64_t seconds = SecondBytes(leads);
  const uint64_t starts = leads & ~seconds;
  const size_t consumed = (starts >> 63) ? kBlock - 1 : kBlock;
  uint64_t singles = kana & ~seconds & BitsBelow(static_cast<unsigned>(consumed));

  alignas(16) unsigned char staged[kBlock + 16];
  unsigned char* to = singles ? staged : o;
  for (int c = 0; c < 4; ++c) {
    const TVec first = FromBits64(starts, c);
    const TVec second = FromBits64(seconds, c);
    const TVec j1 = SjisFirstToJis(v[c], next[c]);
    const TVec j2 = SjisSecondToJis(v[c]);
    const TVec pairBytes = Or(first, second);
    const TVec out = Select(first, j1, Select(second, j2, v[c]));
    Store(to + 16 * c, Or(out, And(pairBytes, Splat(0x80))));
  }
  if (!singles) {
    o += consumed;
    return consumed;
  }
  // Half-width katakana on their own get 8E in front.
  Store(staged + kBlock, _mm_setzero_si128());
  size_t from = 0;
  while (singles) {
    const auto i = static_cast<size_t>(std::countr_zero(singles));
    singles &= singles - 1;
    CopyShort(o, staged + from, i - from);
    o += i - from;
    o[0] = 0x8E;
    o[1] = staged[i];
    o += 2;
    from = i + 1;
  }
  CopyShort(o, staged + from, consumed - from);
  o += consumed - from;
  return consumed;
}

#endif

}  // namespace

std::string SjisToEuc(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  // A half-width katakana doubles.
  TOutputBuffer out(n, n + n / 16 + 64, 2);
  unsigned char* o = out.Begin();
  unsigned char* end = out.End();
  size_t p = 0;
  while (p < n) {
#if TARN_ENCODING_SSE2
    if (p + kBlock + 1 <= n) {
      o = out.Room(o, end, kBlockRoom, n - p);
      p += SjisToEucBlock(s + p, o);
      continue;
    }
#endif
    o = out.Room(o, end, kStepRoom, n - p);
    const unsigned char c = s[p];
    if (c < 0x80) {
      o = CopyAsciiRun(s, n, p, o);
    } else if (IsHankana(c)) {
      o[0] = 0x8E;
      o[1] = c;
      o += 2;
      ++p;
    } else {
      const unsigned char c2 = p + 1 < n ? s[p + 1] : 0;
      const TBytePair pair = SjisToJisPair(c, c2);
      o[0] = static_cast<unsigned char>(pair.First | 0x80);
      o[1] = static_cast<unsigned char>(pair.Second | 0x80);
      o += 2;
      p += 2;
    }
  }
  return out.Finish(o);
}

}  // namespace tarn
