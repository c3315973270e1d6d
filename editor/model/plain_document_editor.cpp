/*
 * Keeps the caret, top row and layout settings in plain fields and stays registered with a shared
 * row list while it shows it. The constructor registers it, and Detach or the destructor removes
 * it. Placing the caret reads the row list, so it needs an editor that has not been detached.
 */
#include "editor/model/plain_document_editor.h"

#include <algorithm>

namespace tarn {

TPlainDocumentEditor::TPlainDocumentEditor()
    : TPlainDocumentEditor(std::make_shared<TEditorScreenStrings>()) {}

TPlainDocumentEditor::TPlainDocumentEditor(std::shared_ptr<TEditorScreenStrings> Rows)
    : FRows(std::move(Rows)) {
  FRows->AddEditor(this);
}

TPlainDocumentEditor::~TPlainDocumentEditor() {
  if (FRows) FRows->RemoveEditor(this);
}

void TPlainDocumentEditor::Detach() {
  if (!FRows) return;
  // Deregisters while the pointer is still held, because the reset may destroy the list.
  FRows->RemoveEditor(this);
  FRows.reset();
}

void TPlainDocumentEditor::SetRow(int Value) {
  FRow = FRows->ClampCaretRow(TDisplayRow(Value)).Value();
}

void TPlainDocumentEditor::SetCol(int Value) {
  FCol = std::clamp(Value, 0, 1000);
}

void TPlainDocumentEditor::SetTopRow(int Value) {
  FTopRow = std::max(0, Value);
}

void TPlainDocumentEditor::ClampToLastRow(int RowCount, int LastRow) {
  // With RowCount 5 and LastRow 4, a caret on row 7 moves to row 4 and one on row 3 stays.
  if (FRow >= RowCount) SetRow(LastRow);
  if (FTopRow >= RowCount) SetTopRow(LastRow);
}

TDocumentLayout TPlainDocumentEditor::Layout() const {
  TDocumentLayout layout;
  layout.TabSpaceCount = FTabSpaceCount;
  layout.Delimiters = &FDelimiters;
  layout.TopRow = FTopRow;
  layout.BracketCount = FBracketCount;
  return layout;
}

void TPlainDocumentEditor::CaretFromOffset(int StartRow, int Offset) {
  const TEditorScreenStrings& rows = *FRows;
  const TOffsetPlace place = rows.PlaceOfOffset(TDisplayRow(StartRow), TCharOffset(Offset));
  SetRow(place.Row.Value());
  // The offset walk yields a byte index, while the column depends on this editor's tab width:
  // after a leading tab of width 8, index 1 is column 8. SetRow comes first because the cells are
  // read from the stored row.
  const TRowCells cells = rows.RowCells(TDisplayRow(FRow), FCellMapper, Layout().TabSpaceCount);
  SetCol(cells.ToColumn(place.Index).Value());
}

}  // namespace tarn
