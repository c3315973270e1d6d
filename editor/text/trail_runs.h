// Whether a byte of a text is the second byte of a double-byte character,
// found without a map of the text: the bytes before it are read back to one
// that cannot be a lead byte, or to a byte known to start a character (the
// floor), and the count of lead-byte values in between decides. The last run
// read is remembered, so that a walk in either direction reads each byte back
// about once. Shared by the cell map (with the editor's lead-byte set) and
// the search (with Shift_JIS's own, whatever the code page).
#pragma once

#include <cstddef>

namespace tarn {

class TTrailRuns {
 public:
  // Whether byte I of Text is a second byte, given that a character starts
  // at Floor (<= I); IsLead(byte) tells a lead-byte value.
  template <typename Lead>
  bool IsTrail(const unsigned char* Text, size_t I, size_t Floor, const Lead& IsLead) {
    if (I >= FStart && I <= FEnd) return (I - FStart) & 1u;
    return Scan(Text, I, Floor, IsLead);
  }

  // For another text, or the same text changed.
  void Forget() { FStart = FEnd = 0; }

 private:
  template <typename Lead>
  bool Scan(const unsigned char* Text, size_t I, size_t Floor, const Lead& IsLead) {
    // Back over the lead bytes before I: to the remembered run when it ends
    // below I and not below the floor (the run then goes on up to I), else
    // to the floor.
    const bool join = I > FEnd && FEnd >= Floor;
    const size_t low = join ? FEnd : Floor;
    size_t p = I;
    while (p > low && IsLead(Text[p - 1])) --p;
    if (!(join && p == low)) FStart = p;  // after a byte that is no lead byte, or the floor
    FEnd = I;
    return (I - FStart) & 1u;
  }

  // Bytes FStart ... FEnd - 1 are all lead-byte values and a character
  // starts at FStart: a byte there is a second byte when its distance from
  // FStart is odd.
  size_t FStart = 0;
  size_t FEnd = 0;
};

}  // namespace tarn
