// Word boundaries of a whole-word search, byte by byte over the delimiter set.
#pragma once

#include <cstddef>
#include <cstdint>

#include "search/byte_classes.h"

namespace tarn::vsearch {

// A word character at the text's start or after a delimiter.
inline bool IsWordStart(const uint8_t* text, size_t q) {
  return !IsDelimiter(text[q]) && (q == 0 || IsDelimiter(text[q - 1]));
}

// A match ending at e ends a word when a delimiter or the text's end follows.
inline bool IsWordEnd(const uint8_t* text, size_t length, size_t e) {
  return e >= length || IsDelimiter(text[e]);
}

}  // namespace tarn::vsearch
