// The reserved words as the tokenizer looks them up: equal ignoring the case
// of single-byte ASCII letters, double-byte characters (both bytes) exactly.
// Each word is kept with its single-byte letters in capitals, sorted as bytes,
// so that a look-up folds the token as it compares and allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tarn {

class TReserveWords {
 public:
  void Clear();
  // Adds a word unless one equal to it ignoring case is there.
  void Add(std::string_view Word);
  // Whether Word equals one of the words ignoring case.
  bool Contains(std::string_view Word) const;
  bool Empty() const { return FFolded.empty(); }
  // 256 entries, true at each byte a word begins with, in either letter case.
  const bool* Starts() const { return FStarts.data(); }

 private:
  std::vector<std::string> FFolded;  // sorted as bytes
  std::array<bool, 256> FStarts{};
  size_t FLongest = 0;
};

}  // namespace tarn
