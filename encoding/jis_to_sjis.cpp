// JIS (7-bit, escape-switched) to Shift_JIS, as a file is read.
#include <algorithm>
#include <bit>
#include <cstring>

#include "encoding/jconvert.h"
#include "encoding/output_buffer.h"
#include "encoding/pair_arith.h"
#include "encoding/pair_vectors.h"
#include "encoding/simd.h"

namespace tarn {
namespace {

using namespace encoding_detail;

constexpr unsigned char kEsc = 0x1B;

// Room a byte-wise step may use.
constexpr size_t kStepRoom = 16;

#if TARN_ENCODING_SSE2

// The most bytes a run step takes, and the room it may use: that many and a
// vector store past them.
constexpr size_t kRunStep = 256;
constexpr size_t kRunRoom = kRunStep + 16;

// Copies the bytes at s up to the first escape, at most len (a multiple of
// 16), to o; returns how many were copied.
inline size_t CopyToEscape(const unsigned char* s, size_t len, unsigned char*& o) {
  size_t k = 0;
  for (; k < len; k += 16) {
    const TVec v = Load(s + k);
    Store(o + k, v);
    const uint32_t escapes = Bits(Equal(v, kEsc));
    if (escapes) {
      k += static_cast<size_t>(std::countr_zero(escapes));
      break;
    }
  }
  o += k;
  return k;
}

// Two-byte JIS at s, the start of a pair with s[-1] readable, to Shift_JIS at
// o, up to the first escape that stands where a pair would start and at most
// len bytes (a multiple of 16); returns the bytes consumed (even).
inline size_t PairsToEscape(const unsigned char* s, size_t len, unsigned char*& o) {
  const TVec firstBytes = _mm_set1_epi16(0x00FF);  // even positions
  size_t k = 0;
  for (; k < len; k += 16) {
    const TVec v = Load(s + k);
    const TVec prev = Load(s + k - 1);
    Store(o + k, Select(firstBytes, JisFirstToSjis(v), JisSecondToSjis(v, prev)));
    const uint32_t escapes = Bits(Equal(v, kEsc)) & 0x5555;
    if (escapes) {
      k += static_cast<size_t>(std::countr_zero(escapes));
      break;
    }
  }
  o += k;
  return k;
}

#endif

}  // namespace

std::string JisToSjis(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  // A pair that starts at the last byte gives two bytes for one.
  TOutputBuffer out(n, n + 16, 2);
  unsigned char* o = out.Begin();
  unsigned char* end = out.End();
  bool twoByte = false;
  size_t p = 0;
  while (p < n) {
    o = out.Room(o, end, kStepRoom, n - p);
    unsigned c = s[p];
    if (c == kEsc) {
      // Every escape is three bytes long; its second byte picks the mode.
      const unsigned kind = p + 1 < n ? s[p + 1] : 0;
      if (kind == 0x24) {
        twoByte = true;
      } else if (kind == 0x28) {
        twoByte = false;
      }
      p += 3;
      // An escape that ends the text, complete or cut off, produces nothing.
      if (p >= n) break;
      // The byte after an escape is never itself the start of an escape.
      c = s[p];
      if (!twoByte) {
        *o++ = static_cast<unsigned char>(c);
        ++p;
        continue;
      }
    }
    if (twoByte) {
#if TARN_ENCODING_SSE2
      // An escape came before, so s[p - 1] exists.
      if (p + 16 <= n) {
        o = out.Room(o, end, kRunRoom, n - p);
        const size_t len = PairsToEscape(s + p, std::min(kRunStep, (n - p) & ~size_t{15}), o);
        p += len;
        if (len > 0) continue;
        // len 0: an escape at p, taken below as before.
      }
#endif
      const unsigned c2 = p + 1 < n ? s[p + 1] : 0;
      o = PutPair(o, JisToSjisPair(static_cast<uint8_t>(c), static_cast<uint8_t>(c2)));
      p += 2;
      continue;
    }
    // One-byte mode: everything up to the next escape passes through.
#if TARN_ENCODING_SSE2
    if (p + 16 <= n) {
      o = out.Room(o, end, kRunRoom, n - p);
      p += CopyToEscape(s + p, std::min(kRunStep, (n - p) & ~size_t{15}), o);
      continue;
    }
#endif
    const void* esc = std::memchr(s + p, kEsc, n - p);
    const size_t stop = esc ? static_cast<size_t>(static_cast<const unsigned char*>(esc) - s) : n;
    const size_t run = stop - p;
    o = out.Room(o, end, run + kStepRoom, n - p);
    std::memcpy(o, s + p, run);
    o += run;
    p = stop;
  }
  return out.Finish(o);
}

}  // namespace tarn
