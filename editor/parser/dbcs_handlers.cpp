// TEditorParser handlers for double-byte Shift_JIS text and half-width kana.
// Lead 82 holds full-width digits, Latin letters and hiragana; lead 83 holds
// katakana; 81 and 84-87 are symbols; 88-9F and E0-FC are kanji. A character
// is never split: a lead byte moves two bytes, except right before the NUL.
// The scanning itself is in scanners.h.
#include "editor/parser/editor_parser.h"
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

TEditorParser::THandlerRows TEditorParser::DBCSRows() {
  using namespace parser_dispatch;
  static const THandlerRow rows[] = {
      TARN_HANDLER_ROW(TEditorParser, DBSymbolProc, One(0x81), {0x84, 0x87}, One(tkDBSymbol)),
      TARN_HANDLER_ROW(TEditorParser, DBCSProc, {0x82, 0x83}, One(tkDBNumber),
                       {tkDBAlpha, tkKatakana}),
      TARN_HANDLER_ROW(TEditorParser, KanjiProc, {0x88, 0x9F}, {0xE0, 0xFC}, One(tkKanji)),
      TARN_HANDLER_ROW(TEditorParser, KanaSymbolProc, {0xA1, 0xA5}, One(tkKanaSymbol)),
      TARN_HANDLER_ROW(TEditorParser, KanaProc, {0xA6, 0xDF}, One(tkKana)),
  };
  return rows;
}

}  // namespace tarn
