#include "editor/settings/marks.h"

namespace tarn {

void TEditorMark::SetColor(TColor Value) {
  SetField(FColor, Value);
}

void TEditorMark::SetVisible(bool Value) {
  SetField(FVisible, Value);
}

void TEditorMark::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorMark*>(Source)) {
    FColor = source->FColor;
    FVisible = source->FVisible;
    DoChange();
    return;
  }
  TNotifyPersistent::Assign(Source);
}

TEditorMarks::TEditorMarks() {
  FEofMark.OnChange = ChangedHandler();
  FRetMark.OnChange = ChangedHandler();
  FUnderline.OnChange = ChangedHandler();
}

void TEditorMarks::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorMarks*>(Source)) {
    TUpdateGuard guard(*this);
    FEofMark.Assign(&source->FEofMark);
    FRetMark.Assign(&source->FRetMark);
    FUnderline.Assign(&source->FUnderline);
    return;
  }
  TNotifyPersistent::Assign(Source);
}

}  // namespace tarn
