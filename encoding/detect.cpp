// Guessing the character code of a text: a binary check on the first bytes,
// then a left-to-right classification that stops at the first telling byte.
#include <algorithm>
#include <array>

#include "encoding/byte_words.h"
#include "encoding/detect_blocks.h"
#include "encoding/jconvert.h"
#include "encoding/simd.h"

namespace tarn {
namespace {

using namespace encoding_detail;

constexpr unsigned char kEsc = 0x1B;

constexpr bool Within(unsigned c, unsigned lo, unsigned hi) {
  return c >= lo && c <= hi;
}

constexpr bool IsBinaryByte(unsigned c) {
  return c < 0x08 || c == 0xFF;
}

// Bytes 08-1A and 1C-7F: they tell nothing and the scan moves on by one.
constexpr std::array<bool, 256> kPlain = [] {
  std::array<bool, 256> t{};
  for (unsigned c = 0x08; c <= 0x7F; ++c) t[c] = c != kEsc;
  return t;
}();

// A word of eight plain bytes.
inline bool IsPlainWord(TWord w) {
  return !HasHighByte(w) && !HasByteBelow(w, 0x08) && !HasByte(w, kEsc);
}

// What a byte seen by the look-ahead scan does.
enum TLookAhead : unsigned char { laGoOn, laStop, laSjis, laEuc };

constexpr std::array<TLookAhead, 256> kLookAhead = [] {
  std::array<TLookAhead, 256> t{};
  for (unsigned c = 0; c < 256; ++c) {
    if (c < 0x40) {
      t[c] = laStop;
    } else if (Within(c, 0x81, 0x8D) || Within(c, 0x8F, 0x9C)) {
      t[c] = laSjis;
    } else if (c == 0xFD || c == 0xFE) {
      t[c] = laEuc;
    } else {
      t[c] = laGoOn;
    }
  }
  return t;
}();

// The look-ahead scan after an undecided pair whose second byte is E0-EF,
// from that byte at q: the bytes up to the next one below 40 may decide.
// Returns the position at which the scan ended; the main scan goes on after it.
inline size_t LookAhead(const unsigned char* s, size_t n, size_t q, TKanjiCode& result) {
#if TARN_ENCODING_SSE2
  q = SkipLookAhead(s, q, n);
#endif
  while (q < n) {
    const TLookAhead look = kLookAhead[s[q]];
    if (look == laStop) break;
    ++q;
    if (look == laSjis) {
      result = kcSjis;
      break;
    }
    if (look == laEuc) {
      result = kcEuc;
      break;
    }
  }
  return q;
}

}  // namespace

TKanjiCode DetectKanjiCode(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  if (n < 2) return kcNone;  // the only byte would be the last one, never classified

  // The last byte is left out of the binary check.
  const size_t checked = std::min(BinaryCheckLength, n - 1);
  for (size_t p = 0; p < checked; ++p) {
    if (IsBinaryByte(s[p])) return kcBinary;
  }

  // The byte at k, or 00 one past the end.
  auto at = [s, n](size_t k) -> unsigned { return k < n ? s[k] : 0; };

  TKanjiCode result = kcNone;
  size_t p = 0;
  // p + 1 < n: the last byte never starts a character, so s[p + 1] always exists.
  while ((result == kcNone || result == kcEucOrSjis) && p + 1 < n) {
#if TARN_ENCODING_SSE2
    if (p + kBlock + 1 <= n) {
      const TBlockScan scan = ScanBlock(s + p);
      if (scan.undecided) result = kcEucOrSjis;
      if (scan.stop == bsPassed) {
        p += scan.advance;
        continue;
      }
      if (scan.stop == bsLookAhead) {
        p = LookAhead(s, n, p + scan.advance, result) + 1;
        continue;
      }
      p += scan.advance;
    }
#endif
    const unsigned c = s[p];
    if (kPlain[c]) {
      p += (p + 8 <= n && IsPlainWord(LoadWord(s + p))) ? 8 : 1;
      continue;
    }
    const unsigned next = s[p + 1];
    if (c == kEsc) {
      if (next == 0x24) {
        const unsigned last = at(p + 2);
        if (last == 0x42) {
          result = kcJis;
        } else if (last == 0x40) {
          result = kcJisOld;
        }
        p += 3;
      } else {
        p += 2;
      }
    } else if (IsBinaryByte(c)) {
      result = kcBinary;
    } else if (Within(c, 0x81, 0x8D) || Within(c, 0x8F, 0x9F)) {
      result = kcSjis;
    } else if (c == 0x8E) {
      if (Within(next, 0x40, 0x7E) || Within(next, 0x80, 0xA0) || Within(next, 0xE0, 0xFC)) {
        result = kcSjis;
      } else {
        if (Within(next, 0xA1, 0xDF)) result = kcEucOrSjis;
        p += 2;
      }
    } else if (Within(c, 0xA1, 0xDF)) {
      if (Within(next, 0xA1, 0xDF)) {
        result = kcEucOrSjis;
        p += 2;
      } else if (Within(next, 0xF0, 0xFE)) {
        result = kcEuc;
      } else if (Within(next, 0xE0, 0xEF)) {
        result = kcEucOrSjis;
        p = LookAhead(s, n, p + 1, result) + 1;
      } else if (next <= 0x9F) {
        result = kcSjis;
      } else {  // A0 or FF
        p += 2;
      }
    } else if (Within(c, 0xE0, 0xEF)) {
      if (Within(next, 0x40, 0x7E) || Within(next, 0x80, 0xA0)) {
        result = kcSjis;
      } else if (next == 0xFD || next == 0xFE) {
        result = kcEuc;
      } else {
        if (Within(next, 0xA1, 0xFC)) result = kcEucOrSjis;
        p += 2;
      }
    } else if (Within(c, 0xF0, 0xFE)) {
      result = kcEuc;
    } else {  // 80 or A0
      p += 1;
    }
  }
  return result;
}

}  // namespace tarn
