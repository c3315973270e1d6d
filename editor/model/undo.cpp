#include "editor/model/undo.h"

#include <algorithm>

#include "editor/model/screen_strings.h"
#include "platform/portable/finally.h"

namespace tarn {

// ---- TEditorUndoObj ----

namespace {

// The rows Shapes describes, cut from Text; false when they do not fit it.
bool RowsFromShapes(const std::string& Text, const std::vector<uint32_t>& Shapes,
                    TPointerStringList& Rows) {
  size_t at = 0;
  for (uint32_t shape : Shapes) {
    const size_t length = shape >> 2;
    const TEndKind kind = static_cast<TEndKind>(shape & 3);
    const size_t breakBytes = kind == ekLineBreak ? 2 : 0;
    if (at + length + breakBytes > Text.size()) return false;
    Rows.AddRow(std::string_view(Text).substr(at, length), kind);
    at += length + breakBytes;
  }
  return at == Text.size();
}

void CaretOf(const TEditorScreenStrings& Rows, int32_t& CaretRow, int32_t& CaretCol) {
  TDocumentEditor* e = Rows.FocusedEditor();
  CaretRow = e ? e->Row() : 0;
  CaretCol = e ? e->Col() : 0;
}

}  // namespace

TUndoData* TEditorUndoObj::NewStep() {
  TUndoData& step = FUndoList.emplace_back();
  CaretOf(*FRows, step.CaretRow, step.CaretCol);
  // Never the step just made, whatever the maximum says: the caller fills it.
  if (FUndoList.size() > static_cast<size_t>(std::max(1, FUndoListMax))) FUndoList.pop_front();
  if (!FReplaying) FRedoList.clear();
  return &step;
}

void TEditorUndoObj::PushRedo(const TUndoData& Step) {
  TUndoData& copy = FRedoList.emplace_back();
  CaretOf(*FRows, copy.CaretRow, copy.CaretCol);
  copy.Row = Step.Row;
  copy.RowCount = Step.RowCount;
  copy.OldEndKind = Step.OldEndKind;
  copy.OldText = Step.OldText;
  copy.OldShapes = Step.OldShapes;
}

void TEditorUndoObj::Clear() {
  FRedoList.clear();
  FUndoList.clear();
}

TEditorUndoObj::TApplied TEditorUndoObj::Apply(const TUndoData& Step) {
  TApplied a;
  if (Step.RowCount > 0) {
    TRowsText old = FRows->GetRowsText(Step.Row, Step.RowCount);
    a.OldEndKind = old.EndKind;
    a.OldRowCount = old.RowCount;
    a.OldText = std::move(old.Text);
    a.OldShapes = FRows->RowShapes(Step.Row, Step.RowCount);
    FRows->DeleteRows(Step.Row, Step.RowCount);
  }
  if (Step.OldEndKind != ekNone) {
    TEditorStringList rows;
    if (Step.OldShapes.empty() || !RowsFromShapes(Step.OldText, Step.OldShapes, rows)) {
      FRows->WrapText(Step.OldText, rows);
      int last = rows.Count() - 1;
      if (Step.OldEndKind == ekWrapped && last > 0 && rows.RowText(last).empty())
        rows.Delete(last--);
    }
    rows.SetEndKind(rows.Count() - 1, Step.OldEndKind);
    a.NewRowCount = rows.Count();
    FRows->InsertRows(Step.Row, rows);
  }
  const int reparsed = FRows->Reparse(Step.Row, true);
  FRows->RecordChange(Step.Row, a.OldRowCount, reparsed, a.NewRowCount);
  return a;
}

void TEditorUndoObj::Undo() {
  Replay(FUndoList, true);
}

void TEditorUndoObj::Redo() {
  Replay(FRedoList, false);
}

void TEditorUndoObj::Replay(TUndoSteps& From, bool Undoing) {
  if (From.empty()) return;
  TUndoData* s = &From.back();
  TDocumentEditor* e = FRows->FocusedEditor();
  if (e) e->HideCaret();
  TFinally show([e] {
    if (e) e->ShowCaret();
  });
  const int32_t caretRow = s->CaretRow;
  const int32_t caretCol = s->CaretCol;
  {
    auto bracket = UpdateBracket(*FRows);
    TApplied a = Apply(*s);
    if (Undoing) {
      // The step turned into its inverse goes to the redo stack; it leaves
      // the undo stack as soon as the rows have changed.
      s->RowCount = a.NewRowCount;
      s->OldEndKind = a.OldEndKind;
      s->OldText = std::move(a.OldText);
      s->OldShapes = std::move(a.OldShapes);
      PushRedo(*s);
    } else {
      FReplaying = true;
      TFinally replayed([this] { FReplaying = false; });
      TUndoData* u = NewStep();
      u->Row = s->Row;
      u->RowCount = a.NewRowCount;
      u->OldEndKind = a.OldEndKind;
      u->OldText = std::move(a.OldText);
      u->OldShapes = std::move(a.OldShapes);
    }
    From.pop_back();
  }
  if (e) {
    e->SetRow(caretRow);
    e->SetCol(caretCol);
  }
}

}  // namespace tarn
