// When the search leaves comparing the pattern at each candidate for the
// linear scan (search/linear_search.h): once the bytes compared pass PerByte
// for each byte of text scanned, plus a slack of Slack and of SlackPerPatternByte
// for each byte of the pattern. The defaults keep ordinary searches on the
// fast candidate filter; tests set LinearOnly to check the linear scan alone.
#pragma once

#include <cstddef>
#include <string_view>

#include "search/vsearch.h"

namespace tarn::vsearch {

struct TSearchTuning {
  size_t PerByte = 4;
  size_t Slack = size_t{1} << 16;
  size_t SlackPerPatternByte = 16;
  bool LinearOnly = false;  // where the linear scan finds the same matches
};

bool SearchTextTuned(const char* text, size_t textLength, TSearchPosition& position,
                     std::string_view pattern, TSearchOptions options, const TSearchTuning& tuning);

}  // namespace tarn::vsearch
