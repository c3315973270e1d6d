// The real tokenizers (TEditorParser, THTMLParser) as the row list's
// ParserClass. Header-only, so that the text model's library does not
// depend on the tokenizer's: the code here is compiled into the programs
// that include it, which link the tokenizer.
#pragma once

#include <memory>
#include <string_view>

#include "editor/model/state_tokenizer.h"
#include "editor/parser/editor_parser.h"
#include "editor/parser/html_parser.h"
#include "editor/parser/parse_row.h"

namespace tarn {

// A tokenizer of some class, kept for the rows of one Reparse or
// ComputeStates (its method table is built once and reused row by row).
class TParserStateTokenizer : public TRowStateTokenizer {
 public:
  TParserStateTokenizer(std::unique_ptr<TEditorParser> Parser, TParserEditor* Editor)
      : FParser(std::move(Parser)), FEditor(Editor) {}

  void ParseRow(std::string_view Row, bool Wrapped, std::string_view NextRow, int& ResumeKind,
                int& BracketState) override {
    TTokenKind resume = static_cast<TTokenKind>(ResumeKind);
    int32_t bracket = BracketState;
    tarn::ParseRow(*FParser, Row, Wrapped, NextRow, FEditor, resume, bracket);
    ResumeKind = resume;
    BracketState = bracket;
  }

 private:
  std::unique_ptr<TEditorParser> FParser;
  TParserEditor* FEditor;
};

class TParserClassBinding : public TDocumentParserClass {
 public:
  explicit TParserClassBinding(TParserClass Class) : FClass(Class) {}

  const TParserClassInfo* TokenizerClass() const override { return FClass; }
  std::unique_ptr<TRowStateTokenizer> CreateStateTokenizer(TParserEditor* Editor) const override {
    return std::make_unique<TParserStateTokenizer>(FClass->CreateWithEditor("", -1, Editor),
                                                   Editor);
  }

 private:
  TParserClass FClass;
};

// The plain tokenizer's class, and the HTML tokenizer's.
inline const TDocumentParserClass* EditorParserClass() {
  static const TParserClassBinding binding(TEditorParser::Class());
  return &binding;
}
inline const TDocumentParserClass* HTMLParserClass() {
  static const TParserClassBinding binding(THTMLParser::Class());
  return &binding;
}

}  // namespace tarn
