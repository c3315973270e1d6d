// TEditorScreenStrings: attached editors, the change record, the range
// queries, the line index and the row moves (ReplaceRows: screen_replace.cpp).
#include "editor/model/screen_strings.h"

#include <algorithm>

#include "platform/portable/finally.h"

namespace tarn {

// Changes to the row list reach the attached editors through OnChange, which Rebuilding sets aside
// for a while.
TEditorScreenStrings::TEditorScreenStrings() {
  FUndoObj = CreateUndoObj();
  FWrapOption = CreateWrapOption();
  OnChange = [this](TObject*) { NotifyEditors(); };
}

// OnChange goes first, so that nothing in the teardown can call back into editors. The undo object
// was given a pointer to this list and is released while the list still exists.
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
    // Marked before the rewrap: Wrapper() compares only word wrap, tab and delimiters, and would
    // otherwise cut with the old option values.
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

// The owner editor stands in when none of the attached editors has the focus.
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
  // The record describes one edit: at First, OldRows rows gave way to NewRows, and Reparsed rows
  // had their saved state rewritten. A later call overwrites it.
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
  // Change handlers run from here can still read the record; `after` clears it once this call
  // returns or throws.
  TEditorStringList::SetUpdateState(false);
}

// ---- editors' positions and painting ----

void TEditorScreenStrings::ClampCarets() {
  const int n = Count();
  const bool endOfText = n == 0 || EndKind(n - 1) == ekEndOfText;
  // After a final line break the caret may stand on the empty place below the last row. Three rows
  // ending in a line break give limit 3; ending without one, limit 2; an empty list gives 0.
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
  // Saved states come from the old parser, so they are computed again before the editors paint.
  ComputeStates();
  for (TDocumentEditor* e : FEditors) e->Repaint(false);
}

void TEditorScreenStrings::Clear() {
  CancelSelections();
  FUndoObj->Clear();
  // Recorded while Count() still gives the number of rows about to go.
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
  // Counts the line ends above Row, then takes the row after the last of them. With ends wrapped,
  // break, wrapped, break, row 3 has one line end above it, in row 1, so its line starts at row 2.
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
  // A Count of -1 means up to the end of First's logical line. A Count of 0 puts `last` before
  // First and gives an empty result, which ReplaceRows relies on when no rows precede the change.
  const int last = Count == -1 ? LastRowOfLine(First) : First + Count - 1;
  if (last < First) return result;
  CheckIndex(last);
  result.RowCount = last - First + 1;
  result.EndKind = EndKind(last);
  FRows.AppendText(First, result.RowCount, result.Text);
  return result;
}

std::vector<uint32_t> TEditorScreenStrings::RowShapes(int First, int Count) const {
  std::vector<uint32_t> shapes;
  if (Count <= 0) return shapes;
  CheckIndex(First);
  CheckIndex(First + Count - 1);
  shapes.reserve(static_cast<size_t>(Count));
  FRows.ForEachRow(First, Count, [&](std::string_view row, uint32_t a, void*) {
    // Byte length in the upper bits, end kind in the lower two: 5 bytes with end kind value 1 pack
    // to 21. ReplaceRows unpacks this with >> 2 and & 3, so both must change together.
    shapes.push_back(static_cast<uint32_t>(row.size()) << 2 | row_attribute::EndKind(a));
  });
  return shapes;
}

std::vector<uint16_t> TEditorScreenStrings::RowStates(int First, int Count) const {
  std::vector<uint16_t> states;
  if (Count <= 0) return states;
  CheckIndex(First);
  CheckIndex(First + Count - 1);
  states.reserve(static_cast<size_t>(Count));
  FRows.ForEachRow(First, Count, [&](std::string_view, uint32_t a, void*) {
    // Only the state bits are kept, moved down four places to fit 16 bits; end kinds are in
    // RowShapes.
    states.push_back(static_cast<uint16_t>((a & row_attribute::kStateMask) >> 4));
  });
  return states;
}

void TEditorScreenStrings::AppendRowBreak(int Row, std::string& Text) const {
  // Wrapped and end-of-text rows add nothing, and neither does a row number out of range.
  if (Row >= 0 && Row < Count() && EndKind(Row) == ekLineBreak) Text += "\r\n";
}

std::string TEditorScreenStrings::DocumentText() const {
  if (Count() == 0) return std::string();
  return GetRowsText(0, Count()).Text;
}

// ---- logical lines ----

int TEditorScreenStrings::LineIndexOfRow(int Row) const {
  // Without word wrap each row is a whole line, so the two numbers are equal. Otherwise Row may
  // also be Count(), which counts the line ends of the whole list.
  if (!FWordWrap) return Row;
  return FRows.LineEndsBefore(std::clamp(Row, 0, Count()));
}

int TEditorScreenStrings::LineCount() const {
  const int n = Count();
  if (n == 0) return 0;
  // A last row that is still wrapped belongs to a line with no line end to count, so it adds one.
  return FRows.LineEnds() + (EndKind(n - 1) == ekWrapped ? 1 : 0);
}

// Inverse of LineIndexOfRow for rows that start a line. Line may equal LineCount(), which gives
// Count(), the place after the last row.
int TEditorScreenStrings::LineToRow(int Line) const {
  if (Line < 0 || Line > LineCount()) ListIndexError(Line);
  if (Line == 0) return 0;
  // Line follows an unfinished last line, so there is no line end to look up.
  if (Line - 1 >= FRows.LineEnds()) return Count();
  return FRows.RowOfLineEnd(Line - 1) + 1;
}

// ---- row moves ----

void TEditorScreenStrings::SetRows(int First, int Count, const TPointerStringList& Rows) {
  auto bracket = UpdateBracket(*this);
  ReplaceRowRange(First, Count, Rows);
}

void TEditorScreenStrings::DeleteRows(int First, int N) {
  // ReplaceRows may pass no old rows at all, or a start at the end of the list; both leave the
  // rows alone.
  if (First < 0 || First >= Count() || N == 0) return;
  auto bracket = UpdateBracket(*this);
  DeleteRowRange(First, N);
}

// Takes Rows by non-const reference because the rows are moved out of it; InsertRows leaves its
// argument as it was. Inside ReplaceRows this bracket nests in the outer one.
void TEditorScreenStrings::MoveRowsIn(int At, TPointerStringList& Rows) {
  auto bracket = UpdateBracket(*this);
  MoveRowRangeIn(At, Rows);
}

void TEditorScreenStrings::InsertRows(int At, const TPointerStringList& Rows) {
  auto bracket = UpdateBracket(*this);
  InsertRowRange(At, Rows);
}

}  // namespace tarn
