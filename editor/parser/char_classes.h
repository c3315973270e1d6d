// Byte classes the tokenizers test one byte at a time, as 256-entry tables so
// that each test is one load.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace tarn::parser_chars {

enum : uint16_t {
  kBlank = 1 << 0,        // 01-08, 0A-20: skipped between tokens (not tab, not NUL)
  kDigit = 1 << 1,        // 0-9
  kHexDigit = 1 << 2,     // 0-9 A-F a-f
  kWordChar = 1 << 3,     // letters, digits, "_"
  kMailChar = 1 << 4,     // letters, digits, "@" and ! $ % & * , - . / ; = ? ^ _ ~
  kUrlChar = 1 << 5,      // letters, digits and # % & + - . / : = ? _ ~
  kLineEnd = 1 << 6,      // NUL, CR, LF: where a row's text ends
  kHtmlWordChar = 1 << 7  // letters, digits and ! - / = _ (words inside HTML)
};

constexpr std::array<uint16_t, 256> MakeClasses() {
  std::array<uint16_t, 256> t{};
  auto add = [&t](std::string_view bytes, uint16_t bit) {
    for (char c : bytes) t[static_cast<unsigned char>(c)] |= bit;
  };
  for (int c = 0x01; c <= 0x20; ++c)
    if (c != 0x09) t[c] |= kBlank;
  for (int c = '0'; c <= '9'; ++c) t[c] |= kDigit | kHexDigit;
  for (int c = 'A'; c <= 'F'; ++c) t[c] |= kHexDigit;
  for (int c = 'a'; c <= 'f'; ++c) t[c] |= kHexDigit;
  for (int c = 0; c < 256; ++c) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    bool digit = c >= '0' && c <= '9';
    if (letter || digit) t[c] |= kWordChar | kMailChar | kUrlChar | kHtmlWordChar;
  }
  add("_", kWordChar);
  add("@!$%&*,-./;=?^_~", kMailChar);
  add("#%&+-./:=?_~", kUrlChar);
  add("!-/=_", kHtmlWordChar);
  t[0] |= kLineEnd;
  t['\r'] |= kLineEnd;
  t['\n'] |= kLineEnd;
  return t;
}

inline constexpr std::array<uint16_t, 256> kClasses = MakeClasses();

inline bool Is(char c, uint16_t ClassBits) {
  return (kClasses[static_cast<unsigned char>(c)] & ClassBits) != 0;
}

inline unsigned char Byte(const char* p) {
  return static_cast<unsigned char>(*p);
}

}  // namespace tarn::parser_chars
