// Comparing a prepared search text with the text at one position.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/prepared_pattern.h"

namespace tarn::vsearch {

struct TSkipRules {
  bool LineBreaks = false;  // CR and LF inside a match are passed over
  bool Spaces = false;      // tab, space and full-width space inside a match are passed over
};

class TMatcher {
 public:
  TMatcher(const TPreparedPattern& pattern, TSkipRules skips);

  // The end of the match starting at q (< length), or npos. Reads only
  // text[q .. length). Work grows by the bytes compared (at most).
  size_t MatchAt(const uint8_t* text, size_t length, size_t q, size_t& work) const;

  static constexpr size_t npos = static_cast<size_t>(-1);

 private:
  size_t MatchByCharacters(const uint8_t* text, size_t length, size_t q, size_t& work) const;

  const TPreparedPattern& pattern_;
  TSkipRules skips_;
  bool bytewise_;           // the pattern's bytes must stand in the text as they are
  bool ends_in_lone_lead_;  // its last byte is a lead byte with no trail
};

}  // namespace tarn::vsearch
