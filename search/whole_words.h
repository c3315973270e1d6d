// Word boundaries of a whole-word search, byte by byte over the delimiter set.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/byte_classes.h"

namespace tarn::vsearch {

// A word character at the text's start or after a delimiter.
inline bool IsWordStart(const std::uint8_t* text, std::size_t q) {
  return !IsDelimiter(text[q]) && (q == 0 || IsDelimiter(text[q - 1]));
}

// A match ending at e ends a word when a delimiter or the text's end follows.
inline bool IsWordEnd(const std::uint8_t* text, std::size_t length, std::size_t e) {
  return e >= length || IsDelimiter(text[e]);
}

}  // namespace tarn::vsearch
