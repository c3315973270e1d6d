// THTMLParser: the tokenizer for HTML documents. It is TEditorParser with
// the notion of being inside a tag: between "<" and ">" the tag name, the
// attribute names and the attribute values take the colours of the view's
// bracket items 1, 2 and 3. The tag state belongs to one text: every Reset
// (every row) starts outside any tag.
#pragma once

#include <cstdint>

#include "editor/parser/editor_parser.h"

namespace tarn {

class THTMLParser : public TEditorParser {
 public:
  explicit THTMLParser(const char* Text);
  THTMLParser(const char* Text, int32_t BracketState, TParserEditor* Editor);
  THTMLParser(const char* Text, TTokenKind ResumeKind, int32_t BracketState, TParserEditor* Editor);

  static TParserClass Class();

  TTokenKind Reset(const char* Text, TParserEditor* Editor, TTokenKind ResumeKind,
                   int32_t BracketState) override;
  const TEditorColor* TokenColor() override;

  // "<" seen on the current text and not yet closed by ">" (never below 0).
  int32_t TagDepth() const { return FTagDepth; }
  // The last "<" opened a tag, so the next word is its name.
  bool TagNamePending() const { return FTagNamePending; }

 protected:
  // The rows over the base's: its words, and "<" and ">".
  static THandlerRows HtmlRows();
  void MakeMethodTable() override;
  const TDirectTable* DirectTable() const override;
  void AnkProc() override;
  void OpenTagProc();
  void CloseTagProc();

  int32_t FTagDepth = 0;
  bool FTagNamePending = false;
};

}  // namespace tarn
