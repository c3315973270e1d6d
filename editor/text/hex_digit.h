// The value of one hexadecimal digit, in either case, as the configuration
// file's numbers and the developer's scripts write them.
#pragma once

namespace tarn {

// 0-15 for 0-9, a-f, A-F; -1 for any other character.
constexpr int HexDigitValue(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

}  // namespace tarn
