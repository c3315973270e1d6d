// TEditorParser: splits a NUL-terminated Shift_JIS text (normally one display
// row) into tokens, each with a token kind and so a colour.
//
// Invariants: the text stays unchanged and NUL-terminated while it is
// tokenized, and no scan reads past its NUL; Position is where the next token
// search starts and never passes the NUL; a lead byte right before the NUL
// is a one-byte character.
//
// Dispatch is one lookup in a 256-entry table of handlers, by the first byte
// of a token or by the kind of a token resumed from the row above. Each class
// writes its handlers once, as rows (one per character class: its bytes and
// its handler); the method table of member pointers (MakeMethodTable, built
// once per tokenizer and reused through Reset) and the class's direct table
// of concrete functions are both made from those rows. Descendants override
// the virtual handlers and rebind table entries. An object of a class that
// knows its own overrides (this one, THTMLParser) dispatches through its
// class's direct table, which does the same without virtual calls.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "editor/parser/byte_set.h"
#include "editor/parser/parser_editor.h"
#include "editor/parser/token_kind.h"
#include "editor/text/lead_bytes.h"

namespace tarn {

class TEditorParser;

void ParseRow(TEditorParser& Parser, std::string_view Row, bool Wrapped, std::string_view NextRow,
              TParserEditor* Editor, TTokenKind& ResumeKind, int32_t& BracketState);

// A class reference for tokenizers: the row list and the painter create a
// tokenizer of "the current class" through it (the three constructors).
struct TParserClassInfo {
  const char* Name;
  std::unique_ptr<TEditorParser> (*CreatePlain)(const char* Text);
  std::unique_ptr<TEditorParser> (*CreateWithEditor)(const char* Text, int32_t BracketState,
                                                     TParserEditor* Editor);
  std::unique_ptr<TEditorParser> (*CreateResumed)(const char* Text, TTokenKind ResumeKind,
                                                  int32_t BracketState, TParserEditor* Editor);
  // Its tokenizers colour tokens inside tags with the editor's TagColor, so
  // the editor keeps the view's string and reserved-word backgrounds as its
  // own (see TParserEditor::TagColor).
  bool TagColors;
};
using TParserClass = const TParserClassInfo*;

// The class reference of tokenizer class T, whose three public constructors
// it calls.
template <typename T>
constexpr TParserClassInfo MakeParserClass(const char* Name, bool TagColors) {
  return {
      Name,
      [](const char* Text) -> std::unique_ptr<TEditorParser> { return std::make_unique<T>(Text); },
      [](const char* Text, int32_t BracketState,
         TParserEditor* Editor) -> std::unique_ptr<TEditorParser> {
        return std::make_unique<T>(Text, BracketState, Editor);
      },
      [](const char* Text, TTokenKind ResumeKind, int32_t BracketState,
         TParserEditor* Editor) -> std::unique_ptr<TEditorParser> {
        return std::make_unique<T>(Text, ResumeKind, BracketState, Editor);
      },
      TagColors};
}

class TEditorParser {
 public:
  // Plain mode (no editor): the first token is ready after construction.
  explicit TEditorParser(const char* Text);
  // Bound to an editor, starting with the given bracket state.
  TEditorParser(const char* Text, int32_t BracketState, TParserEditor* Editor);
  // As above, continuing a token of kind ResumeKind cut at the text's start.
  TEditorParser(const char* Text, TTokenKind ResumeKind, int32_t BracketState,
                TParserEditor* Editor);
  virtual ~TEditorParser() = default;

  TEditorParser(const TEditorParser&) = delete;
  TEditorParser& operator=(const TEditorParser&) = delete;

  static TParserClass Class();

  // Re-targets the tokenizer to a new text without rebuilding its table;
  // returns the kind of the first token.
  virtual TTokenKind Reset(const char* Text, TParserEditor* Editor, TTokenKind ResumeKind,
                           int32_t BracketState);
  // Advances to the next token and returns its kind.
  virtual TTokenKind NextToken();
  // The colour object of the current token, or nullptr for the editor's own
  // colours (no editor, a tab, the end).
  virtual const TEditorColor* TokenColor();
  // Whether the current token is one of the editor's reserved words. A
  // token resumed at the text's start is the rest of one that the row above
  // decided on (a reserved word's rest is tkReserveRest), so it is not.
  virtual bool IsReserveWord();

  TTokenKind TokenKind() const { return FTokenKind; }
  int32_t BracketState() const { return FBracketState; }
  int32_t TokenBracket() const { return FTokenBracket; }
  TTokenKind ResumeKind() const { return FResumeKind; }
  TParserEditor* Editor() const { return FEditor; }
  const char* TextStart() const { return FTextStart; }

