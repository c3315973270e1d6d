// ParseRow: the tokenizer state at the start of the next display row, from
// the state at the start of this one. The row list stores the result in the
// next row's attribute word, so that every row can be tokenized (painted)
// without the rows above it.
#pragma once

#include <cstdint>
#include <string_view>

#include "editor/parser/editor_parser.h"

namespace tarn {

// Row: the row's text (no line-break bytes). Wrapped: its end kind is
// ekWrapped. NextRow: the next row's text when the row is wrapped and not
// the last (ignored otherwise); it is tokenized together with the row, so
// that a token cut by wrapping is seen whole. Editor: the row list's owner
// editor. ResumeKind and BracketState: in, the state at the start of Row;
// out, the state at the start of the next row. Parser keeps pointing into
// its own copy of the text afterwards.
void ParseRow(TEditorParser& Parser, std::string_view Row, bool Wrapped, std::string_view NextRow,
              TParserEditor* Editor, TTokenKind& ResumeKind, int32_t& BracketState);

}  // namespace tarn
