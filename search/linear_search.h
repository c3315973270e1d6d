// The search with a linear worst case, for when comparing the pattern at each
// candidate costs too much (many candidates that fail late, as a long run of
// one letter in both the pattern and the text): the text is read once as the
// comparison reads it, character by character, through a Knuth-Morris-Pratt
// automaton over the pattern's character codes, so that no byte is compared
// again for each candidate. Stretches of text where a match cannot lie (no
// place for its rarest character) are skipped with the candidate filter.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "search/char_boundary.h"
#include "search/filter_builder.h"
#include "search/matcher.h"
#include "search/prepared_pattern.h"

namespace tarn::vsearch {

class TLinearSearch {
 public:
  TLinearSearch(const uint8_t* text, size_t length, const TPreparedPattern& pattern,
                TSkipRules skips, bool wholeWord);

  // Whether it finds exactly the matches the comparison at each candidate
  // finds. It does not when the pattern holds a character that skipping
  // passes over (a match could then begin, or go on, on such a byte).
  static bool Applies(const TPreparedPattern& pattern, TSkipRules skips);

  // The first match starting in [from, length); from is no trail byte.
  bool FindForward(size_t from, size_t& start, size_t& end);
  // The last match starting in [0, from]; from is no trail byte.
  bool FindBackward(size_t from, size_t& start, size_t& end);

 private:
  // Reads the text from `from` (no trail byte) and calls found(start, end)
  // for each match starting in [from, last], in the order of their starts,
  // until it returns true (then true); false when no more can start there.
  template <typename Found>
  bool Run(size_t from, size_t last, Found&& found);
  bool Skipped(size_t j) const;
  bool Valid(size_t start, size_t end) const;
  // Picks, once, the pattern character whose forms are rarest in the text
  // after from.
  void ChooseAnchor(size_t from);
  // The first place in [p, limit] where the anchor's forms begin, or npos.
  // Without a bound on the bytes before the anchor, a place at or after p
  // (not the first one) is enough.
  size_t NextAnchor(size_t p, size_t limit);

  static constexpr size_t npos = static_cast<size_t>(-1);

  const uint8_t* text_;
  size_t length_;
  const TPreparedPattern& pattern_;
  TSkipRules skips_;
  bool skipping_;
  bool whole_word_;
  TCharBoundary bounds_;
  std::vector<size_t> failure_;  // the KMP failure function over the codes
  std::vector<size_t> ring_;     // the starts of the last characters read
  // For a pattern starting with the code of a voicing mark read alone: the
  // mark (else 0), the failure function of the rest of the pattern, and
  // which of the last characters read are a kana with that mark.
  uint8_t mark_start_ = 0;
  std::vector<size_t> rest_failure_;
  std::vector<bool> ring_pairs_;
  // The stretch [from, to) of the text known to hold no anchor.
  void KnownFree(size_t from, size_t to);

  bool chosen_ = false;
  bool anchored_ = false;
  TAnchorChoice anchor_;
  size_t free_from_ = 0;
  size_t free_to_ = 0;
  bool last_anchor_known_ = false;
  size_t last_anchor_ = npos;
};

}  // namespace tarn::vsearch
