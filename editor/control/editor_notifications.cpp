// TEditor: how settings changes and text changes reach the editor.
#include "editor/control/editor.h"
#include "editor/control/view/editor_screen.h"
#include "editor/model/screen_strings.h"

namespace tarn {

void TEditor::SettingsChanged(TObject* Sender) {
  // The underline height follows the mark whichever object changed: a margin
  // copied from elsewhere brings another editor's value along.
  FMargin->UnderlineHeight = FMarks->Underline().Visible() ? 1 : 0;
  if (Sender == FView.get()) {
    if (FQuietViewChange) return;
    // Colours, brackets, reserved words or quoting may have changed.
    FRows->ComputeStates();
  }
  if (!HandleAllocated()) return;
  UpdateMetrics();
  UpdateScrollBars();
  if (Sender == FLeftbar.get()) {
    CreateLeftbarEdge();
    UpdateCornerImage();
  } else if (Sender == FMargin.get() || Sender == FRuler.get()) {
    UpdateRuler();
    UpdateCornerImage();
  }
  Invalidate();
  if (Sender == FCaret.get()) {
    UpdateCaret();
    return;
  }
  ScrollCaretIntoView();
  SetCaretScreenPos();
}

void TEditor::RowsChanged() {
  FScreen->Update();
  if (FLeftbar->Visible() && FLeftbar->ShowNumber() && CalcLeftbarDigits()) {
    const int old = FGeometry.LeftbarWidth();
    CalcLeftbarWidth();
    UpdateCornerImage();
    ScrollLeftbarWidth(old, FGeometry.LeftbarWidth());
    CalcVisibleCols();
  }
  // The document re-clamps positions after its edits, but emptying it
  // leaves the scroll position alone.
  if (FTopRow > RowCount()) SetTopRow(RowCount());
  UpdateScrollBars();
  if (FRows->Changed()) {
    FModified = true;
    Fire(OnChange, this);
  }
}

}  // namespace tarn
