#include "editor/model/undo.h"

#include <algorithm>

#include "editor/model/screen_strings.h"
#include "platform/portable/finally.h"

namespace tarn {

// ---- TEditorUndoObj ----

namespace {

// The rows Shapes describes, cut from Text, with the saved states States
// holds (when it holds one for each); false when they do not fit the text.
bool RowsFromShapes(const std::string& Text, const std::vector<uint32_t>& Shapes,
                    const std::vector<uint16_t>& States, TPointerStringList& Rows) {
  const bool states = States.size() == Shapes.size();
  size_t at = 0;
  for (size_t i = 0; i < Shapes.size(); ++i) {
    const uint32_t shape = Shapes[i];
    const size_t length = shape >> 2;
    const TEndKind kind = static_cast<TEndKind>(shape & 3);
    const size_t breakBytes = kind == ekLineBreak ? 2 : 0;
    if (at + length + breakBytes > Text.size()) return false;
    const int row = Rows.AddRow(std::string_view(Text).substr(at, length), kind);
    if (states && States[i] != 0)
      Rows.SetAttribute(row,
                        row_attribute::WithEndKind(static_cast<uint32_t>(States[i]) << 4, kind));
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
  copy.OldStates = Step.OldStates;
}

void TEditorUndoObj::Clear() {
  FRedoList.clear();
  FUndoList.clear();
}

TEditorUndoObj::TApplied TEditorUndoObj::Apply(TUndoData& Step) {
  TApplied a;
  if (Step.RowCount > 0) {
    TRowsText old = FRows->GetRowsText(Step.Row, Step.RowCount);
    a.OldEndKind = old.EndKind;
    a.OldRowCount = old.RowCount;
    a.OldText = std::move(old.Text);
    a.OldShapes = FRows->RowShapes(Step.Row, Step.RowCount);
    a.OldStates = FRows->RowStates(Step.Row, Step.RowCount);
    FRows->DeleteRows(Step.Row, Step.RowCount);
  }
  bool withStates = false;
  if (Step.OldEndKind != ekNone) {
    TEditorStringList rows;
    withStates = !Step.OldShapes.empty() && Step.OldStates.size() == Step.OldShapes.size();
    if (Step.OldShapes.empty() ||
        !RowsFromShapes(Step.OldText, Step.OldShapes, Step.OldStates, rows)) {
      withStates = false;
      rows.Clear();
      FRows->WrapText(Step.OldText, rows);
      int last = rows.Count() - 1;
      if (Step.OldEndKind == ekWrapped && last > 0 && rows.RowText(last).empty())
        rows.Delete(last--);
    }
    rows.SetEndKind(rows.Count() - 1, Step.OldEndKind);
    a.NewRowCount = rows.Count();
    // The rows hold the text now: a large step's text is not kept twice
    // while they go in.
    Step.OldText = std::string();
    Step.OldShapes = {};
    Step.OldStates = {};
    FRows->MoveRowsIn(Step.Row, rows);
  }
  // Rows put back with their states need the walk only from the row after
  // them (it starts at the nearest state above); what it rewrites there
  // counts as reparsed after the new rows.
  int reparsed = 0;
  if (withStates)
    reparsed = a.NewRowCount + FRows->Reparse(Step.Row + a.NewRowCount, true);
  else
    reparsed = FRows->Reparse(Step.Row, true);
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
      s->OldStates = std::move(a.OldStates);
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
      u->OldStates = std::move(a.OldStates);
    }
    From.pop_back();
  }
  if (e) {
    e->SetRow(caretRow);
    e->SetCol(caretCol);
  }
}

}  // namespace tarn
