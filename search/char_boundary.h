// Whether a byte of the text is the second byte of a double-byte character,
// by the shared trail-byte scanner over Shift_JIS's fixed lead bytes (a search
// must not change meaning with the system code page), with the text's start
// as the byte known to start a character.
#pragma once

#include <cstddef>
#include <cstdint>

#include "editor/text/trail_runs.h"
#include "search/byte_classes.h"

namespace tarn::vsearch {

class TCharBoundary {
 public:
  TCharBoundary(const uint8_t* text, size_t length) : text_(text), length_(length) {}

  // True when q (< length) is a trail byte. A lead byte in the last position has
  // no trail; the end of the text is never a trail.
  bool IsTrail(size_t q) {
    if (q == 0 || q >= length_) return false;
    return runs_.IsTrail(text_, q, 0, [](uint8_t b) { return IsLead(b); });
  }

 private:
  const uint8_t* text_;
  size_t length_;
  TTrailRuns runs_;
};

}  // namespace tarn::vsearch
