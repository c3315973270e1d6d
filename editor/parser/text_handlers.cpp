// TEditorParser handlers for single-byte text and for the constructs the
// view settings switch on: brackets, mail addresses, URLs, comments, quoted
// strings, prefixed numbers and control codes.
//
// The Is... predicates move Run past what they recognise only when they
// return true; the ...Proc handlers set the token kind and move Run to the
// token's end. Every predicate tests its byte before asking the editor, so
// that ordinary text costs no settings look-up it does not need.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "editor/parser/char_classes.h"
#include "editor/parser/editor_parser.h"
#include "editor/parser/scanners.h"
#include "editor/text/lead_bytes.h"

namespace tarn {

using namespace parser_chars;

namespace {

// Mail characters as IsMail reads them: the at sign, the full stop, the
// others, and bytes that are none.
enum : uint8_t { mcNone, mcPlain, mcAt, mcStop };

constexpr std::array<uint8_t, 256> MakeMailClasses() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c)
    if (kClasses[c] & kMailChar) t[c] = mcPlain;
  t['@'] = mcAt;
  t['.'] = mcStop;
  return t;
}

constexpr std::array<uint8_t, 256> kMailClass = MakeMailClasses();

// Bytes equal ignoring the case of ASCII letters.
bool SameIgnoringAsciiCase(char a, char b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  return lower(a) == lower(b);
}

}  // namespace

// --- brackets ---------------------------------------------------------------

bool TEditorParser::IsBracket() {
  if (!FEditor) return false;
  int count = FEditor->BracketCount();
  // The first bytes were read with the settings of this text; only an item
  // whose first byte matches is asked for its whole left text.
  const int known = std::min(FFilterKey.Brackets, static_cast<int>(kKnownBrackets));
  for (int i = 0; i < count; ++i) {
    if (i < known && FFilterKey.BracketFirsts[i] != *FRun) continue;
    std::string_view left = FEditor->LeftBracket(i);
    if (!left.empty() && left[0] == *FRun && MatchAtRun(left)) {
      FBracketState = i;
      FRun += left.size();
      return true;
    }
  }
  return false;
}

void TEditorParser::BracketProc() {
  std::string_view right;
  if (FEditor && FBracketState >= 0 && FBracketState < FEditor->BracketCount())
    right = FEditor->RightBracket(FBracketState);
  if (right.empty()) {
    // No region can be coloured: an empty end token.
    FTokenKind = tkEnd;
    FRun = FTokenStart;
    return;
  }
  FTokenKind = tkBracket;
  FTokenBracket = FBracketState;
  // The region ends at the closing text or the row's end, each where a
  // character starts. Candidates are found without walking the characters;
  // whether one starts a character follows from the lead bytes before it.
  const char stops[] = {'\r', '\n', right[0], '\0'};  // the NUL ends the scan anyway
  const char* p = FRun;                               // where a character starts
  for (;;) {
    const char* q = p + std::strcspn(p, stops);
    if (*q == 0) {
      FRun = q;  // a lead byte before the NUL is a character of its own
      return;
    }
    // The lead bytes right before q pair up from the first of them on.
    const char* b = q;
    while (b > p && FLeadBytes[static_cast<unsigned char>(b[-1])]) --b;
    if ((q - b) & 1) {
      p = q + 1;  // q is the second byte of a character
      continue;
    }
    if (Is(*q, kLineEnd)) {
      FRun = q;  // the region stays open
      return;
    }
    if (MatchAt(q, right)) {
      FRun = q + right.size();
      FBracketState = -1;
      return;
    }
    p = CharEnd(q);
  }
}

// --- mail addresses and URLs --------------------------------------------------

bool TEditorParser::IsMail() {
  if (!Is(*FRun, kMailChar) || *FRun == '@') return false;
  if (!FEditor || !FMailOn) return false;
  // An address needs an at sign reached from the next byte through mail
  // characters, then a full stop. A scan that finds none also rules out
  // the starts after this one up to where it stopped (such as the digits
  // after the full stop of a number).
  if (MailRuledOut()) return false;
  bool seenAt = false;
  const char* p = FRun + 1;
  for (;; ++p) {
    uint8_t c;
    while ((c = kMailClass[Byte(p)]) == mcPlain) ++p;
    if (c == mcAt) {
      seenAt = true;
    } else if (c == mcStop) {
      if (seenAt) {
        FRun = p + 1;
        return true;
      }
    } else {
      break;  // no mail character
    }
  }
  FMailFrom = FRun;
  FMailHorizon = p;
  return false;
}

void TEditorParser::MailProc() {
  FTokenKind = tkMail;
  while (Is(*FRun, kMailChar)) ++FRun;
}

bool TEditorParser::IsUrl() {
  char c = *FRun;
  if (c != 'f' && c != 'h' && c != 'w') return false;
  if (!FEditor || !FEditor->Url()) return false;
  static constexpr std::string_view kPrefixes[] = {"ftp:", "http:", "https:", "www."};
  for (std::string_view prefix : kPrefixes) {
    if (MatchAtRun(prefix)) {
      FRun += prefix.size();
      return true;
    }
  }
  return false;
}

void TEditorParser::UrlProc() {
  FTokenKind = tkUrl;
  while (Is(*FRun, kUrlChar)) ++FRun;
}

// --- comments and quoted strings --------------------------------------------------

bool TEditorParser::IsComment() {
  if (!FEditor) return false;
  std::string_view commenter = FEditor->Commenter();
  return !commenter.empty() && commenter[0] == *FRun && MatchAtRun(commenter);
}

void TEditorParser::CommentProc() {
  FTokenKind = tkComment;
  while (!Is(*FRun, kLineEnd)) ++FRun;
}