  // Byte offset of the current token from the text start, its length, and
  // its bytes (a view into the text).
  int TokenPos() const { return static_cast<int>(FTokenStart - FTextStart); }
  int TokenLength() const { return static_cast<int>(FRun - FTokenStart); }
  std::string_view TokenString() const {
    return std::string_view(FTokenStart, static_cast<size_t>(FRun - FTokenStart));
  }

 protected:
  using TParserProc = void (TEditorParser::*)();

  // Sets the fields only; the concrete class's constructor then calls
  // Start(), so that the table is built from its own overrides.
  struct TDeferStart {};
  TEditorParser(TDeferStart, const char* Text, TTokenKind ResumeKind, int32_t BracketState,
                int32_t TokenBracket, TParserEditor* Editor);
  void Start() {
    MakeMethodTable();
    BindDirectTable();
    MakeStartFilter();
    NextToken();
  }

  // Calls the table entry of an index. (The entry is read into a local
  // first: g++'s bounds sanitizer mis-instruments a member-pointer call made
  // straight on an array element.)
  void CallEntry(unsigned char Index) {
    TParserProc proc = FMethodTable[Index];
    (this->*proc)();
  }

  virtual void MakeMethodTable();
  // Records, from the editor's settings, the bytes at which each of the
  // Is... predicates can recognise something (and the bytes that end the
  // text), so that a token whose first byte starts none of them goes
  // straight to the table. Made on every Reset (every row), so settings
  // changed between rows take effect; a descendant whose predicates
  // recognise more adds its bytes here (after calling this one).
  virtual void MakeStartFilter();

  // A table entry bound to a concrete function instead of a virtual
  // handler: the same dispatch without the member-pointer call, and with
  // the handler's body in reach of the compiler. It returns Run (the
  // token's end), so the next token can start without reading it back.
  using TDirectProc = const char* (*)(TEditorParser& Parser, unsigned char Index);
  using TDirectTable = std::array<TDirectProc, 256>;
  // The direct table of the object's class when the object is exactly of
  // that class (whose overrides it knows), else nullptr: a descendant of
  // unknown overrides dispatches through the method table itself.
  virtual const TDirectTable* DirectTable() const;
  // The base class's direct table, for descendants that build theirs on it.
  static const TDirectTable& BaseDirectTable();

  // One character class of the dispatch: the bytes its tokens start with
  // and the kinds whose cut tokens it resumes (indexes 01-1A other than the
  // tab are never a token's first byte: the blanks are skipped), with its
  // handler in both forms. Written with TARN_HANDLER_ROW.
  struct THandlerRow {
    parser_dispatch::TByteSet Bytes;
    TParserProc Proc;    // for the method table
    TDirectProc Direct;  // for the direct table
  };
  using THandlerRows = std::span<const THandlerRow>;
  // The base class's rows, in the order they apply (a later row over an
  // earlier one): single-byte text, then double-byte text, each made beside
  // its handlers.
  static THandlerRows TextRows();
  static THandlerRows DBCSRows();
  // Writes rows into a method table, a direct table, or both (nullptr: not
  // that one).
  static void ApplyRows(THandlerRows Rows, TParserProc* Methods, TDirectTable* Direct);
  virtual void SkipBlanks();
  virtual bool IsBracket();
  virtual void BracketProc();
  virtual bool IsMail();
  virtual void MailProc();
  virtual bool IsUrl();
  virtual void UrlProc();
  virtual bool IsComment();
  virtual void CommentProc();
  virtual bool IsQuotation();
  virtual void QuotationProc();
  virtual bool IsHexPrefix();
  virtual void HexProc();
  virtual bool IsControlHex();
  virtual void ControlHexProc();
  virtual bool IsControlCode();
  virtual void ControlCodeProc();
  virtual void ReserveRestProc();
  virtual void NullProc();
  virtual void TabProc();
  virtual void LFProc();
  virtual void CRProc();
  virtual void NumberProc();
  virtual void AnkProc();
  virtual void DBSymbolProc();
  virtual void DBCSProc();
  virtual void KanjiProc();
  virtual void KanaSymbolProc();
  virtual void KanaProc();
  virtual void SymbolProc();

  // Moves Run over one character: two bytes for a lead byte, one for the
  // lead byte right before the NUL and for any other byte (not over a NUL).
  void AdvanceChar() { FRun = CharEnd(FRun); }
  // The end of the character at P, as AdvanceChar moves (P itself at NUL).
  const char* CharEnd(const char* P) const {
    const auto c = static_cast<unsigned char>(*P);
    if (c == 0) return P;
    return P + 1 + (FLeadBytes[c] & (P[1] != 0));
  }
  // Calls the dispatch entry of an index (the direct table's, or the method
  // table's for a descendant).
  void Dispatch(unsigned char Index) { (*FDispatch)[Index](*this, Index); }
  // Whether the bytes at Run begin with Text, compared exactly; never reads
  // past the NUL.
  bool MatchAtRun(std::string_view Text) const { return MatchAt(FRun, Text); }
  static bool MatchAt(const char* P, std::string_view Text) {
    if (Text.empty()) return false;
    for (size_t i = 0; i < Text.size(); ++i)
      if (P[i] == 0 || P[i] != Text[i]) return false;
    return true;
  }
  // The quote character: the first character of View.Quotation (two bytes
  // when it is a double-byte character), empty when there is none.
  std::string_view QuoteChar() const;

