// TEditor: the token under a point, found by tokenizing the point's whole
// logical line with the document's tokenizer class.
#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "editor/model/state_tokenizer.h"
#include "editor/parser/editor_parser.h"

namespace tarn {

// Turns the point into a byte index in the logical line, then tokenizes from the line's start
// until a token covers it, so a token split by wrapping is found whole. Start counts from
// FirstRow's start, not from the row under the point. On false, Token is empty and Kind 0, but
// FirstRow may already be set.
bool TEditor::FindTokenAt(int X, int Y, int& FirstRow, int& Start, std::string& Token, int& Kind) {
  Token.clear();
  Kind = 0;
  if (RowCount() == 0 || FGeometry.ColWidth() == 0 || X < TextLeft() || Y < TextTop()) return false;
  // The cell under the point, not the nearest column boundary.
  int col = 0, row = 0;
  PosToRowCol(X, Y, false, col, row);
  // The space right of a row's text holds no token.
  if (row < 0 || row >= RowCount() || col >= RowWidth(row)) return false;
  const int index = CharIndexInLine(row, col);
  const TDocumentParserClass* parserClass = FRows->ParserClass();
  if (index < 0 || !parserClass) return false;
  FirstRow = FRows->FirstRowOfLine(row);
  const std::string line = FRows->GetRowsText(FirstRow, -1).Text;
  // Bracket state -2: bracketed regions are not recognised as one token.
  std::unique_ptr<TEditorParser> parser =
      parserClass->TokenizerClass()->CreateWithEditor(line.c_str(), -2, this);
  for (TTokenKind kind = parser->TokenKind(); kind != tkEnd; kind = parser->NextToken()) {
    const int pos = parser->TokenPos();
    // The end is exclusive: a token at 4 with length 3 covers 4 to 6, and index 7 is left to the
    // next one.
    if (index >= pos && index < pos + parser->TokenLength()) {
      Start = pos;
      Token = std::string(parser->TokenString());
      Kind = kind;
      return true;
    }
  }
  return false;
}

bool TEditor::GetTokenAt(int X, int Y, std::string& Token, int& Kind) {
  int first = 0, start = 0;
  return FindTokenAt(X, Y, first, start, Token, Kind);
}

// The result can be ignored, since a failed search leaves kind at 0.
int TEditor::TokenKindAt(int X, int Y) {
  std::string token;
  int kind = 0;
  GetTokenAt(X, Y, token, kind);
  return kind;
}

void TEditor::SelectTokenAt(int X, int Y) {
  int first = 0, start = 0, kind = 0;
  std::string token;
  if (!FindTokenAt(X, Y, first, start, token, kind)) return;
  // Without this, SetSelLength would measure from the old selection's start instead of the
  // token's. The offset from the line's first row may put the caret on a later wrapped row.
  CancelSelection();
  CaretFromOffset(first, start);
  SetSelLength(static_cast<int>(token.size()));
}

// The search goes through pixels, so the limits of FindTokenAt apply: a caret point past the row's
// text or outside the text area's left or top edge finds nothing.
bool TEditor::GetTokenAtCaret(std::string& Token, int& Kind) {
  const TPoint p = CaretPixelPos();
  return GetTokenAt(p.X, p.Y, Token, Kind);
}

int TEditor::TokenKindAtCaret() {
  const TPoint p = CaretPixelPos();
  return TokenKindAt(p.X, p.Y);
}

void TEditor::SelectTokenAtCaret() {
  const TPoint p = CaretPixelPos();
  SelectTokenAt(p.X, p.Y);
}

}  // namespace tarn
