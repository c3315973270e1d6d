/*
 * Turns stored strings into integers and booleans and back, on top of the ReadString and
 * WriteString that a derived store supplies. Both kinds of read end in ProfileInteger, which
 * decides what counts as a number.
 */
#include "app/core/ini_store.h"

#include <cstdint>

#include "editor/text/hex_digit.h"

namespace tarn {

int ProfileInteger(std::string_view Value, int Default) {
  // A bare "0x" goes to the decimal branch, where the x gives Default.
  const bool cHex = Value.size() > 2 && Value[0] == '0' && (Value[1] == 'x' || Value[1] == 'X');
  if (cHex || (!Value.empty() && Value[0] == '$')) {
    Value.remove_prefix(cHex ? 2 : 1);  // "0x1F" reads as "$1F"
    if (Value.empty() || Value.size() > 8) return Default;
    uint32_t n = 0;
    for (char c : Value) {
      const int d = HexDigitValue(c);
      if (d < 0) return Default;
      n = n * 16 + static_cast<uint32_t>(d);
    }
    return static_cast<int>(n);
  }
  bool negative = false;
  if (!Value.empty() && (Value[0] == '-' || Value[0] == '+')) {
    negative = Value[0] == '-';
    Value.remove_prefix(1);
  }
  if (Value.empty()) return Default;
  int64_t n = 0;
  for (char c : Value) {
    if (c < '0' || c > '9') return Default;
    n = n * 10 + (c - '0');
    // Checked after each digit, so n cannot overflow however long the value is. The extra 1 lets
    // 2147483648 through for the sake of -2147483648; the check after the sign refuses it when
    // positive.
    if (n > int64_t{INT32_MAX} + 1) return Default;
  }
  if (negative) n = -n;
  if (n > INT32_MAX) return Default;
  return static_cast<int>(n);
}

int TIniStore::ReadInteger(const std::string& Section, const std::string& Ident,
                           int Default) const {
  return ProfileInteger(ReadString(Section, Ident, ""), Default);
}

void TIniStore::WriteInteger(const std::string& Section, const std::string& Ident, int Value) {
  WriteString(Section, Ident, std::to_string(Value));
}

bool TIniStore::ReadBool(const std::string& Section, const std::string& Ident, bool Default) const {
  return ReadInteger(Section, Ident, Default ? 1 : 0) != 0;
}

void TIniStore::WriteBool(const std::string& Section, const std::string& Ident, bool Value) {
  WriteString(Section, Ident, Value ? "1" : "0");
}

}  // namespace tarn
