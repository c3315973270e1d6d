#include "editor/model/plain_document_editor.h"

#include <algorithm>

#include "editor/text/cell_map.h"

namespace tarn {

TPlainDocumentEditor::TPlainDocumentEditor() : FRows(new TEditorScreenStrings) {
  FRows->AddEditor(this);
}

TPlainDocumentEditor::~TPlainDocumentEditor() {
  FRows->RemoveEditor(this);  // frees the rows when no other editor shares them
}

void TPlainDocumentEditor::SetRow(int Value) {
  const int n = FRows->Count();
  FRow = std::clamp(Value, 0, n);
  // The place after the last row exists only after a final line break.
  if (FRow == n && n > 0 && FRows->EndKind(n - 1) == ekEndOfText) FRow = n - 1;
}

void TPlainDocumentEditor::SetCol(int Value) {
  FCol = std::clamp(Value, 0, 1000);
}

void TPlainDocumentEditor::SetTopRow(int Value) {
  FTopRow = std::max(0, Value);
}

void TPlainDocumentEditor::CaretFromOffset(int StartRow, int Offset) {
  const TEditorScreenStrings& rows = *FRows;
  const TCellLayout layout{FTabSpaceCount, rows.WordWrap(), rows.WrapOption().WrapByte()};
  for (int i = std::max(0, StartRow); i < rows.Count(); ++i) {
    const std::string_view text = rows.RowText(i);
    const TEndKind kind = rows.EndKind(i);
    const int k = static_cast<int>(text.size()) + (kind == ekLineBreak   ? 2
                                                   : kind == ekEndOfText ? 1
                                                                         : 0);
    if (Offset < k || kind == ekEndOfText) {
      SetRow(i);
      const size_t bytes = std::min(text.size(), static_cast<size_t>(std::max(0, Offset)));
      SetCol(std::min(DisplayWidth(text.substr(0, bytes), layout), DisplayWidth(text, layout)));
      return;
    }
    Offset -= k;
  }
  SetRow(rows.Count());
  SetCol(FRow < rows.Count() ? DisplayWidth(rows.RowText(FRow), layout) : 0);
}

}  // namespace tarn
