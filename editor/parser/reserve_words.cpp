/*
 * Keeps a sorted list of case-folded words and tells whether a token equals one of them. Add folds
 * each word once and inserts it in order; Contains rejects by length and first byte, then does a
 * binary search that folds the token as it reads. The search relies on CompareFolded ordering
 * bytes exactly as the list is sorted, as unsigned values.
 */
#include "editor/parser/reserve_words.h"

#include <algorithm>

#include "editor/text/lead_bytes.h"

namespace tarn {

namespace {

unsigned char Capital(unsigned char c) {
  return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}

// Compares a folded word with a text folded as it is read: a single-byte
// letter in capitals, a double-byte character (both bytes) as it is. Folding
// keeps the length, so equal folded forms have the length of the text.
int CompareFolded(std::string_view Folded, std::string_view Text) {
  const size_t n = std::min(Folded.size(), Text.size());
  for (size_t i = 0; i < n; ++i) {
    const auto t = static_cast<unsigned char>(Text[i]);
    if (IsLeadByte(t) && i + 1 < Text.size()) {
      const auto f = static_cast<unsigned char>(Folded[i]);
      if (f != t) return f < t ? -1 : 1;
      // Folded may end after the lead byte while Text still has its trail byte; the lengths then
      // decide.
      if (++i == n) break;
      const auto ft = static_cast<unsigned char>(Folded[i]);
      const auto tt = static_cast<unsigned char>(Text[i]);
      if (ft != tt) return ft < tt ? -1 : 1;
      continue;
    }
    const auto f = static_cast<unsigned char>(Folded[i]);
    const unsigned char c = Capital(t);
    if (f != c) return f < c ? -1 : 1;
  }
  if (Folded.size() == Text.size()) return 0;
  return Folded.size() < Text.size() ? -1 : 1;
}

std::string Fold(std::string_view Text) {
  std::string out(Text);
  for (size_t i = 0; i < out.size(); ++i) {
    const auto c = static_cast<unsigned char>(out[i]);
    // A trail byte can have the value of a letter: folding 83 61 to 83 41 would make another
    // character.
    if (IsLeadByte(c) && i + 1 < out.size())
      ++i;  // both bytes as they are
    else
      out[i] = static_cast<char>(Capital(c));
  }
  return out;
}

}  // namespace

void TReserveWords::Clear() {
  FFolded.clear();
  FStarts.fill(false);
  FLongest = 0;
}

void TReserveWords::Add(std::string_view Word) {
  std::string folded = Fold(Word);
  auto at = std::lower_bound(FFolded.begin(), FFolded.end(), folded);
  if (at != FFolded.end() && *at == folded) return;
  FFolded.insert(at, std::move(folded));
  FLongest = std::max(FLongest, Word.size());
  // An empty word is stored but has no first byte to mark.
  if (Word.empty()) return;
  const auto c = static_cast<unsigned char>(Word[0]);
  FStarts[c] = true;
  // Contains tests the token's first byte unfolded, so "begin" must mark both 'b' and 'B'.
  if (c >= 'a' && c <= 'z') FStarts[c - 32] = true;
  if (c >= 'A' && c <= 'Z') FStarts[c + 32] = true;
}

bool TReserveWords::Contains(std::string_view Word) const {
  if (FFolded.empty() || Word.size() > FLongest) return false;
  if (!Word.empty() && !FStarts[static_cast<unsigned char>(Word[0])]) return false;
  auto less = [](const std::string& a, std::string_view b) { return CompareFolded(a, b) < 0; };
  auto at = std::lower_bound(FFolded.begin(), FFolded.end(), Word, less);
  return at != FFolded.end() && CompareFolded(*at, Word) == 0;
}

}  // namespace tarn
