// TEditorParser: construction, the method table, token dispatch and colours.
// The handlers themselves are in text_handlers.cpp and dbcs_handlers.cpp.
#include "editor/parser/editor_parser.h"

#include <array>
#include <cstring>

#include "editor/model/lead_bytes.h"
#include "editor/parser/char_classes.h"

namespace tarn {

using namespace parser_chars;

namespace {

const char* NonNull(const char* Text) {
  return Text ? Text : "";
}

std::unique_ptr<TEditorParser> NewPlain(const char* Text) {
  return std::make_unique<TEditorParser>(Text);
}
std::unique_ptr<TEditorParser> NewWithEditor(const char* Text, int32_t BracketState,
                                             TParserEditor* Editor) {
  return std::make_unique<TEditorParser>(Text, BracketState, Editor);
}
std::unique_ptr<TEditorParser> NewResumed(const char* Text, TTokenKind ResumeKind,
                                          int32_t BracketState, TParserEditor* Editor) {
  return std::make_unique<TEditorParser>(Text, ResumeKind, BracketState, Editor);
}

const TParserClassInfo kEditorParserClass{"TEditorParser", &NewPlain, &NewWithEditor, &NewResumed};

}  // namespace

TEditorParser::TEditorParser(TDeferStart, const char* Text, TTokenKind ResumeKind,
                             int32_t BracketState, int32_t TokenBracket, TParserEditor* Editor)
    : FBracketState(BracketState),
      FTextStart(NonNull(Text)),
      FTokenBracket(TokenBracket),
      FEditor(Editor),
      FRun(FTextStart),
      FPosition(FTextStart),
      FResumeKind(ResumeKind),
      FTokenStart(FTextStart) {}

// Plain mode never looks at bracket states; -2 says "not recognised".
TEditorParser::TEditorParser(const char* Text)
    : TEditorParser(TDeferStart{}, Text, 0, -2, -2, nullptr) {
  Start();
}

TEditorParser::TEditorParser(const char* Text, int32_t BracketState, TParserEditor* Editor)
    : TEditorParser(TDeferStart{}, Text, 0, BracketState, -2, Editor) {
  Start();
}

TEditorParser::TEditorParser(const char* Text, TTokenKind ResumeKind, int32_t BracketState,
                             TParserEditor* Editor)
    : TEditorParser(TDeferStart{}, Text, ResumeKind, BracketState, -2, Editor) {
  Start();
}

TParserClass TEditorParser::Class() {
  return &kEditorParserClass;
}

void TEditorParser::MakeMethodTable() {
  // Indexes 01-1A other than the tab are never a token's first byte (the
  // blanks are skipped), so they serve as the resume entries of the kinds
  // with the same numbers.
  for (auto& entry : FMethodTable) entry = &TEditorParser::SymbolProc;
  FMethodTable[0x00] = &TEditorParser::NullProc;
  FMethodTable[0x03] = &TEditorParser::NumberProc;
  FMethodTable[0x04] = &TEditorParser::NumberProc;
  for (int c = '0'; c <= '9'; ++c) FMethodTable[c] = &TEditorParser::NumberProc;
  FMethodTable[0x06] = &TEditorParser::BracketProc;
  FMethodTable[0x07] = &TEditorParser::CommentProc;
  FMethodTable[0x08] = &TEditorParser::AnkProc;
  for (int c = 'A'; c <= 'Z'; ++c) FMethodTable[c] = &TEditorParser::AnkProc;
  for (int c = 'a'; c <= 'z'; ++c) FMethodTable[c] = &TEditorParser::AnkProc;
  FMethodTable['_'] = &TEditorParser::AnkProc;
  FMethodTable[0x09] = &TEditorParser::TabProc;
  FMethodTable[0x0A] = &TEditorParser::LFProc;
  FMethodTable[0x0B] = &TEditorParser::DBSymbolProc;
  FMethodTable[0x81] = &TEditorParser::DBSymbolProc;
  for (int c = 0x84; c <= 0x87; ++c) FMethodTable[c] = &TEditorParser::DBSymbolProc;
  FMethodTable[0x0C] = &TEditorParser::DBCSProc;
  for (int c = 0x0E; c <= 0x10; ++c) FMethodTable[c] = &TEditorParser::DBCSProc;
  FMethodTable[0x82] = &TEditorParser::DBCSProc;
  FMethodTable[0x83] = &TEditorParser::DBCSProc;
  FMethodTable[0x0D] = &TEditorParser::CRProc;
  FMethodTable[0x11] = &TEditorParser::KanjiProc;
  for (int c = 0x88; c <= 0x9F; ++c) FMethodTable[c] = &TEditorParser::KanjiProc;
  for (int c = 0xE0; c <= 0xFC; ++c) FMethodTable[c] = &TEditorParser::KanjiProc;
  FMethodTable[0x12] = &TEditorParser::KanaSymbolProc;
  for (int c = 0xA1; c <= 0xA5; ++c) FMethodTable[c] = &TEditorParser::KanaSymbolProc;
  FMethodTable[0x13] = &TEditorParser::KanaProc;
  for (int c = 0xA6; c <= 0xDF; ++c) FMethodTable[c] = &TEditorParser::KanaProc;
  FMethodTable[0x14] = &TEditorParser::UrlProc;
  FMethodTable[0x15] = &TEditorParser::MailProc;
  FMethodTable[0x16] = &TEditorParser::HexProc;
  FMethodTable[0x17] = &TEditorParser::QuotationProc;
  FMethodTable[0x18] = &TEditorParser::ControlCodeProc;
  FMethodTable[0x19] = &TEditorParser::ControlHexProc;
  FMethodTable[0x1A] = &TEditorParser::ReserveRestProc;
}

TTokenKind TEditorParser::Reset(const char* Text, TParserEditor* Editor, TTokenKind ResumeKind,
                                int32_t BracketState) {
  FResumeKind = ResumeKind;
  FEditor = Editor;
  FBracketState = BracketState;
  FTokenBracket = -2;
  FTextStart = FPosition = FTokenStart = FRun = NonNull(Text);
  MakeStartFilter();
  return NextToken();
}

void TEditorParser::MakeStartFilter() {
  // The bytes that can begin a mail address: mail characters but the at sign.
  static const auto kMailStarts = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 1; c < 256; ++c)
      if (c != '@' && Is(static_cast<char>(c), kMailChar)) t[c] = sfMail;
    return t;
  }();
  if (FEditor && FEditor->Mail())
    std::memcpy(FStartFilter, kMailStarts.data(), sizeof FStartFilter);
  else
    std::memset(FStartFilter, 0, sizeof FStartFilter);
  if (!FEditor) return;
  for (int c = ccAnk; c < ccBracket; ++c) FClassColors[c] = FEditor->Colors(TColorClass(c));
  auto mark = [this](char c, uint8_t bit) { FStartFilter[static_cast<unsigned char>(c)] |= bit; };
  for (int i = 0, n = FEditor->BracketCount(); i < n; ++i) {
    std::string_view left = FEditor->LeftBracket(i);
    if (!left.empty()) mark(left[0], sfBracket);
  }
  if (FEditor->Url())
    for (char c : {'f', 'h', 'w'}) mark(c, sfUrl);
  std::string_view commenter = FEditor->Commenter();
  if (!commenter.empty()) mark(commenter[0], sfComment);
  std::string_view quote = FEditor->Quotation();
  if (!quote.empty()) mark(quote[0], sfQuote);
  if (FEditor->ControlCode()) mark('#', sfControl);
  std::string_view prefix = FEditor->HexPrefix();
  if (!prefix.empty()) {
    char c = prefix[0];
    mark(c, sfHex);
    if (c >= 'a' && c <= 'z') mark(static_cast<char>(c - 32), sfHex);
    if (c >= 'A' && c <= 'Z') mark(static_cast<char>(c + 32), sfHex);
  }
}

