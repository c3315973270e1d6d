// TEditorParser handlers for double-byte Shift_JIS text and half-width kana.
// Lead 82 holds full-width digits, Latin letters and hiragana; lead 83 holds
// katakana; 81 and 84-87 are symbols; 88-9F and E0-FC are kanji. A character
// is never split: a lead byte moves two bytes, except right before the NUL.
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

// Trail bytes after 82 that are symbols rather than digits, letters or kana.
bool IsSymbolTrail82(unsigned char t) {
  return In(t, 0x40, 0x4E) || In(t, 0x59, 0x5F) || In(t, 0x7A, 0x80) || In(t, 0x9B, 0x9E) ||
         In(t, 0xF2, 0xFF);
}

bool IsDBDigit(const char* p) {
  return Byte(p) == 0x82 && In(Trail(p), 0x4F, 0x58);
}
bool IsDBAlpha(const char* p) {
  return Byte(p) == 0x82 && (In(Trail(p), 0x60, 0x79) || In(Trail(p), 0x81, 0x9A));
}
bool IsHiragana(const char* p) {
  return Byte(p) == 0x82 && In(Trail(p), 0x9F, 0xF1);
}
bool IsKatakana(const char* p) {
  return Byte(p) == 0x83 && In(Trail(p), 0x40, 0x96);
}

// Full-width comma and full stop, which continue a full-width number.
bool IsDBNumberPunct(const char* p) {
  return Byte(p) == 0x81 && In(Trail(p), 0x43, 0x44);
}
// The prolonged-sound mark and the minus sign, which continue kana.
bool IsKanaExtra(const char* p) {
  return Byte(p) == 0x81 && (Trail(p) == 0x5B || Trail(p) == 0x7C);
}

// A run of one class: its first character is known to match, the rest (two
// bytes each, all with non-NUL trails) is tested before each step.
template <typename Continues>
const char* SkipRun(const char* p, Continues continues) {
  p += 2;
  while (continues(p)) p += 2;
  return p;
}

}  // namespace

void TEditorParser::DBSymbolProc() {
  FTokenKind = tkDBSymbol;
  unsigned char lead = Byte(FRun);
  if (lead == 0) return;
  unsigned char trail = Trail(FRun);
  if (lead == 0x81 || In(lead, 0x84, 0x87) || (lead == 0x83 && In(trail, 0x97, 0xF0)) ||
      (lead == 0x82 && IsSymbolTrail82(trail)))
    AdvanceChar();
}

void TEditorParser::DBCSProc() {
  auto run = [this](TTokenKind kind, auto continues) {
    FTokenKind = kind;
    FRun = SkipRun(FRun, continues);
  };
  unsigned char lead = Byte(FRun);
  if (lead == 0) return;
  unsigned char trail = Trail(FRun);
  if (lead == 0x82) {
    if (In(trail, 0x4F, 0x58)) {
      run(tkDBNumber, [](const char* p) { return IsDBDigit(p) || IsDBNumberPunct(p); });
    } else if (In(trail, 0x60, 0x79) || In(trail, 0x81, 0x9A)) {
      run(tkDBAlpha, [](const char* p) { return IsDBAlpha(p); });
    } else if (In(trail, 0x9F, 0xF1)) {
      run(tkHiragana, [](const char* p) { return IsHiragana(p) || IsKanaExtra(p); });
    } else if (IsSymbolTrail82(trail)) {
      FTokenKind = tkDBSymbol;
      FRun += 2;
    } else {
      // No character of Shift_JIS (a trail below 40): still one character
      // of two bytes, as everywhere else in the editor, drawn as a symbol.
      FTokenKind = tkDBSymbol;
      AdvanceChar();
    }
  } else if (lead == 0x83) {
    if (In(trail, 0x40, 0x96)) {
      run(tkKatakana, [](const char* p) { return IsKatakana(p) || IsKanaExtra(p); });
    } else if (In(trail, 0x97, 0xF0)) {
      FTokenKind = tkDBSymbol;
      FRun += 2;
    } else {
      FTokenKind = tkDBSymbol;
      AdvanceChar();
    }
  }
  // Any other byte (reached only by resuming a double-byte kind) consumes
  // nothing and leaves the token kind as it is.
}

void TEditorParser::KanjiProc() {
  FTokenKind = tkKanji;
  while (In(Byte(FRun), 0x88, 0x9F) || In(Byte(FRun), 0xE0, 0xFC)) {
    if (FRun[1] == 0) {
      ++FRun;  // a lead byte at the very end is a character of its own
      break;
    }
    FRun += 2;
  }
}

void TEditorParser::KanaSymbolProc() {
  FTokenKind = tkKanaSymbol;
  if (In(Byte(FRun), 0xA1, 0xA5)) ++FRun;
}

void TEditorParser::KanaProc() {
  FTokenKind = tkKana;
  while (In(Byte(FRun), 0xA6, 0xDF)) ++FRun;
}

}  // namespace tarn
