// Small helpers for tests on byte strings.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "encoding/jconvert.h"

namespace tarn::testing_bytes {

// "61 82 a0": readable failure messages for byte strings.
inline std::string Hex(std::string_view s) {
  std::string out;
  char cell[4];
  for (unsigned char c : s) {
    std::snprintf(cell, sizeof cell, out.empty() ? "%02x" : " %02x", c);
    out += cell;
  }
  return out.empty() ? "(empty)" : out;
}

inline std::string PairBytes(TBytePair p) {
  return std::string{static_cast<char>(p.First), static_cast<char>(p.Second)};
}

inline std::string Byte(unsigned c) {
  return std::string(1, static_cast<char>(c));
}

}  // namespace tarn::testing_bytes
