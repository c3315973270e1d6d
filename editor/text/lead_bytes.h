// The set of double-byte lead bytes of the ANSI code page. Portable code and
// tests use code page 932's (81-9F, E0-FC); the Windows build replaces it at
// start-up with what the platform reports for the running code page.
#pragma once

#include <array>
#include <cstdint>

#include "platform/portable/string_list.h"

namespace tarn {

class TLeadBytes {
 public:
  static bool IsLead(unsigned char c) { return Table()[c]; }

  // Replaces the set: one (first, last) range per entry, as the platform's
  // code-page information gives them.
  template <typename Ranges>
  static void Set(const Ranges& ranges) {
    auto& t = Table();
    t.fill(false);
    for (const auto& [first, last] : ranges)
      for (int c = first; c <= last; ++c) t[static_cast<unsigned char>(c)] = true;
    // The string lists' case-insensitive comparison follows the same set.
    SetStringListLeadByteTest(&IsLead);
  }

  // Back to code page 932's set.
  static void SetCodePage932() {
    Table() = Cp932();
    SetStringListLeadByteTest(&IsLead);
  }

  static std::array<bool, 256>& Table() {
    static std::array<bool, 256> table = Cp932();
    return table;
  }

 private:
  static std::array<bool, 256> Cp932() {
    std::array<bool, 256> t{};
    for (int c = 0x81; c <= 0x9F; ++c) t[c] = true;
    for (int c = 0xE0; c <= 0xFC; ++c) t[c] = true;
    return t;
  }
};

// True when c starts a double-byte character.
inline bool IsLeadByte(unsigned char c) {
  return TLeadBytes::IsLead(c);
}
inline bool IsLeadByte(char c) {
  return TLeadBytes::IsLead(static_cast<unsigned char>(c));
}

}  // namespace tarn
