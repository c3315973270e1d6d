// TEditorParser handlers for single-byte text and for the constructs the
// view settings switch on: brackets, mail addresses, URLs, comments, quoted
// strings, prefixed numbers and control codes.
//
// The Is... predicates move Run past what they recognise only when they
// return true; the ...Proc handlers set the token kind and move Run to the
// token's end. Every predicate tests its byte before asking the editor, so
// that ordinary text costs no settings look-up it does not need.
#include "editor/model/lead_bytes.h"
#include "editor/parser/char_classes.h"
#include "editor/parser/editor_parser.h"

namespace tarn {

using namespace parser_chars;

namespace {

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
  for (int i = 0; i < count; ++i) {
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
  while (!Is(*FRun, kLineEnd)) {
    if (*FRun == right[0] && MatchAtRun(right)) {
      FRun += right.size();
      FBracketState = -1;
      return;
    }
    AdvanceChar();
  }
}

// --- mail addresses and URLs --------------------------------------------------

bool TEditorParser::IsMail() {
  if (!Is(*FRun, kMailChar) || *FRun == '@') return false;
  if (!FEditor || !FEditor->Mail()) return false;
  bool seenAt = false;
  for (const char* p = FRun + 1; Is(*p, kMailChar); ++p) {
    if (*p == '@') {
      seenAt = true;
    } else if (*p == '.' && seenAt) {
      FRun = p + 1;
      return true;
    }
  }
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
  while (!Is(*FRun, kLineEnd)) {
    if (MatchAtRun(quote)) {
      FRun += quote.size();
      if (!MatchAtRun(quote)) return;  // the closing quote
      FRun += quote.size();            // a doubled quote belongs to the string
    } else {
      AdvanceChar();
    }
  }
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
  TParserProc entry = FMethodTable[Byte(FRun)];
  if (entry != &TEditorParser::ReserveRestProc) (this->*entry)();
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
  auto digits = [this] {
    while (Is(*FRun, kDigit)) ++FRun;
  };
  // An exponent: a sign and any digits, or digits, or nothing.
  auto exponent = [this, &digits] {
    if (*FRun == '+' || *FRun == '-') ++FRun;
    digits();
  };
  FTokenKind = tkInt;
  digits();
  if (*FRun == '.') {
    FTokenKind = tkFloat;
    ++FRun;
    if (Is(*FRun, kDigit)) {
      digits();
      if (*FRun == 'E' || *FRun == 'e') {
        ++FRun;
        exponent();
      }
    } else if (*FRun == 'E' || *FRun == 'e') {
      ++FRun;
      exponent();
    } else {
      --FRun;  // the full stop is not part of the number
    }
  } else if (*FRun == 'E' || *FRun == 'e') {
    FTokenKind = tkFloat;
    ++FRun;
    exponent();
  }
}

void TEditorParser::AnkProc() {
  FTokenKind = tkAnk;
  while (Is(*FRun, kWordChar)) ++FRun;
}

void TEditorParser::SymbolProc() {
  // One byte; a whole character should a resumed kind land on a lead byte.
  FTokenKind = tkSymbol;
  if (!Is(*FRun, kLineEnd)) AdvanceChar();
}

}  // namespace tarn
