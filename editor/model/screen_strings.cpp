// TEditorScreenStrings: attached editors, the change record, the range
// queries, the line index, ReplaceRows and the row moves.
#include "editor/model/screen_strings.h"

#include <algorithm>

#include "editor/model/text_limits.h"
#include "platform/portable/finally.h"

namespace tarn {

TEditorScreenStrings::TEditorScreenStrings() {
  FUndoObj = CreateUndoObj();
  FWrapOption = CreateWrapOption();
  OnChange = [this](TObject*) { NotifyEditors(); };
}

TEditorScreenStrings::~TEditorScreenStrings() {
  OnChange = nullptr;
  FEditors.clear();
  FWrapOption.reset();
  FUndoObj.reset();
}

std::unique_ptr<TEditorUndoObj> TEditorScreenStrings::CreateUndoObj() {
  return std::make_unique<TEditorUndoObj>(this);
}

std::unique_ptr<TEditorWrapOption> TEditorScreenStrings::CreateWrapOption() {
  auto option = std::make_unique<TEditorWrapOption>();
  option->OnChange = [this](TObject*) {
    FWrapperStale = true;
    WrapOptionChanged();
  };
  return option;
}

// ---- attached editors ----

void TEditorScreenStrings::AddEditor(TDocumentEditor* Editor) {
  if (Editor) FEditors.push_back(Editor);
}

void TEditorScreenStrings::RemoveEditor(TDocumentEditor* Editor) {
  auto it = std::find(FEditors.begin(), FEditors.end(), Editor);
  if (it == FEditors.end()) return;
  FEditors.erase(it);
}

TDocumentEditor* TEditorScreenStrings::FocusedEditor() const {
  for (TDocumentEditor* e : FEditors)
    if (e->Focused()) return e;
  return OwnerEditor();
}

void TEditorScreenStrings::NotifyEditors() {
  // A copy: an editor may detach while it hears of the change.
  const std::vector<TDocumentEditor*> editors = FEditors;
  for (TDocumentEditor* e : editors) e->RowsChanged();
}

bool TEditorScreenStrings::OwnerLoading() const {
  TDocumentEditor* owner = OwnerEditor();
  return owner && owner->LoadingFromStream();
}

// ---- change record and brackets ----

void TEditorScreenStrings::RecordChange(int First, int OldRows, int Reparsed, int NewRows) {
  FChangeFirstRow = First;
  FChangeOldRows = OldRows;
  FChangeReparsed = Reparsed;
  FChangeNewRows = NewRows;
  FChanged = true;
}

void TEditorScreenStrings::ClearChangeRecord() {
  FChangeFirstRow = 0;
  FChangeOldRows = 0;
  FChangeNewRows = 0;
  FChangeReparsed = 0;
  FChanged = false;
}

void TEditorScreenStrings::SetUpdateState(bool Updating) {
  if (Updating) {
    TEditorStringList::SetUpdateState(true);
    return;
  }
  // The record is cleared and the carets clamped also when an editor's
  // change handler fails.
  TFinally after([this] {
    ClearChangeRecord();
    ClampCarets();
  });
  TEditorStringList::SetUpdateState(false);
}

// ---- editors' positions and painting ----

void TEditorScreenStrings::ClampCarets() {
  const int n = Count();
  const bool endOfText = n == 0 || EndKind(n - 1) == ekEndOfText;
  const int limit = std::max(0, endOfText ? n - 1 : n);
  for (TDocumentEditor* e : FEditors) e->ClampToLastRow(n, limit);
}

void TEditorScreenStrings::CancelSelections() {
  for (TDocumentEditor* e : FEditors) e->CancelSelection();
}

void TEditorScreenStrings::ResetCaretCols() {
  for (TDocumentEditor* e : FEditors) e->SetCol(0);
}

void TEditorScreenStrings::RepaintEditors() {
  for (TDocumentEditor* e : FEditors) e->Repaint(true);
}

void TEditorScreenStrings::SetParserClass(const TDocumentParserClass* Value) {
  if (Value == FParserClass) return;
  FParserClass = Value;
  ComputeStates();
  for (TDocumentEditor* e : FEditors) e->Repaint(false);
}

void TEditorScreenStrings::Clear() {
  CancelSelections();
  FUndoObj->Clear();
  RecordChange(0, Count(), 0, 0);
  {
    TFinally cleared([this] { ClearChangeRecord(); });
    TEditorStringList::Clear();
  }
  for (TDocumentEditor* e : FEditors) {
    e->SetRow(0);
    e->SetCol(0);
  }
}

// ---- range queries ----

int TEditorScreenStrings::FirstRowOfLine(int Row) const {
  if (Row <= 0) return Row;
  if (EndKind(Row - 1) != ekWrapped) return Row;
  return LineToRow(LineIndexOfRow(Row));
}

int TEditorScreenStrings::LastRowOfLine(int Row) const {
  if (Row < 0) return Row;
  if (EndKind(Row) != ekWrapped) return Row;
  return FRows.NextLineEnd(Row);
}

TRowsText TEditorScreenStrings::GetRowsText(int First, int Count) const {
  TRowsText result;
  if (First < 0 || First >= this->Count()) return result;
  const int last = Count == -1 ? LastRowOfLine(First) : First + Count - 1;
  if (last < First) return result;
  CheckIndex(last);
  result.RowCount = last - First + 1;
  result.EndKind = EndKind(last);
  size_t size = FRows.ByteCount(First, result.RowCount);
  FRows.ForEachRow(First, result.RowCount, [&](std::string_view, uint32_t a, void*) {
    if (row_attribute::EndKind(a) == ekLineBreak) size += 2;
  });
  result.Text.resize(size);
  char* out = result.Text.data();
  FRows.ForEachRow(First, result.RowCount, [&](std::string_view row, uint32_t a, void*) {
    if (!row.empty()) out = std::copy(row.begin(), row.end(), out);
    if (row_attribute::EndKind(a) == ekLineBreak) {
      *out++ = '\r';
      *out++ = '\n';
    }
  });
  return result;
}

std::vector<uint32_t> TEditorScreenStrings::RowShapes(int First, int Count) const {
  std::vector<uint32_t> shapes;
  if (Count <= 0) return shapes;
  CheckIndex(First);
  CheckIndex(First + Count - 1);
  shapes.reserve(static_cast<size_t>(Count));
  FRows.ForEachRow(First, Count, [&](std::string_view row, uint32_t a, void*) {
    shapes.push_back(static_cast<uint32_t>(row.size()) << 2 | row_attribute::EndKind(a));
  });
  return shapes;
}

void TEditorScreenStrings::AppendRowBreak(int Row, std::string& Text) const {
  if (Row >= 0 && Row < Count() && EndKind(Row) == ekLineBreak) Text += "\r\n";
}

std::string TEditorScreenStrings::DocumentText() const {
  if (Count() == 0) return std::string();
  return GetRowsText(0, Count()).Text;
}

// ---- logical lines ----

int TEditorScreenStrings::LineIndexOfRow(int Row) const {
  if (!FWordWrap) return Row;
  return FRows.LineEndsBefore(std::clamp(Row, 0, Count()));
}

int TEditorScreenStrings::LineCount() const {
  const int n = Count();
  if (n == 0) return 0;
  return FRows.LineEnds() + (EndKind(n - 1) == ekWrapped ? 1 : 0);
}

int TEditorScreenStrings::LineToRow(int Line) const {
  if (Line < 0 || Line > LineCount()) ListIndexError(Line);
  if (Line == 0) return 0;
  if (Line - 1 >= FRows.LineEnds()) return Count();
  return FRows.RowOfLineEnd(Line - 1) + 1;
}

// ---- row moves ----

void TEditorScreenStrings::SetRows(int First, int Count, const TPointerStringList& Rows) {
  auto bracket = UpdateBracket(*this);
  ReplaceRowRange(First, Count, Rows);
}

void TEditorScreenStrings::DeleteRows(int First, int N) {
  if (First < 0 || First >= Count() || N == 0) return;
  auto bracket = UpdateBracket(*this);
  DeleteRowRange(First, N);
}

void TEditorScreenStrings::InsertRows(int At, const TPointerStringList& Rows) {
  auto bracket = UpdateBracket(*this);
  InsertRowRange(At, Rows);
}

// ---- the edit ----

void TEditorScreenStrings::ReplaceRows(int First, int Count, const std::string& Text) {
  if (First < 0 || Count < 0 || First + Count > this->Count() || (Count == 0 && Text.empty()))
    return;
  CheckReplaceFits(*this, First, Count, Text);  // ETextTooLarge, nothing changed
  if (First == this->Count() && Count == 0 && First > 0 && EndKind(First - 1) == ekEndOfText) {
    // There is no place after a last row without a line break: text put
    // there continues that row.
    std::string joined(RowText(First - 1));
    joined += Text;
    ReplaceRows(First - 1, 1, joined);
    return;
  }

  const int start = std::max(FirstRowOfLine(First), First - 1);
  const int last = First + Count - 1;
  int stop = LastRowOfLine(last);

  auto bracket = UpdateBracket(*this);
  int oldRows = 0;
  int newRows = 0;
  int reparsed = 0;
  if (start == First && stop == last && Text.empty() && Count > 0) {
    // Whole logical lines deleted: nothing to re-wrap.
    TUndoData* u = FUndoObj->NewStep();
    u->Row = First;
    TRowsText old = GetRowsText(First, Count);
    u->OldEndKind = old.EndKind;
    oldRows = old.RowCount;
    u->OldText = std::move(old.Text);
    u->OldShapes = RowShapes(First, Count);
    DeleteRows(First, Count);
    reparsed = Reparse(First, true);
  } else {
    TEndKind kind = ekLineBreak;
    if (last >= stop && stop < this->Count() - 1) {
      // The range ends at a line end: the next logical line joins it, since
      // the text may not end with a line break.
      stop = LastRowOfLine(stop + 1);
    }
    // Inside the text the last new row ends as the range's logical line
    // did; at the end of the text it ends as the new text does.
    const bool reachesEnd = stop >= this->Count() - 1;
    if (!reachesEnd) kind = EndKind(stop);

    TUndoData* u = FUndoObj->NewStep();
    u->Row = start;
    TRowsText old = GetRowsText(start, stop - start + 1);
    u->OldEndKind = old.EndKind;
    oldRows = old.RowCount;

    // The rows before the range in its logical line, the text, the rows
    // after the range to the end of the (joined) logical line.
    std::string text;
    const TRowsText before = GetRowsText(start, First - start);
    const TRowsText after = GetRowsText(last + 1, stop - last);
    text.reserve(before.Text.size() + Text.size() + after.Text.size());
    text += before.Text;
    text += Text;
    text += after.Text;
    u->OldText = std::move(old.Text);
    u->OldShapes = RowShapes(start, oldRows);
    if (reachesEnd) kind = (!text.empty() && text.back() == '\n') ? ekLineBreak : ekEndOfText;

    // Nothing left of the range at the end of the text: no row at all (an
    // empty last row would be a line the text does not have).
    TEditorStringList rows;
    if (!text.empty()) {
      WrapText(text, rows);
      rows.SetEndKind(rows.Count() - 1, kind);
    }
    newRows = rows.Count();
    u->RowCount = newRows;
    SetRows(start, stop - start + 1, rows);
    reparsed = Reparse(start, true);
  }
  RecordChange(start, oldRows, reparsed, newRows);
}

}  // namespace tarn
