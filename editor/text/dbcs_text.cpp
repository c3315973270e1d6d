/*
 * Stateless scans over Shift_JIS bytes. Where character boundaries matter they walk forward from
 * the start, because a trail byte can equal a lead byte or an ASCII character.
 */
#include "editor/text/dbcs_text.h"

#include <algorithm>

#include "editor/text/lead_bytes.h"

namespace tarn {

int CountChar(std::string_view Text, char C, int N) {
  // Must precede the cast, which would turn a negative N into a huge count.
  if (N <= 0) return 0;
  size_t n = std::min(Text.size(), static_cast<size_t>(N));
  return static_cast<int>(std::count(Text.begin(), Text.begin() + n, C));
}

bool IsTrailByte(std::string_view Text, int P) {
  const int length = static_cast<int>(Text.size());
  int i = 1;
  // Including i == length lets a final lead byte claim the position after it: for the single byte
  // 81, P = 2 gives true.
  while (i < P && i <= length) {
    if (IsLeadByte(Text[i - 1])) {
      if (i + 1 == P) return true;
      i += 2;
    } else {
      i += 1;
    }
  }
  return false;
}

unsigned char ByteAt(std::string_view Text, int P) {
  if (P < 1 || P > static_cast<int>(Text.size())) return 0;
  return static_cast<unsigned char>(Text[P - 1]);
}

bool ContainsChar(std::string_view Ch, std::string_view T) {
  if (Ch.empty() || T.size() < Ch.size()) return false;
  size_t i = 0;
  while (i + Ch.size() <= T.size()) {
    if (T.compare(i, Ch.size(), Ch) == 0) return true;
    // Skips the trail byte, so 5C is not found in 83 5C.
    i += IsLeadByte(T[i]) ? 2 : 1;
  }
  return false;
}

int LeadingBlankWidth(std::string_view Text) {
  if (Text.empty()) return -1;
  int width = 0;
  size_t i = 0;
  while (i < Text.size()) {
    if (Text[i] == ' ') {
      width += 1;
      i += 1;
    } else if (Text[i] == '\x81' && i + 1 < Text.size() && Text[i + 1] == '\x40') {
      width += 2;
      i += 2;
    } else {
      break;
    }
  }
  return width;
}

}  // namespace tarn
