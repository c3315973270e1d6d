// TEditor: how settings changes and text changes reach the editor, and what
// the document tells and asks it (TDocumentEditor).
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
    PrepareTagColors();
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

void TEditor::Repaint(bool ScrollBars) {
  if (ScrollBars) UpdateScrollBars();
  Invalidate();
}

void TEditor::ClampToLastRow(int ARowCount, int LastRow) {
  if (FRow >= ARowCount) SetRow(LastRow);
  if (FTopRow >= ARowCount) SetTopRow(LastRow);
}

void TEditor::BeginRowsUpdate() {
  HideCaret();
  HideUnderline();
  SetCaretUpdateLocked(true);
  // Drawing is off for the whole bracket.
  if (Visible() && HandleAllocated()) SetRedraw(false);
}

bool TEditor::EndRowsUpdate() {
  ShowUnderline();
  ShowCaret();
  SetCaretUpdateLocked(false);
  UpdateCaret();
  if (!Visible()) return false;
  if (HandleAllocated()) SetRedraw(true);
  return true;
}

TDocumentLayout TEditor::Layout() const {
  TDocumentLayout layout;
  layout.TabSpaceCount = FCaret->TabSpaceCount();
  layout.Delimiters = &FDelimiters;
  layout.RowHeight = RowHeight();
  layout.ScreenHeight = ScreenHeight();
  layout.TopRow = FTopRow;
  layout.BracketCount = BracketCount();
  return layout;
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
