// TEditorParser: construction, the method table, token dispatch and colours.
// The handlers themselves are in text_handlers.cpp and dbcs_handlers.cpp.
#include "editor/parser/editor_parser.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <typeinfo>

#include "editor/parser/char_classes.h"
#include "editor/parser/scanners.h"
#include "editor/text/lead_bytes.h"

namespace tarn {

using namespace parser_chars;

namespace {

const char* NonNull(const char* Text) {
  return Text ? Text : "";
}

const TParserClassInfo kEditorParserClass = MakeParserClass<TEditorParser>("TEditorParser", false);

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
      FTokenStart(FTextStart) {
  ForgetMailScans();
}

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

void TEditorParser::ApplyRows(THandlerRows Rows, TParserProc* Methods, TDirectTable* Direct) {
  for (const THandlerRow& row : Rows) {
    for (int b = 0; b < 256; ++b) {
      if (!row.Bytes.Has(b)) continue;
      if (Methods) Methods[b] = row.Proc;
      if (Direct) (*Direct)[b] = row.Direct;
    }
  }
}

void TEditorParser::MakeMethodTable() {
  // The rows are the same for every object: applied once, copied after
  // (a tokenizer is made for each change of the text).
  using TMethods = std::array<TParserProc, 256>;
  static const TMethods methods = [] {
    TMethods m{};
    ApplyRows(TextRows(), m.data(), nullptr);
    ApplyRows(DBCSRows(), m.data(), nullptr);
    return m;
  }();
  std::copy(methods.begin(), methods.end(), FMethodTable);
}

const TEditorParser::TDirectTable& TEditorParser::BaseDirectTable() {
  // Exactly the base handlers, with no virtual dispatch.
  static const TDirectTable table = [] {
    TDirectTable d{};
    ApplyRows(TextRows(), nullptr, &d);
    ApplyRows(DBCSRows(), nullptr, &d);
    return d;
  }();
  return table;
}

const TEditorParser::TDirectTable* TEditorParser::DirectTable() const {
  return typeid(*this) == typeid(TEditorParser) ? &BaseDirectTable() : nullptr;
}

void TEditorParser::BindDirectTable() {
  // Every entry through the method table, so that whatever a descendant
  // overrides or rebinds takes effect.
  static const TDirectTable generic = [] {
    TDirectTable d{};
    for (auto& entry : d)
      entry = [](TEditorParser& t, unsigned char i) {
        t.CallEntry(i);
        return t.FRun;
      };
    return d;
  }();
  const TDirectTable* direct = DirectTable();
  FExact = direct != nullptr;
  FDispatch = direct ? direct : &generic;
}

TTokenKind TEditorParser::Reset(const char* Text, TParserEditor* Editor, TTokenKind ResumeKind,
                                int32_t BracketState) {
  FResumeKind = ResumeKind;
  FEditor = Editor;
  FBracketState = BracketState;
  FTokenBracket = -2;
  FTextStart = FPosition = FTokenStart = FRun = NonNull(Text);
  ForgetMailScans();
  // What the settings said for the last text is made again from them.
  FMailOn = false;
  FReserveStarts = nullptr;
  FColorsRead = FQuickColors = false;
  MakeStartFilter();
  return NextToken();
}

void TEditorParser::MakeStartFilter() {
  // The bytes that end the text, with and without the bytes that can begin
  // a mail address (mail characters but the at sign).
  static const auto kEnds = [] {
    std::array<uint8_t, 256> t{};
    t[0] = t['\r'] = t['\n'] = sfEnd;
    return t;
  }();
  static const auto kEndsAndMail = [] {
    std::array<uint8_t, 256> t = kEnds;
    for (int c = 1; c < 256; ++c)
      if (c != '@' && Is(static_cast<char>(c), kMailChar)) t[c] |= sfMail;
    return t;
  }();
  auto first = [](std::string_view s) { return s.empty() ? '\0' : s[0]; };
  TFilterKey key;
  std::memset(&key, 0, sizeof key);
  FReserveStarts = nullptr;
  if (FEditor) {
    key.Editor = true;
    key.Mail = FEditor->Mail();
    key.Url = FEditor->Url();
    key.ControlCode = FEditor->ControlCode();
    key.Commenter = first(FEditor->Commenter());
    key.Quote = first(FEditor->Quotation());
    key.HexPrefix = first(FEditor->HexPrefix());
    key.Brackets = FEditor->BracketCount();
    for (int i = 0; i < key.Brackets && i < kKnownBrackets; ++i)
      key.BracketFirsts[i] = first(FEditor->LeftBracket(i));
    FReserveStarts = FEditor->ReserveWordStarts();
  }
  FMailOn = key.Mail;
  // A descendant may add bytes of its own after this, so its filter is
  // made afresh every time.
  if (FExact && FFilterValid && key.Brackets <= kKnownBrackets &&
      std::memcmp(&key, &FFilterKey, sizeof key) == 0)
    return;
  FFilterKey = key;
  FFilterValid = true;
  std::memcpy(FStartFilter, (key.Mail ? kEndsAndMail : kEnds).data(), sizeof FStartFilter);
  if (FEditor) MarkStartBytes(key);
  if (FExact) MakeTokenTable();
}

void TEditorParser::MarkStartBytes(const TFilterKey& key) {
  auto first = [](std::string_view s) { return s.empty() ? '\0' : s[0]; };
  auto mark = [this](char c, uint8_t bit) { FStartFilter[static_cast<unsigned char>(c)] |= bit; };
  for (int i = 0; i < key.Brackets; ++i) {
    char c = i < kKnownBrackets ? key.BracketFirsts[i] : first(FEditor->LeftBracket(i));
    if (c) mark(c, sfBracket);
  }
  if (key.Url)
    for (char c : {'f', 'h', 'w'}) mark(c, sfUrl);
  if (key.Commenter) mark(key.Commenter, sfComment);
  if (key.Quote) mark(key.Quote, sfQuote);
  if (key.ControlCode) mark('#', sfControl);
  if (char c = key.HexPrefix) {
    mark(c, sfHex);
    if (c >= 'a' && c <= 'z') mark(static_cast<char>(c - 32), sfHex);
    if (c >= 'A' && c <= 'Z') mark(static_cast<char>(c + 32), sfHex);
  }
}

void TEditorParser::MakeTokenTable() {
  // Blanks first: no token starts on one, whatever the filter says.
  for (int b = 0; b < 256; ++b) {
    TDirectProc proc = (*FDispatch)[b];
    if (Is(static_cast<char>(b), kBlank))
      proc = [](TEditorParser& t, unsigned char) {
        const char* p = parser_scan::SkipBlanks(t.FRun);
        t.FRun = t.FTokenStart = p;
        return t.FTokens[Byte(p)](t, Byte(p));
      };
    else if (FStartFilter[b] & sfEnd)
      proc = [](TEditorParser& t, unsigned char) {
        t.FTokenKind = tkEnd;
        return t.FRun;
      };
    else if (FStartFilter[b] == sfMail)
      // Words and numbers with mail addresses on: most are ruled out early.
      proc = [](TEditorParser& t, unsigned char b) {
        if (t.MailRuledOut()) return (*t.FDispatch)[b](t, b);
        t.RunPredicates<true>(sfMail);
        return t.FRun;
      };
    else if (FStartFilter[b])
      proc = [](TEditorParser& t, unsigned char b) {
        t.RunPredicates<true>(t.FStartFilter[b]);
        return t.FRun;
      };
    FTokens[b] = proc;
  }
}

void TEditorParser::SkipBlanks() {
  // Tokens are mostly preceded by no blank or by one: the first step is
  // taken without a branch, the loop is left for longer runs.
  FPosition += Is(*FPosition, kBlank);
  while (Is(*FPosition, kBlank)) ++FPosition;
}

TTokenKind TEditorParser::NextToken() {
  return FExact ? Next<true>() : Next<false>();
}

// Calls a virtual operation, or for an object of a known class the base's
// own, which no known class overrides.
#define TARN_CALL(Name) (Exact ? TEditorParser::Name() : Name())

template <bool Exact>
TTokenKind TEditorParser::Next() {
  if (Exact && FResumeKind == 0) {
    // One look-up for the blanks, the end, the predicates or the handler.
    FRun = FTokenStart = FPosition;
    FTokenResumed = false;
    const unsigned char b = Byte(FRun);
    FPosition = FTokens[b](*this, b);
    return FTokenKind;
  }
  TARN_CALL(SkipBlanks);
  FRun = FTokenStart = FPosition;
  FTokenResumed = false;
  const unsigned char b = Byte(FRun);
  const uint8_t can = FStartFilter[b];
  if (can == 0 && FResumeKind == 0) {
    // Most tokens: no predicate can match at this byte.
    Dispatch(b);
  } else if (can & sfEnd) {
    FTokenKind = tkEnd;
  } else if (FResumeKind != 0) {
    // A resume handler that finds nothing of its kind leaves an empty token
    // of that kind, never an end that would hide the rest of the row.
    TTokenKind kind = FResumeKind;
    FResumeKind = 0;
    FTokenKind = kind;
    FTokenResumed = true;
    Dispatch(kind);
  } else {
    RunPredicates<Exact>(can);
  }
  FPosition = FRun;
  return FTokenKind;
}

template <bool Exact>
void TEditorParser::RunPredicates(uint8_t Can) {
  // The predicates in their order, each only where it can match (the filter
  // marks bytes only while there is an editor).
  if ((Can & sfBracket) && FBracketState >= -1 && TARN_CALL(IsBracket))
    TARN_CALL(BracketProc);
  else if ((Can & sfMail) && !(Exact && MailRuledOut()) && TARN_CALL(IsMail))
    TARN_CALL(MailProc);
  else if ((Can & sfUrl) && TARN_CALL(IsUrl))
    TARN_CALL(UrlProc);
  else if ((Can & sfComment) && TARN_CALL(IsComment))
    TARN_CALL(CommentProc);
  else if ((Can & sfQuote) && TARN_CALL(IsQuotation))
    TARN_CALL(QuotationProc);
  else if ((Can & sfControl) && TARN_CALL(IsControlHex))
    TARN_CALL(ControlHexProc);
  else if ((Can & sfControl) && TARN_CALL(IsControlCode))
    TARN_CALL(ControlCodeProc);
  else if ((Can & sfHex) && TARN_CALL(IsHexPrefix))
    TARN_CALL(HexProc);
  else
    Dispatch(Byte(FRun));
}

#undef TARN_CALL

bool TEditorParser::IsReserveWord() {
  return ReserveWordHere();
}

namespace {

constexpr std::array<TColorClass, 256> MakeColorClasses() {
  std::array<TColorClass, 256> t{};
  for (int k = 0; k < 256; ++k) t[k] = TokenColorClass(static_cast<TTokenKind>(k));
  return t;
}

constexpr std::array<TColorClass, 256> kColorClassOf = MakeColorClasses();

}  // namespace

const TEditorColor* TEditorParser::TokenColor() {
  // Most tokens: a known class, and a first byte no reserved word has.
  if (FQuickColors && !FReserveStarts[Byte(FTokenStart)]) {
    const TColorClass cls = kColorClassOf[FTokenKind];
    if (cls != ccBracket) return FClassColors[cls];  // none for ccNone
  }
  return ColorOfToken();
}

const TEditorColor* TEditorParser::ColorOfToken() {
  if (!FEditor) return nullptr;
  if (!FColorsRead) {
    for (int c = ccAnk; c < ccBracket; ++c) FClassColors[c] = FEditor->Colors(TColorClass(c));
    FColorsRead = true;
    FQuickColors = FExact && FReserveStarts;
  }
  if (FExact ? ReserveWordHere() : IsReserveWord()) return FClassColors[ccReserve];
  const TColorClass cls = kColorClassOf[FTokenKind];
  if (cls == ccBracket) {
    if (FTokenBracket < 0 || FTokenBracket >= FEditor->BracketCount()) return nullptr;
    return FEditor->BracketColor(FTokenBracket);
  }
  return FClassColors[cls];  // none for ccNone
}

std::string_view TEditorParser::QuoteChar() const {
  std::string_view q = FEditor ? FEditor->Quotation() : std::string_view();
  if (q.empty()) return q;
  if (q.size() >= 2 && IsLeadByte(q[0])) return q.substr(0, 2);
  return q.substr(0, 1);
}

}  // namespace tarn
