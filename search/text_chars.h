// Reading one character of the text the way the comparison sees it: a
// double-byte character as it stands (a full-width small letter as its capital
// when case is ignored), a single byte through the upper-case map or, when
// folding, as its full-width form, taking a following voicing mark with it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/byte_classes.h"
#include "search/case_map.h"
#include "search/fold_tables.h"

namespace tarn::vsearch {

struct TTextChar {
  TCharCode Code;
  uint8_t Width;  // bytes of the text it takes
};

// The comparison modes of a search.
struct TCompareMode {
  bool Fold = false;
  bool IgnoreCase = false;
};

// The character at j (< length). A lead byte in the last position stands alone.
inline TTextChar ReadTextChar(const uint8_t* text, size_t length, size_t j, TCompareMode mode) {
  uint8_t b = text[j];
  bool hasNext = j + 1 < length;
  if (IsLead(b) && hasNext) {
    TCharCode code = DoubleByteCode(b, text[j + 1]);
    return {mode.IgnoreCase ? FullWidthCapital(code) : code, 2};
  }
  if (!mode.Fold) return {mode.IgnoreCase ? kUpperCase[b] : b, 1};
  if (hasNext) {
    uint8_t next = text[j + 1];
    if (next == kVoicedMark && kFold.Voiced[b]) return {kFold.Voiced[b], 2};
    if (next == kSemiVoicedMark && kFold.SemiVoiced[b]) return {kFold.SemiVoiced[b], 2};
  }
  TCharCode code = kFold.FullWidth[b];
  return {mode.IgnoreCase ? FullWidthCapital(code) : code, 1};
}

}  // namespace tarn::vsearch
