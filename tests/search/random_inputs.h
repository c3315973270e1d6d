// Random inputs of the search tests: texts made of pieces that meet the
// rules' corners, patterns mostly cut from the text, random option words.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "search/vsearch.h"

namespace tarn::test {

// Pieces that meet the rules' corners: letters of both cases and widths,
// delimiters, kana with and without marks, lead-byte values as trails, zero
// bytes and a bare lead byte that pairs with whatever comes next.
inline const std::vector<std::string>& Pieces() {
  static const std::vector<std::string> pieces = {
      "a",        "b",        "A",        "B",        "c",        "ab",
      "cat",      " ",        "_",        ".",        "0",        "9",
      "\r\n",     "\r",       "\n",       "\t",       "\xB6",     "\xDE",
      "\xDF",     "\xCA",     "\xB3",     "\xA5",     "\xB1",     "\xCE",
      "\x82\xA0", "\x82\xA2", "\x83\x4B", "\x83\x4A", "\x83\x70", "\x83\x94",
      "\x83\x45", "\x82\x60", "\x82\x81", "\x82\x82", "\x82\x61", "\x81\x40",
      "\x81\x44", "\x81\x4A", "\x81\x4B", "\x83\x41", "\x83\x61", "\x83\xB6",
      "\x88\x9F", "\xE0\x81", "\x81\x81", "\x9F\xE0", "\x82",     std::string(1, '\0'),
      "\x7F",     "\x80",     "\xA0",     "\xFD",     "\xFF",
  };
  return pieces;
}

inline std::string RandomText(std::mt19937& rng, int pieces) {
  const auto& all = Pieces();
  std::uniform_int_distribution<size_t> pick(0, all.size() - 1);
  std::string s;
  for (int i = 0; i < pieces; ++i) s += all[pick(rng)];
  return s;
}

// Usually a piece of the text itself (so that many searches succeed), with the
// case or width of some characters changed; otherwise random pieces.
inline std::string RandomPattern(std::mt19937& rng, const std::string& text, size_t longest = 6) {
  std::uniform_int_distribution<int> percent(0, 99);
  if (!text.empty() && percent(rng) < 70) {
    std::uniform_int_distribution<size_t> from(0, text.size() - 1);
    size_t a = from(rng);
    std::uniform_int_distribution<size_t> len(1, std::min<size_t>(longest, text.size() - a));
    std::string p = text.substr(a, len(rng));
    for (char& ch : p) {
      if (percent(rng) < 20 && ch >= 'a' && ch <= 'z')
        ch = static_cast<char>(ch - 32);
      else if (percent(rng) < 20 && ch >= 'A' && ch <= 'Z')
        ch = static_cast<char>(ch + 32);
    }
    if (percent(rng) < 15 && p == "\xB6\xDE") p = "\x83\x4B";
    return p;
  }
  std::uniform_int_distribution<int> count(0, 3);
  return RandomText(rng, 1 + count(rng));
}

inline TSearchOptions RandomOptions(std::mt19937& rng) {
  static const TSearchOptions bits[] = {soDown,           soMatchCase,  soWholeWord,  soFoldWidth,
                                        soSkipLineBreaks, soSkipSpaces, soReplaceAll, 0x0010};
  std::uniform_int_distribution<int> coin(0, 1), rare(0, 7);
  TSearchOptions o = 0;
  for (int i = 0; i < 4; ++i)
    if (coin(rng)) o |= bits[i];
  for (int i = 4; i < 8; ++i)
    if (rare(rng) == 0) o |= bits[i];
  return o;
}

}  // namespace tarn::test
