// The configuration file as the program sees it: values under keys in
// sections, each read with a default. The rules are those of Windows'
// private-profile functions, which the Windows store calls directly:
//   - section and key names compare without regard to ASCII letter case;
//   - a value reads back without the blanks around it and without one pair
//     of enclosing quotes (" or '), cut to kMaxValueLength bytes, or one
//     byte less where the cut would split a double-byte character;
//   - a missing section or key reads as the default;
//   - values are bytes in the system code page (Shift_JIS), never converted.
// Integers and booleans are strings in the file; their reading rules are
// the class library's (ProfileInteger).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/portable/exceptions.h"

namespace tarn {

// A value that could not be written ("<file> に書き込めません").
class EIniFileException : public Exception {
 public:
  using Exception::Exception;
};

class TIniStore {
 public:
  // The longest value a read returns; a longer one is cut there.
  static constexpr std::size_t kMaxValueLength = 1023;

  virtual ~TIniStore() = default;

  virtual std::string ReadString(const std::string& Section, const std::string& Ident,
                                 const std::string& Default) const = 0;
  // Creates the section and the key as needed; throws EIniFileException
  // when the value cannot be stored.
  virtual void WriteString(const std::string& Section, const std::string& Ident,
                           const std::string& Value) = 0;
  // Removes the section with all its keys; nothing when it is missing.
  virtual void EraseSection(const std::string& Section) = 0;

  // The value as an integer (ProfileInteger); Default when missing or not a number.
  int ReadInteger(const std::string& Section, const std::string& Ident, int Default) const;
  // Written in decimal.
  void WriteInteger(const std::string& Section, const std::string& Ident, int Value);
  // Read as an integer: any number but 0 is true; Default when missing or not a number.
  bool ReadBool(const std::string& Section, const std::string& Ident, bool Default) const;
  // Written as "1" or "0".
  void WriteBool(const std::string& Section, const std::string& Ident, bool Value);
};

// The number a value stands for: decimal with an optional sign, or
// hexadecimal after a leading "$", or after "0x" / "0X" when the value is
// longer than two characters. Hexadecimal takes up to 32 bits (so $FFFFFFFF
// is -1); a decimal number outside the 32-bit range, an empty value or any
// other character gives Default.
int ProfileInteger(std::string_view Value, int Default);

}  // namespace tarn
