#include "editor/settings/margin.h"

#include <algorithm>

namespace tarn {

void TEditorMargin::Store(int& Field, int Value) {
  SetField(Field, std::clamp(Value, 0, 100));
}

void TEditorMargin::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorMargin*>(Source)) {
    TUpdateGuard guard(*this);
    FCharacter = source->FCharacter;
    FLeft = source->FLeft;
    FLine = source->FLine;
    FTop = source->FTop;
    UnderlineHeight = source->UnderlineHeight;
    return;
  }
  TNotifyPersistent::Assign(Source);
}

}  // namespace tarn
