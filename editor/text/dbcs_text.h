// Small helpers over Shift_JIS byte strings that every editor part uses.
// Positions are 1-based byte positions. A lead byte (IsLeadByte) and the byte
// after it form one double-byte character, which these helpers never split.
#pragma once

#include <string_view>

#include "editor/text/lead_bytes.h"

namespace tarn {

inline int Max(int A, int B) {
  return A > B ? A : B;
}
inline int Min(int A, int B) {
  return A < B ? A : B;
}

// Bytes equal to C among the first min(length, N) bytes of Text.
int CountChar(std::string_view Text, char C, int N);

// True when P is the second byte of a double-byte character, found by walking
// from position 1 character by character (also when P is one past the end and
// the text ends with a lead byte).
bool IsTrailByte(std::string_view Text, int P);

// The byte at P, or 0 outside 1 ... length.
unsigned char ByteAt(std::string_view Text, int P);

// True when Ch is not empty and occurs in T starting at a character boundary
// of T, so a single byte never matches the trail byte of a double-byte
// character.
bool ContainsChar(std::string_view Ch, std::string_view T);

// -1 for an empty text; otherwise the width of its leading blanks: a space
// counts 1, a full-width space (81 40) counts 2; any other byte ends them.
int LeadingBlankWidth(std::string_view Text);

// The byte length of the character starting at byte index I (0-based): 2 for
// a lead byte that has a byte after it, else 1.
inline int CharLengthAt(std::string_view Text, size_t I) {
  return (IsLeadByte(Text[I]) && I + 1 < Text.size()) ? 2 : 1;
}

}  // namespace tarn
