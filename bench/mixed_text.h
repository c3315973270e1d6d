// The benchmarks' text for caret and key work: mixed Japanese and ASCII
// lines of 40-200 bytes with tabs, the same every run.
#pragma once

#include <random>
#include <string>

namespace tarn::bench {

inline std::string MakeMixedText(int Lines) {
  static const char* const pieces[] = {
      "\x82\xb1\x82\xea\x82\xcd",  // これは
      "\x93\xfa\x96\x7b\x8c\xea",  // 日本語
      "\x82\xcc",                  // の
      "\x81\x41",                  // 、
      "editor ",
      "Shift_JIS ",
      "\t",
  };
  std::mt19937 rng(42);
  std::uniform_int_distribution<int> width(40, 200);
  std::string text;
  for (int i = 0; i < Lines; ++i) {
    const int bytes = width(rng);
    const size_t start = text.size();
    while (text.size() - start < static_cast<size_t>(bytes)) text += pieces[rng() % 7];
    text += "\r\n";
  }
  return text;
}

}  // namespace tarn::bench
