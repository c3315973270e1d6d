// TEditorParser handlers for double-byte Shift_JIS text and half-width kana.
// Lead 82 holds full-width digits, Latin letters and hiragana; lead 83 holds
// katakana; 81 and 84-87 are symbols; 88-9F and E0-FC are kanji. A character
// is never split: a lead byte moves two bytes, except right before the NUL.
// The scanning itself is in scanners.h.
#include "editor/parser/editor_parser.h"
#include "editor/parser/handler_layout.h"
#include "editor/parser/scanners.h"

namespace tarn {

using namespace parser_scan;

void TEditorParser::DBSymbolProc() {
  FTokenKind = tkDBSymbol;
  FRun = ScanDBSymbol(FRun, FLeadBytes);
}

void TEditorParser::DBCSProc() {
  // Any byte but 82 and 83 (reached only by resuming a double-byte kind)
  // consumes nothing and leaves the token kind as it is.
  ScanDBCS(FRun, FTokenKind, FLeadBytes);
}

void TEditorParser::KanjiProc() {
  FTokenKind = tkKanji;
  FRun = ScanKanji(FRun);
}

void TEditorParser::KanaSymbolProc() {
  FTokenKind = tkKanaSymbol;
  if (In(Byte(FRun), 0xA1, 0xA5)) ++FRun;
}

void TEditorParser::KanaProc() {
  FTokenKind = tkKana;
  FRun = ScanKana(FRun);
}

void TEditorParser::DirectDBCSHandlers(TDirectProc* p) {
  using namespace parser_layout;
  // Qualified calls: the base handlers themselves, bodies and all.
#define TARN_DIRECT(Handler)            \
  [](TEditorParser& t, unsigned char) { \
    t.TEditorParser::Handler();         \
    return t.FRun;                      \
  }
  p[hDBSymbol] = TARN_DIRECT(DBSymbolProc);
  p[hDBCS] = TARN_DIRECT(DBCSProc);
  p[hKanji] = TARN_DIRECT(KanjiProc);
  p[hKanaSymbol] = TARN_DIRECT(KanaSymbolProc);
  p[hKana] = TARN_DIRECT(KanaProc);
#undef TARN_DIRECT
}

}  // namespace tarn
