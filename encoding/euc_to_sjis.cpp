// EUC to Shift_JIS, as a file is read.
#include "encoding/byte_words.h"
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

// Room a block step may use: the block and a vector store past it.
constexpr size_t kBlockRoom = 64 + 32;

// 64 bytes of EUC at s, a character boundary with s[-1] readable, to
// Shift_JIS at o (room for 96 bytes). Returns the bytes consumed: 64, or 63
// when the last byte leads a pair that ends beyond the block.
inline size_t EucToSjisBlock(const unsigned char* s, unsigned char*& o) {
  TVec v[4];
  for (int c = 0; c < 4; ++c) v[c] = Load(s + 16 * c);
  if (Bits64(v[0], v[1], v[2], v[3]) == 0) {
    for (int c = 0; c < 4; ++c) Store(o + 16 * c, v[c]);
    o += kBlock;
    return kBlock;
  }
  const uint64_t leads = Bits64(InRange(v[0], 0x81, 0xFE), InRange(v[1], 0x81, 0xFE),
                                InRange(v[2], 0x81, 0xFE), InRange(v[3], 0x81, 0xFE));
  const uint64_t seconds = SecondBytes(leads);
  const uint64_t starts = leads & ~seconds;
  const size_t consumed = (starts >> 63) ? kBlock - 1 : kBlock;
  uint64_t kanaLeads =
      starts & BitsBelow(static_cast<unsigned>(consumed)) &
      Bits64(Equal(v[0], 0x8E), Equal(v[1], 0x8E), Equal(v[2], 0x8E), Equal(v[3], 0x8E));

  alignas(16) unsigned char staged[kBlock + 16];
  unsigned char* to = kanaLeads ? staged : o;
  const uint64_t pairFirst = starts & ~kanaLeads;
  const uint64_t pairSecond = seconds & ~(kanaLeads << 1);
  for (int c = 0; c < 4; ++c) {
    const TVec prev = Load(s + 16 * c - 1);
    const TVec first = FromBits64(pairFirst, c);
    const TVec second = FromBits64(pairSecond, c);
    // The row and cell are the bytes without their top bit.
    const TVec s1 = JisFirstToSjis(_mm_sub_epi8(v[c], Splat(0x80)));
    const TVec s2 = JisSecondToSjis(And(v[c], Splat(0x7F)), prev);
    Store(to + 16 * c, Select(first, s1, Select(second, s2, v[c])));
  }
  if (!kanaLeads) {
    o += consumed;
    return consumed;
  }
  // The 8E in front of a half-width katakana is dropped.
  Store(staged + kBlock, _mm_setzero_si128());
  size_t from = 0;
  while (kanaLeads) {
    const auto i = static_cast<size_t>(std::countr_zero(kanaLeads));
    kanaLeads &= kanaLeads - 1;
    CopyShort(o, staged + from, i - from);
    o += i - from;
    from = i + 1;
  }
  CopyShort(o, staged + from, consumed - from);
  o += consumed - from;
  return consumed;
}

#endif

}  // namespace

std::string EucToSjis(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  // A pair that starts at the last byte gives two bytes for one.
  TOutputBuffer out(n, n + 16, 2);
  unsigned char* o = out.Begin();
  unsigned char* end = out.End();
  size_t p = 0;
  while (p < n) {
#if TARN_ENCODING_SSE2
    // The block looks one byte back, so not at the very start.
    if (p > 0 && p + kBlock <= n) {
      o = out.Room(o, end, kBlockRoom, n - p);
      p += EucToSjisBlock(s + p, o);
      continue;
    }
#endif
    o = out.Room(o, end, kStepRoom, n - p);
    const unsigned char c = s[p];
    if (c < 0x80) {
      o = CopyAsciiRun(s, n, p, o);
    } else if (c == 0x80 || c == 0xFF) {
      *o++ = c;
      ++p;
    } else if (c == 0x8E) {
      // A half-width katakana: its byte as it stands.
      *o++ = p + 1 < n ? s[p + 1] : 0;
      p += 2;
    } else {
      // 8F too is taken as the first byte of an ordinary pair.
      const unsigned char c2 = p + 1 < n ? s[p + 1] : 0;
      const TBytePair pair =
          JisToSjisPair(static_cast<uint8_t>(c - 0x80), static_cast<uint8_t>(c2 & 0x7F));
      o[0] = pair.First;
      o[1] = pair.Second;
      o += 2;
      p += 2;
    }
  }
  return out.Finish(o);
}

}  // namespace tarn
