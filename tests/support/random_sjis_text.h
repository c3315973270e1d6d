// Random Shift_JIS text for the property tests: pieces (letters, blanks,
// double-byte characters, line breaks) drawn from a test's own table, and
// the offsets where the characters of such a text start.
#pragma once

#include <random>
#include <span>
#include <string>
#include <vector>

#include "editor/text/dbcs_text.h"

namespace tarn::test {

// One piece of the table; one draw of Random.
inline const std::string& RandomPiece(std::mt19937& Random, std::span<const std::string> Pieces) {
  return Pieces[Random() % Pieces.size()];
}

// Count pieces one after another.
inline std::string RandomPieces(std::mt19937& Random, std::span<const std::string> Pieces,
                                int Count) {
  std::string text;
  for (int i = 0; i < Count; ++i) text += RandomPiece(Random, Pieces);
  return text;
}

// Lines of fewer than PiecesBelow pieces each, a line break after every
// one but the last, which ends in one half of the time.
inline std::string RandomLines(std::mt19937& Random, std::span<const std::string> Pieces, int Lines,
                               unsigned PiecesBelow) {
  std::string text;
  for (int line = 0; line < Lines; ++line) {
    text += RandomPieces(Random, Pieces, static_cast<int>(Random() % PiecesBelow));
    if (line + 1 < Lines || Random() % 2) text += "\r\n";
  }
  return text;
}

// The offsets where characters start in Text (a line break is one
// character), and its end.
inline std::vector<int> Boundaries(const std::string& Text) {
  std::vector<int> at;
  for (size_t p = 0; p < Text.size();) {
    at.push_back(static_cast<int>(p));
    p += Text.compare(p, 2, "\r\n") == 0 ? 2 : CharLengthAt(Text, p);
  }
  at.push_back(static_cast<int>(Text.size()));
  return at;
}

}  // namespace tarn::test
