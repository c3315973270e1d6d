// What the row list needs of a tokenizer to keep its saved row states: the
// state at the start of the next row from the state at the start of a row.
// The text model does not depend on the tokenizer's code; a tokenizer class
// reaches it as a TDocumentParserClass (the row list's ParserClass), made
// for the real tokenizers in editor/model/parser_classes.h.
#pragma once

#include <memory>
#include <string_view>

namespace tarn {

class TParserEditor;      // the tokenizer's view of an editor (editor/parser)
struct TParserClassInfo;  // a tokenizer class (editor/parser)

class TRowStateTokenizer {
 public:
  virtual ~TRowStateTokenizer() = default;
  // Row: the row's text. Wrapped: the row is ekWrapped and not the last, and
  // NextRow is the next row's text (tokenized with it, so that a token cut
  // by wrapping is seen whole). ResumeKind and BracketState: in, the state
  // at the start of Row; out, the state at the start of the next row.
  virtual void ParseRow(std::string_view Row, bool Wrapped, std::string_view NextRow,
                        int& ResumeKind, int& BracketState) = 0;
};

// A tokenizer class as the row list holds it.
class TDocumentParserClass {
 public:
  virtual ~TDocumentParserClass() = default;
  // The class the painter and the word moves create tokenizers of.
  virtual const TParserClassInfo* TokenizerClass() const = 0;
  // A tokenizer over an empty text, bound to Editor (may be null), with
  // bracket state -1.
  virtual std::unique_ptr<TRowStateTokenizer> CreateStateTokenizer(TParserEditor* Editor) const = 0;
};

}  // namespace tarn
