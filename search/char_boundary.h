// Whether a byte of the text is the second byte of a double-byte character,
// found without a map of the whole text: the bytes before it are read back to
// one that cannot be a lead byte (a character ends there), and the count of
// lead-byte values in between decides. The last run read is remembered, so a
// scan in either direction reads each byte back at most about once.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarn::vsearch {

class TCharBoundary {
 public:
  TCharBoundary(const std::uint8_t* text, std::size_t length) : text_(text), length_(length) {}

  // True when q (< length) is a trail byte. A lead byte in the last position has
  // no trail; the end of the text is never a trail.
  bool IsTrail(std::size_t q);

 private:
  const std::uint8_t* text_;
  std::size_t length_;
  // run_start_ begins a character and every byte in [run_start_, run_end_) is a
  // lead-byte value, so a position in [run_start_, run_end_] is a trail exactly
  // when its distance from run_start_ is odd.
  std::size_t run_start_ = 0;
  std::size_t run_end_ = 0;
};

}  // namespace tarn::vsearch
