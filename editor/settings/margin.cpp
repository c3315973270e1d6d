/*
 * Table-driven defaults and copying for the margins, with one shared clamping store behind the
 * published setters.
 */
#include "editor/settings/margin.h"

#include <algorithm>

namespace tarn {

TEditorMargin::TEditorMargin() {
  ResetFields(*this);
}

void TEditorMargin::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

void TEditorMargin::Store(int& Field, int Value) {
  // 250 becomes 100 and -5 becomes 0; a value that clamps to the stored one causes no
  // notification.
  SetField(Field, std::clamp(Value, 0, 100));
}

}  // namespace tarn