bool TEditorParser::IsQuotation() {
  std::string_view quote = QuoteChar();
  if (quote.empty() || !MatchAtRun(quote)) return false;
  FRun += quote.size();
  return true;
}

void TEditorParser::QuotationProc() {
  std::string_view quote = QuoteChar();
  if (quote.empty()) {
    FTokenKind = tkEnd;
    return;
  }
  FTokenKind = tkString;
  const char first = quote[0];
  const char* p = FRun;
  for (;;) {
    const char c = *p;
    if (Is(c, kLineEnd)) break;
    if (c == first && MatchAt(p, quote)) {
      p += quote.size();
      if (!MatchAt(p, quote)) break;  // the closing quote
      p += quote.size();              // a doubled quote belongs to the string
    } else {
      p += 1 + (FLeadBytes[static_cast<unsigned char>(c)] & (p[1] != 0));
    }
  }
  FRun = p;
}

// --- prefixed numbers and control codes --------------------------------------------

bool TEditorParser::IsHexPrefix() {
  if (!FEditor) return false;
  std::string_view prefix = FEditor->HexPrefix();
  if (prefix.empty()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (FRun[i] == 0 || !SameIgnoringAsciiCase(FRun[i], prefix[i])) return false;
  FRun += prefix.size();
  return true;
}

void TEditorParser::HexProc() {
  if (!FEditor || FEditor->HexPrefix().empty()) {
    FTokenKind = tkEnd;
    return;
  }
  FTokenKind = tkHex;
  while (Is(*FRun, kHexDigit)) ++FRun;
}

bool TEditorParser::IsControlHex() {
  if (FRun[0] != '#' || FRun[1] != '$') return false;
  if (!FEditor || !FEditor->ControlCode()) return false;
  FRun += 2;
  return true;
}

void TEditorParser::ControlHexProc() {
  FTokenKind = tkControlHex;
  while (Is(*FRun, kHexDigit)) ++FRun;
}

bool TEditorParser::IsControlCode() {
  if (*FRun != '#') return false;
  if (!FEditor || !FEditor->ControlCode()) return false;
  ++FRun;
  return true;
}

void TEditorParser::ControlCodeProc() {
  FTokenKind = tkControlCode;
  while (Is(*FRun, kDigit)) ++FRun;
}

// --- words, numbers, single bytes ---------------------------------------------

void TEditorParser::ReserveRestProc() {
  // The rest of the word is whatever its first byte makes it; only the
  // kind changes, so that it takes the reserved-word colour.
  const unsigned char b = Byte(FRun);
  if (FExact) {
    if ((*FDispatch)[b] != BaseDirectTable()[tkReserveRest]) Dispatch(b);
  } else {
    TParserProc entry = FMethodTable[b];
    if (entry != &TEditorParser::ReserveRestProc) (this->*entry)();
  }
  FTokenKind = tkReserveRest;
}

void TEditorParser::NullProc() {
  FTokenKind = tkEnd;
}

void TEditorParser::TabProc() {
  FTokenKind = tkTab;
  if (*FRun == '\t') ++FRun;
}

void TEditorParser::LFProc() {
  FTokenKind = tkEnd;
  if (*FRun == '\n') ++FRun;
}

void TEditorParser::CRProc() {
  FTokenKind = tkEnd;
  if (*FRun == '\r') ++FRun;
  if (*FRun == '\n') ++FRun;
}

void TEditorParser::NumberProc() {
  FRun = parser_scan::ScanNumber(FRun, FTokenKind);
}

void TEditorParser::AnkProc() {
  FTokenKind = tkAnk;
  FRun = parser_scan::ScanWord(FRun);
}

void TEditorParser::SymbolProc() {
  // One byte; a whole character should a resumed kind land on a lead byte.
  FTokenKind = tkSymbol;
  if (!Is(*FRun, kLineEnd)) AdvanceChar();
}

TEditorParser::THandlerRows TEditorParser::TextRows() {
  using namespace parser_dispatch;
  // Each kind's number resumes the handler that makes tokens of that kind.
  static const THandlerRow rows[] = {
      TARN_HANDLER_ROW(TEditorParser, SymbolProc, {0x00, 0xFF}),  // any byte not below
      TARN_HANDLER_ROW(TEditorParser, NullProc, One('\0')),
      TARN_HANDLER_ROW(TEditorParser, NumberProc, {'0', '9'}, {tkInt, tkFloat}),
      TARN_HANDLER_ROW(TEditorParser, BracketProc, One(tkBracket)),
      TARN_HANDLER_ROW(TEditorParser, CommentProc, One(tkComment)),
      TARN_HANDLER_ROW(TEditorParser, AnkProc, kWordStarts | TByteSet{One(tkAnk)}),
      TARN_HANDLER_ROW(TEditorParser, TabProc, One('\t')),
      TARN_HANDLER_ROW(TEditorParser, LFProc, One('\n')),
      TARN_HANDLER_ROW(TEditorParser, CRProc, One('\r')),
      TARN_HANDLER_ROW(TEditorParser, UrlProc, One(tkUrl)),
      TARN_HANDLER_ROW(TEditorParser, MailProc, One(tkMail)),
      TARN_HANDLER_ROW(TEditorParser, HexProc, One(tkHex)),
      TARN_HANDLER_ROW(TEditorParser, QuotationProc, One(tkString)),
      TARN_HANDLER_ROW(TEditorParser, ControlCodeProc, One(tkControlCode)),
      TARN_HANDLER_ROW(TEditorParser, ControlHexProc, One(tkControlHex)),
      TARN_HANDLER_ROW(TEditorParser, ReserveRestProc, One(tkReserveRest)),
  };
  return rows;
}

}  // namespace tarn
