#include "editor/settings/colors.h"

namespace tarn {

TEditorColors::TEditorColors() {
  for (TEditorColor* c :
       {&FAnk, &FComment, &FDBCS, &FInt, &FMail, &FReserve, &FSelect, &FStr, &FSymbol, &FUrl})
    c->OnChange = ChangedHandler();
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

void TEditorColors::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorColors*>(Source)) {
    TUpdateGuard guard(*this);
    FAnk.Assign(&source->FAnk);
    FComment.Assign(&source->FComment);
    FDBCS.Assign(&source->FDBCS);
    FInt.Assign(&source->FInt);
    FMail.Assign(&source->FMail);
    FReserve.Assign(&source->FReserve);
    FSelect.Assign(&source->FSelect);
    FStr.Assign(&source->FStr);
    FSymbol.Assign(&source->FSymbol);
    FUrl.Assign(&source->FUrl);
    return;
  }
  TNotifyPersistent::Assign(Source);
}

}  // namespace tarn
