/*
 * Decides which text positions may start a match: terms are alternatives, and the tests within a
 * term must all hold. AddTerm also widens span_, which sets how far past a block the scans read.
 * They send whole blocks through BlockMask and leftover positions through the bounds-checked
 * Passes.
 */
#include "search/candidate_filter.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tarn::vsearch {

bool TCandidateFilter::AddTerm(const TFilterTerm& term) {
  if (terms_.size() >= kMaxTerms) return false;
  terms_.push_back(term);
  // Offsets 0 and 3 give a span_ of 4, so a block reads 64 + 3 = 67 bytes.
  for (int i = 0; i < term.Count; ++i)
    if (term.Tests[i].Offset + 1u > span_) span_ = term.Tests[i].Offset + 1u;
  return true;
}

bool TCandidateFilter::Passes(const uint8_t* text, size_t length, size_t q) const {
  if (q >= length) return false;
  for (const TFilterTerm& term : terms_) {
    bool all = true;
    for (int i = 0; i < term.Count && all; ++i) {
      const TByteTest& t = term.Tests[i];
      size_t at = q + t.Offset;
      all = at < length && (text[at] == t.A || text[at] == t.B);
    }
    if (all) return true;
  }
  return false;
}

uint64_t TCandidateFilter::BlockMask(const uint8_t* block) const {
#if defined(__SSE2__)
  // Four 16-byte lanes side by side, so that each test's constants serve 64 positions.
  constexpr int kLanes = static_cast<int>(kBlock / 16);
  __m128i any[kLanes];
  for (auto& a : any) a = _mm_setzero_si128();
  for (const TFilterTerm& term : terms_) {
    __m128i all[kLanes];
    // Starting from all ones, a term without tests passes every position.
    for (auto& a : all) a = _mm_set1_epi8(-1);
    for (int i = 0; i < term.Count; ++i) {
      const TByteTest& t = term.Tests[i];
      const __m128i a = _mm_set1_epi8(static_cast<char>(t.A));
      const __m128i b = _mm_set1_epi8(static_cast<char>(t.B));
      // Loading from block + Offset puts the byte tested for position i in byte i, so different
      // tests line up.
      const uint8_t* at = block + t.Offset;
      for (int k = 0; k < kLanes; ++k) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + 16 * k));
        all[k] = _mm_and_si128(all[k], _mm_or_si128(_mm_cmpeq_epi8(v, a), _mm_cmpeq_epi8(v, b)));
      }
    }
    for (int k = 0; k < kLanes; ++k) any[k] = _mm_or_si128(any[k], all[k]);
  }
  uint64_t mask = 0;
  // Byte 5 of lane 2 becomes bit 2 * 16 + 5 = 37.
  for (int k = 0; k < kLanes; ++k)
    mask |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(any[k]))) << (16 * k);
  return mask;
#else
  uint64_t mask = 0;
  for (size_t i = 0; i < kBlock; ++i)
    if (Passes(block, i + kBlock + span_ - 1, i)) mask |= uint64_t{1} << i;
  return mask;
#endif
}

}  // namespace tarn::vsearch
