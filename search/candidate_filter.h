// A quick test of a few bytes that every match must have, run over the text 64
// positions at a time, so that the full comparison runs only where a match is
// possible. A filter is a set of terms; a position passes when all tests of
// one of its terms hold there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarn::vsearch {

// The byte at position + Offset is A or B.
struct TByteTest {
  uint8_t Offset;
  uint8_t A;
  uint8_t B;
};

struct TFilterTerm {
  static constexpr int kMaxTests = 4;
  TByteTest Tests[kMaxTests] = {};
  int Count = 0;
};

class TCandidateFilter {
 public:
  static constexpr size_t kMaxTerms = 8;

  // False when the filter already holds kMaxTerms terms.
  bool AddTerm(const TFilterTerm& term);
  size_t TermCount() const { return terms_.size(); }

  // Calls accept(q) for each passing position q in [from, to], ascending (or
  // descending), until it returns true; returns that q, or npos. Every test
  // lies inside the text; a test beyond its end fails.
  template <typename Accept>
  size_t ScanForward(const uint8_t* text, size_t length, size_t from, size_t to,
                     Accept&& accept) const;
  template <typename Accept>
  size_t ScanBackward(const uint8_t* text, size_t length, size_t from, size_t to,
                      Accept&& accept) const;

  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  static constexpr size_t kBlock = 64;

  bool Passes(const uint8_t* text, size_t length, size_t q) const;
  // Bit i set when position block + i passes; reads block[0 .. kBlock + span_ - 1).
  uint64_t BlockMask(const uint8_t* block) const;
  // The last position whose whole block can be read.
  bool HasBlocks(size_t length) const { return length >= kBlock + span_ - 1; }
  size_t LastBlockStart(size_t length) const { return length - (kBlock + span_ - 1); }

  std::vector<TFilterTerm> terms_;
  size_t span_ = 1;  // largest offset + 1
};

template <typename Accept>
size_t TCandidateFilter::ScanForward(const uint8_t* text, size_t length, size_t from, size_t to,
                                     Accept&& accept) const {
  size_t q = from;
  if (HasBlocks(length)) {
    size_t last = LastBlockStart(length);
    for (; q <= to && q <= last; q += kBlock) {
      uint64_t mask = BlockMask(text + q);
      if (to - q < kBlock - 1) mask &= (uint64_t{2} << (to - q)) - 1;
      while (mask) {
        size_t at = q + static_cast<size_t>(__builtin_ctzll(mask));
        if (accept(at)) return at;
        mask &= mask - 1;
      }
    }
  }
  for (; q <= to; ++q)
    if (Passes(text, length, q) && accept(q)) return q;
  return npos;
}

template <typename Accept>
size_t TCandidateFilter::ScanBackward(const uint8_t* text, size_t length, size_t from, size_t to,
                                      Accept&& accept) const {
  using Index = ptrdiff_t;
  const Index lo = static_cast<Index>(to);
  const Index width = static_cast<Index>(kBlock);
  Index q = static_cast<Index>(from);
  // Positions whose block would reach past the text, one at a time; then whole
  // blocks ending at q; then the few positions below the first block.
  Index top = HasBlocks(length) ? static_cast<Index>(LastBlockStart(length)) + width - 1 : -1;
  for (; q >= lo && q > top; --q)
    if (Passes(text, length, static_cast<size_t>(q)) && accept(static_cast<size_t>(q)))
      return static_cast<size_t>(q);
  for (; q >= lo && q >= width - 1; q -= width) {
    Index base = q - (width - 1);
    uint64_t mask = BlockMask(text + base);
    if (base < lo) mask &= ~((uint64_t{1} << (lo - base)) - 1);
    while (mask) {
      int bit = 63 - __builtin_clzll(mask);
      size_t at = static_cast<size_t>(base + bit);
      if (accept(at)) return at;
      mask &= ~(uint64_t{1} << bit);
    }
  }
  for (; q >= lo; --q)
    if (Passes(text, length, static_cast<size_t>(q)) && accept(static_cast<size_t>(q)))
      return static_cast<size_t>(q);
  return npos;
}

}  // namespace tarn::vsearch
