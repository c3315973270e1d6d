// TEditor: word-wise caret movement. Word boundaries are the starts of the
// tokens the document's tokenizer finds in the expanded row, except single
// symbol characters, which are passed over.
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "editor/model/state_tokenizer.h"
#include "editor/parser/editor_parser.h"

namespace tarn {
namespace {

// The columns where words start in an expanded row. The tokenizer reads the
// row up to its first NUL byte.
std::vector<int> WordStarts(const TEditorScreenStrings& Rows, TParserEditor* Editor,
                            const std::string& Expanded) {
  std::vector<int> starts;
  const TDocumentParserClass* parserClass = Rows.ParserClass();
  if (!parserClass || Expanded.empty()) return starts;
  // Bracket state -2: bracketed regions are not words of their own here.
  std::unique_ptr<TEditorParser> parser =
      parserClass->TokenizerClass()->CreateWithEditor(Expanded.c_str(), -2, Editor);
  for (TTokenKind kind = parser->TokenKind(); kind != tkEnd; kind = parser->NextToken())
    if (kind != tkSymbol) starts.push_back(parser->TokenPos());
  return starts;
}

}  // namespace

bool TEditor::WordMove(int& ARow, int& ACol, int Direction) {
  if (ARow < 0 || ARow >= RowCount()) return false;
  int row = ARow;
  int col = ACol;
  if (Direction > 0) {
    if (col >= RowWidth(row)) {
      // The end of a text without a final line break goes nowhere.
      if (RowEnd(row) == ekEndOfText) return false;
      ++row;
      col = -1;
    }
    bool found = false;
    for (int start : WordStarts(*FRows, this, ExpandedRow(row)))
      if (start > col) {
        col = start;
        found = true;
        break;
      }
    if (!found) {
      if (RowEnd(row) == ekWrapped) {
        ++row;
        col = 0;
      } else {
        col = RowWidth(row);
      }
    }
  } else {
    if (col == 0) {
      if (row == 0) return false;
      --row;
      col = RowWidth(row);
      // The end of the previous line.
      if (RowEnd(row) == ekLineBreak) {
        ARow = row;
        ACol = col;
        return true;
      }
    }
    int last = -1;
    for (int start : WordStarts(*FRows, this, ExpandedRow(row)))
      if (start < col) last = start;
    if (last >= 0) {
      col = last;
    } else if (row == 0) {
      col = 0;
    } else {
      --row;
      col = RowWidth(row);
    }
  }
  const bool changed = row != ARow || col != ACol;
  ARow = row;
  ACol = col;
  return changed;
}

}  // namespace tarn
