// Sets of single bytes (the class library's "set of Char") and the editor's
// default delimiter set, which decides whether a single-byte cell of a cell
// map is a delimiter ("2") or an ordinary character ("1").
#pragma once

#include <array>
#include <cstdint>

namespace tarn {

class TCharSet {
 public:
  bool Contains(unsigned char C) const { return (FBits[C >> 6] >> (C & 63)) & 1; }
  void Include(unsigned char C) { FBits[C >> 6] |= uint64_t{1} << (C & 63); }
  void Exclude(unsigned char C) { FBits[C >> 6] &= ~(uint64_t{1} << (C & 63)); }
  void IncludeRange(unsigned char First, unsigned char Last) {
    for (int c = First; c <= Last; ++c) Include(static_cast<unsigned char>(c));
  }
  bool operator==(const TCharSet&) const = default;

 private:
  std::array<uint64_t, 4> FBits{};
};

// Every control byte and the space, every ASCII punctuation byte except the
// underscore, 80, A0, the half-width punctuation A1-A5, and FD-FF.
TCharSet DefaultDelimiters();

}  // namespace tarn
