// Tokenizing a list of display rows the way the row list and the painter do:
// states computed row by row from the top with ParseRow, and each row's
// tokens read from its saved state with the next row appended when wrapped.
#pragma once

#include <string>
#include <vector>

#include "editor/parser/parse_row.h"
#include "token_test_util.h"

namespace tarn::test {

struct TRow {
  std::string Text;
  bool Wrapped;  // ekWrapped; otherwise ekLineBreak
};

struct TRowState {
  TTokenKind Resume;
  int32_t Bracket;
  bool operator==(const TRowState&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TRowState& s) {
  return os << "(" << int(s.Resume) << ", " << s.Bracket << ")";
}

// The saved state of every row, from (0, -1) at the top.
inline std::vector<TRowState> RowStates(TEditorParser& Parser, const std::vector<TRow>& Rows,
                                        TParserEditor* Editor) {
  std::vector<TRowState> states;
  TTokenKind resume = 0;
  int32_t bracket = -1;
  for (size_t r = 0; r < Rows.size(); ++r) {
    states.push_back({resume, bracket});
    std::string next = r + 1 < Rows.size() ? Rows[r + 1].Text : std::string();
    ParseRow(Parser, Rows[r].Text, Rows[r].Wrapped, next, Editor, resume, bracket);
  }
  return states;
}

// The text the painter tokenizes for row r: the row, and the next one when
// the row is wrapped.
inline std::string PaintText(const std::vector<TRow>& Rows, size_t r) {
  std::string text = Rows[r].Text;
  if (Rows[r].Wrapped && r + 1 < Rows.size()) text += Rows[r + 1].Text;
  return text;
}

// Calls Visit(parser) for each token of row r that starts inside the row.
template <typename Visit>
void ForEachRowToken(TEditorParser& Parser, const std::vector<TRow>& Rows, size_t r,
                     TRowState State, TParserEditor* Editor, Visit visit) {
  std::string text = PaintText(Rows, r);
  const int len = static_cast<int>(Rows[r].Text.size());
  Parser.Reset(text.c_str(), Editor, State.Resume, State.Bracket);
  size_t guard = 2 * text.size() + 4;
  for (; Parser.TokenKind() != tkEnd && Parser.TokenPos() < len; Parser.NextToken()) {
    visit(Parser);
    if (--guard == 0) {
      ADD_FAILURE() << "tokenizer does not come to an end on row " << r;
      break;
    }
  }
}

// Row r's tokens as drawn: those starting inside the row, cut at its end.
inline std::vector<TTok> RowTokens(TEditorParser& Parser, const std::vector<TRow>& Rows, size_t r,
                                   TRowState State, TParserEditor* Editor) {
  std::vector<TTok> out;
  const int len = static_cast<int>(Rows[r].Text.size());
  ForEachRowToken(Parser, Rows, r, State, Editor, [&](TEditorParser& p) {
    int end = std::min(p.TokenPos() + p.TokenLength(), len);
    out.push_back({p.TokenKind(), Rows[r].Text.substr(p.TokenPos(), end - p.TokenPos())});
  });
  return out;
}

}  // namespace tarn::test
