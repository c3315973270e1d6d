// How far the simple tokens run: one function per handler body, over plain
// pointers. The virtual handlers call them, and so does NextToken's inline
// path for the classes whose handlers it knows, so both scan alike. Each
// stops at the terminating NUL; a lead byte right before it is a character
// of its own.
#pragma once

#include <array>
#include <cstdint>

#include "editor/parser/char_classes.h"
#include "editor/parser/token_kind.h"

namespace tarn::parser_scan {

using parser_chars::Byte;
using parser_chars::Is;
using parser_chars::kBlank;
using parser_chars::kDigit;
using parser_chars::kLineEnd;
using parser_chars::kWordChar;

inline bool In(unsigned char c, unsigned char first, unsigned char last) {
  return c >= first && c <= last;
}

// The end of the character at p by the lead-byte set Leads (p itself at
// the NUL).
inline const char* CharEnd(const char* p, const bool* Leads) {
  const unsigned char c = Byte(p);
  if (c == 0) return p;
  return p + 1 + (Leads[c] & (p[1] != 0));
}

inline const char* SkipBlanks(const char* p) {
  while (Is(*p, kBlank)) ++p;
  return p;
}

inline const char* ScanWord(const char* p) {
  while (Is(*p, kWordChar)) ++p;
  return p;
}

// Decimal digits, then a fraction and/or an exponent (Kind becomes tkFloat);
// a full stop followed by neither is left out of the number.
inline const char* ScanNumber(const char* p, TTokenKind& Kind) {
  auto digits = [&p] {
    while (Is(*p, kDigit)) ++p;
  };
  // An exponent: a sign and any digits, or digits, or nothing.
  auto exponent = [&p, &digits] {
    if (*p == '+' || *p == '-') ++p;
    digits();
  };
  Kind = tkInt;
  digits();
  if (*p == '.') {
    Kind = tkFloat;
    ++p;
    if (Is(*p, kDigit)) {
      digits();
      if (*p == 'E' || *p == 'e') {
        ++p;
        exponent();
      }
    } else if (*p == 'E' || *p == 'e') {
      ++p;
      exponent();
    } else {
      --p;  // the full stop is not part of the number
    }
  } else if (*p == 'E' || *p == 'e') {
    Kind = tkFloat;
    ++p;
    exponent();
  }
  return p;
}

// --- double-byte text ----------------------------------------------------------

// What a double-byte character with lead 81, 82 or 83 is, as bits, by lead
// and trail byte.
enum : uint8_t {
  dbDigit = 1,        // 82 4F-58: full-width 0-9
  dbNumberPunct = 2,  // 81 43-44: full-width comma and full stop
  dbAlpha = 4,        // 82 60-79, 81-9A: full-width A-Z, a-z
  dbHiragana = 8,     // 82 9F-F1
  dbKatakana = 16,    // 83 40-96
  dbKanaExtra = 32,   // 81 5B, 81 7C: prolonged-sound mark, minus sign
  dbSymbol = 64,      // 82 and 83 trails that are single symbols
};

using TTrailTable = std::array<uint8_t, 256>;

constexpr std::array<TTrailTable, 3> MakeCharBits() {
  std::array<TTrailTable, 3> t{};
  auto set = [&t](int Lead, int First, int Last, uint8_t Bit) {
    for (int c = First; c <= Last; ++c) t[Lead - 0x81][c] |= Bit;
  };
  set(0x81, 0x43, 0x44, dbNumberPunct);
  set(0x81, 0x5B, 0x5B, dbKanaExtra);
  set(0x81, 0x7C, 0x7C, dbKanaExtra);
  set(0x82, 0x4F, 0x58, dbDigit);
  set(0x82, 0x60, 0x79, dbAlpha);
  set(0x82, 0x81, 0x9A, dbAlpha);
  set(0x82, 0x9F, 0xF1, dbHiragana);
  set(0x82, 0x40, 0x4E, dbSymbol);
  set(0x82, 0x59, 0x5F, dbSymbol);
  set(0x82, 0x7A, 0x80, dbSymbol);
  set(0x82, 0x9B, 0x9E, dbSymbol);
  set(0x82, 0xF2, 0xFF, dbSymbol);
  set(0x83, 0x40, 0x96, dbKatakana);
  set(0x83, 0x97, 0xF0, dbSymbol);
  return t;
}

inline constexpr std::array<TTrailTable, 3> kCharBits = MakeCharBits();

// The bits of the character at p (0 for any other lead byte, and for a
// lead byte right before the NUL, whose trail is 0).
inline uint8_t CharBits(const char* p) {
  const unsigned row = Byte(p) - 0x81u;
  return row < 3 ? kCharBits[row][Byte(p + 1)] : 0;
}

// How a token of lead 82 or 83 goes on, by its first character: its kind
// and the bits of the characters that continue it (0: one character).
struct TDBRun {
  TTokenKind Kind;
  uint8_t Continues;
};

constexpr TDBRun RunOf(uint8_t Bits) {
  if (Bits & dbDigit) return {tkDBNumber, dbDigit | dbNumberPunct};
  if (Bits & dbAlpha) return {tkDBAlpha, dbAlpha};
  if (Bits & dbHiragana) return {tkHiragana, dbHiragana | dbKanaExtra};
  if (Bits & dbKatakana) return {tkKatakana, dbKatakana | dbKanaExtra};
  return {tkDBSymbol, 0};
}

constexpr std::array<std::array<TDBRun, 256>, 2> MakeRuns() {
  std::array<std::array<TDBRun, 256>, 2> t{};
  for (int row = 0; row < 2; ++row)
    for (int c = 0; c < 256; ++c) t[row][c] = RunOf(kCharBits[row + 1][c]);
  return t;
}

inline constexpr std::array<std::array<TDBRun, 256>, 2> kRuns = MakeRuns();

// A token of lead 82 (full-width digits, letters, hiragana, symbols) or 83
// (katakana, symbols); false, with nothing consumed and Kind untouched, at
// any other byte. A trail byte no character has still makes one character
// (of two bytes, as everywhere in the editor), drawn as a symbol.
inline bool ScanDBCS(const char*& p, TTokenKind& Kind, const bool* Leads) {
  const unsigned row = Byte(p) - 0x82u;
  if (row > 1) return false;
  const unsigned char trail = Byte(p + 1);
  const TDBRun run = kRuns[row][trail];
  Kind = run.Kind;
  if (kCharBits[row + 1][trail] == 0) {
    p = CharEnd(p, Leads);
    return true;
  }
  // The rest of the run: two bytes a character, each with a non-NUL trail.
  p += 2;
  while (CharBits(p) & run.Continues) p += 2;
  return true;
}

// One double-byte symbol: lead 81 or 84-87 with any trail, 82 and 83 with a
// symbol's trail; nothing at any other byte.
inline const char* ScanDBSymbol(const char* p, const bool* Leads) {
  const unsigned char lead = Byte(p);
  if (lead == 0x81 || In(lead, 0x84, 0x87) || (CharBits(p) & dbSymbol)) return CharEnd(p, Leads);
  return p;
}

constexpr std::array<uint8_t, 256> MakeKanjiLeads() {
  std::array<uint8_t, 256> t{};
  for (int c = 0x88; c <= 0x9F; ++c) t[c] = 1;
  for (int c = 0xE0; c <= 0xFC; ++c) t[c] = 1;
  return t;
}

inline constexpr std::array<uint8_t, 256> kKanjiLead = MakeKanjiLeads();

inline const char* ScanKanji(const char* p) {
  while (kKanjiLead[Byte(p)]) {
    if (p[1] == 0) return p + 1;  // a lead byte at the very end is a character of its own
    p += 2;
  }
  return p;
}

inline const char* ScanKana(const char* p) {
  while (In(Byte(p), 0xA6, 0xDF)) ++p;
  return p;
}

}  // namespace tarn::parser_scan