  int32_t FBracketState = -2;
  const char* FTextStart = nullptr;
  int32_t FTokenBracket = -2;
  TParserEditor* FEditor = nullptr;
  TParserProc FMethodTable[256] = {};
  const char* FRun = nullptr;
  const char* FPosition = nullptr;
  TTokenKind FResumeKind = 0;
  TTokenKind FTokenKind = tkEnd;
  const char* FTokenStart = nullptr;
  // The current token continues one cut at the text's start.
  bool FTokenResumed = false;

  // Bits of the start filter: which predicates can match at a byte.
  enum : uint8_t {
    sfBracket = 1,
    sfMail = 2,
    sfUrl = 4,
    sfComment = 8,
    sfQuote = 16,
    sfControl = 32,
    sfHex = 64,
    sfEnd = 128,  // NUL, CR, LF: no token starts there
  };
  uint8_t FStartFilter[256] = {};
  // The view's colour objects, read at the first TokenColor after a Reset
  // (a view never replaces its colour objects, it assigns into them; a text
  // tokenized only for its state never reads them).
  const TEditorColor* FClassColors[ccBracket] = {};

 private:
  // Sets FDispatch and FExact from DirectTable().
  void BindDirectTable();
  // NextToken's body; Exact: the object's class is one whose overrides are
  // known, so the predicates and handlers are called without virtual calls.
  template <bool Exact>
  TTokenKind Next();
  template <bool Exact>
  void RunPredicates(uint8_t Can);
  struct TFilterKey;
  void MarkStartBytes(const TFilterKey& Key);
  // FTokens from the direct table and the start filter.
  void MakeTokenTable();
  void ForgetMailScans() { FMailFrom = FMailHorizon = FTextStart; }
  // TokenColor's answer for any token.
  const TEditorColor* ColorOfToken();
  // What IsMail already knows: no address starts at Run.
  bool MailRuledOut() const { return FRun >= FMailFrom && FRun < FMailHorizon; }
  // IsReserveWord's answer, in reach of TokenColor.
  bool ReserveWordHere() const {
    if (!FEditor) return false;
    // Most tokens begin with a byte no reserved word begins with.
    if (FReserveStarts && !FReserveStarts[static_cast<unsigned char>(*FTokenStart)]) return false;
    if (FTokenKind == tkBracket || FTokenKind == tkComment) return false;
    if (FTokenResumed || FRun == FTokenStart) return false;
    return FEditor->IsReserveWord(TokenString());
  }

  const TDirectTable* FDispatch = nullptr;
  bool FExact = false;
  bool FColorsRead = false;
  // TokenColor may answer from FClassColors for a token whose first byte
  // no reserved word has.
  bool FQuickColors = false;
  // For an object of a known class: what a token starting at each byte
  // does first (skip blanks, end, try the predicates, or the handler).
  TDirectTable FTokens = {};
  // The lead-byte set (replaced at start-up on Windows; never moved).
  const bool* FLeadBytes = TLeadBytes::Table().data();
  bool FMailOn = false;
  // The settings the start filter was made from (first bytes, 0 for none),
  // so that a Reset with the same settings keeps the filter as it is.
  static constexpr int kKnownBrackets = 16;
  struct TFilterKey {
    int Brackets;  // items, of which the first kKnownBrackets are below
    char BracketFirsts[kKnownBrackets];
    bool Editor;
    bool Mail;
    bool Url;
    bool ControlCode;
    char Commenter;
    char Quote;
    char HexPrefix;
    char Unused;  // no padding: keys are compared as bytes
  };
  TFilterKey FFilterKey = {};
  bool FFilterValid = false;
  // The editor's ReserveWordStarts, or nullptr.
  const bool* FReserveStarts = nullptr;
  // IsMail's memory for the current text: no address starts at the token
  // starts FMailFrom ... FMailHorizon - 1.
  const char* FMailFrom = nullptr;
  const char* FMailHorizon = nullptr;

  friend void ParseRow(TEditorParser&, std::string_view, bool, std::string_view, TParserEditor*,
                       TTokenKind&, int32_t&);
  // The text ParseRow tokenizes (a row, with the next one when wrapped),
  // kept here so that it lives as long as the pointers into it.
  std::string FRowText;
};

}  // namespace tarn