void TEditorParser::SkipBlanks() {
  // Tokens are mostly preceded by no blank or by one: the first step is
  // taken without a branch, the loop is left for longer runs.
  FPosition += Is(*FPosition, kBlank);
  while (Is(*FPosition, kBlank)) ++FPosition;
}

TTokenKind TEditorParser::NextToken() {
  SkipBlanks();
  FRun = FTokenStart = FPosition;
  FTokenResumed = false;
  if (Is(*FRun, kLineEnd)) {
    FTokenKind = tkEnd;
  } else if (FResumeKind != 0) {
    // A resume handler that finds nothing of its kind leaves an empty token
    // of that kind, never an end that would hide the rest of the row.
    TTokenKind kind = FResumeKind;
    FResumeKind = 0;
    FTokenKind = kind;
    FTokenResumed = true;
    CallEntry(kind);
  } else if (!FEditor) {
    CallEntry(Byte(FRun));
  } else {
    // The predicates in their order, each only where it can match.
    const uint8_t can = FStartFilter[Byte(FRun)];
    if ((can & sfBracket) && FBracketState >= -1 && IsBracket())
      BracketProc();
    else if ((can & sfMail) && IsMail())
      MailProc();
    else if ((can & sfUrl) && IsUrl())
      UrlProc();
    else if ((can & sfComment) && IsComment())
      CommentProc();
    else if ((can & sfQuote) && IsQuotation())
      QuotationProc();
    else if ((can & sfControl) && IsControlHex())
      ControlHexProc();
    else if ((can & sfControl) && IsControlCode())
      ControlCodeProc();
    else if ((can & sfHex) && IsHexPrefix())
      HexProc();
    else
      CallEntry(Byte(FRun));
  }
  FPosition = FRun;
  return FTokenKind;
}

bool TEditorParser::IsReserveWord() {
  if (!FEditor || FTokenKind == tkBracket || FTokenKind == tkComment) return false;
  if (FTokenResumed || FRun == FTokenStart) return false;
  return FEditor->IsReserveWord(TokenString());
}

const TEditorColor* TEditorParser::TokenColor() {
  if (!FEditor) return nullptr;
  if (IsReserveWord()) return FClassColors[ccReserve];
  TColorClass cls = TokenColorClass(FTokenKind);
  if (cls == ccBracket) {
    if (FTokenBracket < 0 || FTokenBracket >= FEditor->BracketCount()) return nullptr;
    return FEditor->BracketColor(FTokenBracket);
  }
  return FClassColors[cls];  // none for ccNone
}

bool TEditorParser::MatchAtRun(std::string_view Text) const {
  if (Text.empty()) return false;
  for (size_t i = 0; i < Text.size(); ++i)
    if (FRun[i] == 0 || FRun[i] != Text[i]) return false;
  return true;
}

std::string_view TEditorParser::QuoteChar() const {
  std::string_view q = FEditor ? FEditor->Quotation() : std::string_view();
  if (q.empty()) return q;
  if (q.size() >= 2 && IsLeadByte(q[0])) return q.substr(0, 2);
  return q.substr(0, 1);
}

}  // namespace tarn
