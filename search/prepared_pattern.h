// A search text made ready for one search: upper-cased and folded as the
// options ask, split into character codes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "search/byte_classes.h"
#include "search/text_chars.h"

namespace tarn::vsearch {

struct TPreparedPattern {
  TPreparedPattern(std::string_view pattern, bool matchCase, bool fold);

  std::string Bytes;             // after upper-casing and folding
  std::vector<TCharCode> Codes;  // one per character of Bytes
  TCompareMode Mode;

  // The fewest text bytes a match takes: one per character when folding (a
  // full-width pattern character may match one half-width byte), else the
  // pattern's own length.
  size_t ShortestMatch() const { return Mode.Fold ? Codes.size() : Bytes.size(); }
};

}  // namespace tarn::vsearch
