/*
 * Spreads one colour or style over the classes that ForEachTextClass visits. Each setter holds an
 * update guard on the whole set, not on the single colours, until its walk has finished.
 */
#include "editor/settings/colors.h"

namespace tarn {

TEditorColors::TEditorColors() {
  WireSubObjects(*this);
}

void TEditorColors::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

void TEditorColors::SetAllBkColor(TColor Value) {
  TUpdateGuard guard(*this);
  ForEachTextClass([Value](TEditorColor& c) { c.SetBkColor(Value); });
}

void TEditorColors::SetAllColor(TColor Value) {
  TUpdateGuard guard(*this);
  ForEachTextClass([Value](TEditorColor& c) { c.SetColor(Value); });
}

void TEditorColors::SetAllStyle(TFontStyles Value) {
  TUpdateGuard guard(*this);
  ForEachTextClass([Value](TEditorColor& c) { c.SetStyle(Value); });
}

}  // namespace tarn
