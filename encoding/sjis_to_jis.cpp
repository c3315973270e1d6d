// Shift_JIS to JIS (7-bit, escape-switched), as a file is written: ESC $ B
// before two-byte characters, ESC ( J before one-byte ones, half-width
// katakana as full-width characters.
#include <algorithm>
#include <bit>
#include <cstring>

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

constexpr unsigned char kEsc = 0x1B;
constexpr unsigned char kToTwoByte[4] = {kEsc, 0x24, 0x42, 0};  // ESC $ B
constexpr unsigned char kToOneByte[4] = {kEsc, 0x28, 0x4A, 0};  // ESC ( J

// Room a byte-wise step may use: an escape, then an eight-byte block store.
constexpr size_t kStepRoom = 16;

// Writes an escape (four bytes, the last of them to be overwritten).
inline unsigned char* PutEscape(unsigned char* o, const unsigned char (&escape)[4]) {
  std::memcpy(o, escape, 4);
  return o + 3;
}

#if TARN_ENCODING_SSE2

// Room a block step may use: an escape and a two-byte character for every
// byte, and a vector store past the end.
constexpr size_t kBlockRoom = 5 * 64 + 32;

// 64 bytes of Shift_JIS at s, a character boundary with s[64] readable, to
// JIS at o (room for kBlockRoom bytes), starting and ending in the mode
// twoByte. Returns the bytes consumed: 64; 63 when the last byte leads a pair
// that ends beyond the block; 65 when the last byte is a half-width katakana
// joined with the sound mark after the block.
inline size_t SjisToJisBlock(const unsigned char* s, bool& twoByte, unsigned char*& o) {
  TVec v[4];
  TVec next[4];
  for (int c = 0; c < 4; ++c) {
    v[c] = Load(s + 16 * c);
    next[c] = Load(s + 16 * c + 1);
  }
  const uint64_t high = Bits64(v[0], v[1], v[2], v[3]);
  if (high == 0) {
    if (twoByte) {
      o = PutEscape(o, kToOneByte);
      twoByte = false;
    }
    for (int c = 0; c < 4; ++c) Store(o + 16 * c, v[c]);
    o += kBlock;
    return kBlock;
  }
  const uint64_t kana = Bits64(InRange(v[0], 0xA1, 0xDF), InRange(v[1], 0xA1, 0xDF),
                               InRange(v[2], 0xA1, 0xDF), InRange(v[3], 0xA1, 0xDF));
  const uint64_t leads = high & ~kana;
  const uint64_t seconds = SecondBytes(leads);
  const uint64_t starts = leads & ~seconds;
  size_t consumed = (starts >> 63) ? kBlock - 1 : kBlock;
  const uint64_t inBlock = BitsBelow(static_cast<unsigned>(consumed));
  const uint64_t singles = kana & ~seconds & inBlock;
  // Bytes written in two-byte mode, and the bytes before which the mode changes.
  const uint64_t wide = (starts | seconds | singles) & inBlock;
  const uint64_t changes = (wide ^ ((wide << 1) | (twoByte ? 1 : 0))) & inBlock;
  uint64_t events = changes | singles;

  alignas(16) unsigned char staged[kBlock + 16];
  unsigned char* to = events ? staged : o;
  for (int c = 0; c < 4; ++c) {
    const TVec first = FromBits64(starts, c);
    const TVec second = FromBits64(seconds, c);
    const TVec j1 = SjisFirstToJis(v[c], next[c]);
    const TVec j2 = SjisSecondToJis(v[c]);
    Store(to + 16 * c, Select(first, j1, Select(second, j2, v[c])));
  }
  twoByte = (wide >> (consumed - 1)) & 1;
  if (!events) {
    o += consumed;
    return consumed;
  }
  // Each event is a mode change, a half-width katakana or both.
  Store(staged + kBlock, _mm_setzero_si128());
  size_t from = 0;
  while (events) {
    const auto i = static_cast<unsigned>(std::countr_zero(events));
    events &= events - 1;
    CopyShort(o, staged + from, i - from);
    o += i - from;
    from = i;
    if ((changes >> i) & 1) o = PutEscape(o, ((wide >> i) & 1) ? kToTwoByte : kToOneByte);
    if ((singles >> i) & 1) {
      size_t k = i;
      o = PutPair(o, HankanaAt(s, kBlock + 1, k));
      if (k == i + 2) events &= ~(uint64_t{1} << 1 << i);
      from = k;
    }
  }
  // A half-width katakana at 63 may have taken the mark after the block.
  consumed = std::max(consumed, from);
  if (from < consumed) {
    CopyShort(o, staged + from, consumed - from);
    o += consumed - from;
  }
  return consumed;
}

#endif

}  // namespace

std::string SjisToJis(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  // Worst case per input byte: a half-width katakana between one-byte
  // characters, two bytes plus an escape.
  TOutputBuffer out(n, n + n / 8 + 64, 5);
  unsigned char* o = out.Begin();
  unsigned char* end = out.End();
  bool twoByte = false;
  size_t p = 0;
  while (p < n) {
#if TARN_ENCODING_SSE2
    if (p + kBlock + 1 <= n) {
      o = out.Room(o, end, kBlockRoom, n - p);
      p += SjisToJisBlock(s + p, twoByte, o);
      continue;
    }
#endif
    o = out.Room(o, end, kStepRoom, n - p);
    const unsigned char c = s[p];
    if (c < 0x80) {
      // Line breaks and every other one-byte character: back to JIS X 0201 Roman.
      if (twoByte) {
        o = PutEscape(o, kToOneByte);
        twoByte = false;
      }
      o = CopyAsciiRun(s, n, p, o);
      continue;
    }
    if (!twoByte) {
      o = PutEscape(o, kToTwoByte);
      twoByte = true;
    }
    if (IsHankana(c)) {
      o = PutPair(o, HankanaAt(s, n, p));
    } else {
      const unsigned char c2 = p + 1 < n ? s[p + 1] : 0;
      o = PutPair(o, SjisToJisPair(c, c2));
      p += 2;
    }
  }
  if (twoByte) {
    o = out.Ensure(o, 4, 0);
    o = PutEscape(o, kToOneByte);
  }
  return out.Finish(o);
}

}  // namespace tarn
