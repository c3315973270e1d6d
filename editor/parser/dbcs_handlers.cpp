// TEditorParser handlers for double-byte Shift_JIS text and half-width kana.
// Lead 82 holds full-width digits, Latin letters and hiragana; lead 83 holds
// katakana; 81 and 84-87 are symbols; 88-9F and E0-FC are kanji. A character
// is never split: a lead byte moves two bytes, except right before the NUL.
#include <array>
#include <cstdint>

#include "editor/parser/char_classes.h"
#include "editor/parser/editor_parser.h"

namespace tarn {

using namespace parser_chars;

namespace {

bool In(unsigned char c, unsigned char first, unsigned char last) {
  return c >= first && c <= last;
}

unsigned char Trail(const char* p) {
  return static_cast<unsigned char>(p[1]);
}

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
  return row < 3 ? kCharBits[row][Trail(p)] : 0;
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

constexpr std::array<uint8_t, 256> MakeKanjiLeads() {
  std::array<uint8_t, 256> t{};
  for (int c = 0x88; c <= 0x9F; ++c) t[c] = 1;
  for (int c = 0xE0; c <= 0xFC; ++c) t[c] = 1;
  return t;
}

inline constexpr std::array<uint8_t, 256> kKanjiLead = MakeKanjiLeads();

}  // namespace

void TEditorParser::DBSymbolProc() {
  FTokenKind = tkDBSymbol;
  const unsigned char lead = Byte(FRun);
  // 81 and 84-87 with any trail; 82 and 83 with a symbol's trail.
  if (lead == 0x81 || In(lead, 0x84, 0x87) || (CharBits(FRun) & dbSymbol)) AdvanceChar();
}

void TEditorParser::DBCSProc() {
  const unsigned row = Byte(FRun) - 0x82u;
  if (row > 1) {
    // Any other byte (reached only by resuming a double-byte kind)
    // consumes nothing and leaves the token kind as it is.
    return;
  }
  const unsigned char trail = Trail(FRun);
  const TDBRun run = kRuns[row][trail];
  FTokenKind = run.Kind;
  if (kCharBits[row + 1][trail] == 0) {
    // No character of Shift_JIS (a trail below 40): still one character
    // of two bytes, as everywhere else in the editor, drawn as a symbol.
    AdvanceChar();
    return;
  }
  // The rest of the run: two bytes a character, each with a non-NUL trail.
  const char* p = FRun + 2;
  while (CharBits(p) & run.Continues) p += 2;
  FRun = p;
}

void TEditorParser::KanjiProc() {
  FTokenKind = tkKanji;
  const char* p = FRun;
  while (kKanjiLead[Byte(p)]) {
    if (p[1] == 0) {
      ++p;  // a lead byte at the very end is a character of its own
      break;
    }
    p += 2;
  }
  FRun = p;
}

void TEditorParser::KanaSymbolProc() {
  FTokenKind = tkKanaSymbol;
  if (In(Byte(FRun), 0xA1, 0xA5)) ++FRun;
}

void TEditorParser::KanaProc() {
  FTokenKind = tkKana;
  const char* p = FRun;
  while (In(Byte(p), 0xA6, 0xDF)) ++p;
  FRun = p;
}

}  // namespace tarn
