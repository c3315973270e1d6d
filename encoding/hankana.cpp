// Half-width katakana to full-width JIS, one character at a time.
#include <string>

#include "encoding/hankana_table.h"
#include "encoding/jconvert.h"
#include "platform/portable/exceptions.h"

namespace tarn {

// Throws with pos unchanged; otherwise moves it past one byte, or two when a sound mark joins: B6
// DE gives 25 2C.
TBytePair HankanaToJis(std::string_view s, size_t& pos) {
  if (pos >= s.size()) {
    throw EConvertError("HankanaToJis: position " + std::to_string(pos) + " is outside a text of " +
                        std::to_string(s.size()) + " bytes");
  }
  const auto* bytes = reinterpret_cast<const unsigned char*>(s.data());
  // HankanaAt subtracts A1 unchecked, so a lower byte would wrap to an index far outside its
  // tables.
  if (!encoding_detail::IsHankana(bytes[pos])) {
    throw EConvertError("HankanaToJis: the byte at position " + std::to_string(pos) +
                        " is not a half-width katakana");
  }
  return encoding_detail::HankanaAt(bytes, s.size(), pos);
}

}  // namespace tarn
