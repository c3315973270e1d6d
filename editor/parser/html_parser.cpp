// THTMLParser: tag names, attribute names and values inside "<" ... ">".
#include "editor/parser/html_parser.h"

#include <typeinfo>

#include "editor/parser/char_classes.h"

namespace tarn {

using namespace parser_chars;

namespace {

const TParserClassInfo kHTMLParserClass = MakeParserClass<THTMLParser>("THTMLParser", true);

// The bracket items whose colours tag names, attribute names and attribute
// values take.
constexpr int kTagNameItem = 1;
constexpr int kAttributeItem = 2;
constexpr int kValueItem = 3;

}  // namespace

THTMLParser::THTMLParser(const char* Text)
    : TEditorParser(TDeferStart{}, Text, 0, -2, -2, nullptr) {
  Start();
}

THTMLParser::THTMLParser(const char* Text, int32_t BracketState, TParserEditor* Editor)
    : TEditorParser(TDeferStart{}, Text, 0, BracketState, -2, Editor) {
  Start();
}

THTMLParser::THTMLParser(const char* Text, TTokenKind ResumeKind, int32_t BracketState,
                         TParserEditor* Editor)
    : TEditorParser(TDeferStart{}, Text, ResumeKind, BracketState, -2, Editor) {
  Start();
}

TParserClass THTMLParser::Class() {
  return &kHTMLParserClass;
}

TEditorParser::THandlerRows THTMLParser::HtmlRows() {
  using namespace parser_dispatch;
  // A declaration name after "!" and a closing tag's name after "/" are
  // words, "<" and ">" open and close tags, and a tag name cut by wrapping
  // goes on as a word on the next row.
  static const THandlerRow rows[] = {
      TARN_HANDLER_ROW(THTMLParser, AnkProc,
                       kWordStarts | TByteSet{One(tkAnk), One('!'), One('/'), One(tkTagName)}),
      TARN_HANDLER_ROW(THTMLParser, OpenTagProc, One('<')),
      TARN_HANDLER_ROW(THTMLParser, CloseTagProc, One('>')),
  };
  return rows;
}

void THTMLParser::MakeMethodTable() {
  TEditorParser::MakeMethodTable();
  // The HTML rows over the base's, worked out once: the entries they set.
  struct TRowsApplied {
    TParserProc Methods[256] = {};
    bool Set[256] = {};
  };
  static const TRowsApplied html = [] {
    TRowsApplied a;
    ApplyRows(HtmlRows(), a.Methods, nullptr);
    for (const THandlerRow& row : HtmlRows())
      for (int b = 0; b < 256; ++b) a.Set[b] = a.Set[b] || row.Bytes.Has(b);
    return a;
  }();
  for (int b = 0; b < 256; ++b)
    if (html.Set[b]) FMethodTable[b] = html.Methods[b];
}

const TEditorParser::TDirectTable* THTMLParser::DirectTable() const {
  static const TDirectTable table = [] {
    TDirectTable d = BaseDirectTable();
    ApplyRows(HtmlRows(), nullptr, &d);
    return d;
  }();
  return typeid(*this) == typeid(THTMLParser) ? &table : nullptr;
}

TTokenKind THTMLParser::Reset(const char* Text, TParserEditor* Editor, TTokenKind ResumeKind,
                              int32_t BracketState) {
  FTagNamePending = false;
  FTagDepth = 0;
  return TEditorParser::Reset(Text, Editor, ResumeKind, BracketState);
}

void THTMLParser::OpenTagProc() {
  if (FRun[1] != '>') {
    ++FTagDepth;
    FTagNamePending = true;
  }
  SymbolProc();
}

void THTMLParser::CloseTagProc() {
  if (FTagDepth > 0) --FTagDepth;
  SymbolProc();
}

void THTMLParser::AnkProc() {
  // An attribute name and its equals sign (and an unquoted value) form one word.
  FTokenKind = tkAnk;
  while (Is(*FRun, kHtmlWordChar)) ++FRun;
  if (FTagNamePending) FTokenKind = tkTagName;
  FTagNamePending = false;
}

const TEditorColor* THTMLParser::TokenColor() {
  if (FEditor && FTagDepth > 0) {
    int item = -1;
    if (FTokenKind == tkTagName)
      item = kTagNameItem;
    else if (FTokenKind == tkAnk)
      item = kAttributeItem;
    else if (FTokenKind == tkString)
      item = kValueItem;
    if (item >= 0) {
      // With fewer bracket items than the host supplies, the token keeps
      // its ordinary colour.
      if (const TEditorColor* color = FEditor->TagColor(item)) return color;
    }
  }
  return TEditorParser::TokenColor();
}

}  // namespace tarn
