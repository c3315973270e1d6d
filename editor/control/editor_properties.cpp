// TEditor: the setters of the published properties and the document's
// properties seen through the editor.
#include <algorithm>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {

// Applies property changes and refreshes what depends on them. Border, scroll bars, read-only and
// overwrite mode belong to this editor, while wrapping, its options and the undo limit live in the
// document and so reach the other editors sharing it.
void TEditor::SetBorderStyle(TBorderStyle Value) {
  if (Value == FBorderStyle) return;
  FBorderStyle = Value;
  RecreateWnd();
}

void TEditor::SetLines(const TStrings& Value) {
  FLines->Assign(&Value);
}

void TEditor::SetReadOnly(bool Value) {
  // A change during a selection drag is dropped, not kept for later.
  if (Value == FReadOnly || FSelection.Dragging()) return;
  FReadOnly = Value;
  if (FReadOnly && Selected()) SetCursor(FCaret->Cursors().DefaultCursor);
}

void TEditor::SetReserveWordList(const TStrings& Value) {
  if (FReserveWordList->Equals(Value)) return;
  FReserveWordList->Assign(&Value);
  // IsReserveWord reads this set, so it has to be refilled before the states are computed again.
  FReserveWords.Clear();
  for (int i = 0; i < FReserveWordList->Count(); ++i)
    FReserveWords.Add(FReserveWordList->StringRef(i));
  FRows->ComputeStates();
  Invalidate();
}

void TEditor::SetScrollBars(TScrollStyle Value) {
  if (Value == FScrollBars) return;
  FScrollBars = Value;
  // Without a window, storing the value is enough: CreateParams turns it into style bits.
  if (!HandleAllocated()) return;
  ApplyScrollBarStyle();
  // The bars' page sizes come from the visible counts, so the metrics go first.
  UpdateMetrics();
  UpdateScrollBars();
}

void TEditor::ApplyScrollBarStyle() {
  ShowScrollBar(SB_HORZ, FScrollBars == ssHorizontal || FScrollBars == ssBoth);
  ShowScrollBar(SB_VERT, FScrollBars == ssVertical || FScrollBars == ssBoth);
}

int TEditor::UndoListMax() const {
  return FRows->UndoObj().UndoListMax();
}

void TEditor::SetUndoListMax(int Value) {
  // Limits below 64 are raised: 10 becomes 64, 200 stays.
  FRows->UndoObj().SetUndoListMax(std::max(64, Value));
}

void TEditor::SetView(const TEditorViewInfo& Value) {
  // Copies into the existing view instead of replacing it, since SettingsChanged recognises the
  // view by its pointer.
  FView->Assign(&Value);
  ScrollCaretIntoView();
  SetCaretScreenPos();
}

bool TEditor::WordWrap() const {
  return FRows->WordWrap();
}

void TEditor::SetWordWrap(bool Value) {
  FRows->SetWordWrap(Value);
}

TEditorWrapOption& TEditor::WrapOption() {
  return FRows->WrapOption();
}

const TEditorWrapOption& TEditor::WrapOption() const {
  return FRows->WrapOption();
}

void TEditor::SetWrapOption(const TEditorWrapOption& Value) {
  FRows->WrapOption().Assign(&Value);
}

int TEditor::RowCount() const {
  return FRows->Count();
}

void TEditor::SetOverwriteMode(bool Value) {
  if (Value == FOverwriteMode) return;
  FOverwriteMode = Value;
  UpdateCaret();
}

int TEditor::ScreenHeight() const {
  if (!TPlatform::Installed()) return kDefaultScreenHeight;
  const int height = Platform().GetSystemMetrics(SM_CYSCREEN);
  // A metric of zero or less falls back to the default, as a missing platform does, so Layout gets
  // a usable height.
  return height > 0 ? height : kDefaultScreenHeight;
}

}  // namespace tarn
