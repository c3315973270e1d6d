#include "editor/settings/caret.h"

#include <algorithm>

namespace tarn {

TEditorCaret::TEditorCaret() {
  FCursors.OnChange = ChangedHandler();
}

void TEditorCaret::SetStyle(TEditorCaretStyle Value) {
  SetField(FStyle, Value);
}

void TEditorCaret::SetTabSpaceCount(int Value) {
  Value = std::clamp(Value, 2, 8);
  Value -= Value % 2;
  SetField(FTabSpaceCount, Value);
}

void TEditorCaret::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorCaret*>(Source)) {
    TUpdateGuard guard(*this);
    AutoCursor = source->AutoCursor;
    AutoIndent = source->AutoIndent;
    BackSpaceUnIndent = source->BackSpaceUnIndent;
    FCursors.Assign(&source->FCursors);
    FreeCaret = source->FreeCaret;
    InTab = source->InTab;
    KeepCaret = source->KeepCaret;
    LockScroll = source->LockScroll;
    NextLine = source->NextLine;
    PrevSpaceIndent = source->PrevSpaceIndent;
    RowSelect = source->RowSelect;
    SelDragMode = source->SelDragMode;
    SelMove = source->SelMove;
    SoftTab = source->SoftTab;
    FStyle = source->FStyle;
    TabIndent = source->TabIndent;
    FTabSpaceCount = source->FTabSpaceCount;
    return;
  }
  TNotifyPersistent::Assign(Source);
}

}  // namespace tarn
