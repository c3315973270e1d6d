#include "editor/settings/carrier/editor_prop.h"

#include <exception>
#include <string_view>

#include "editor/settings/field_table.h"

namespace tarn {
namespace {

// Copies every setting in table order but the one named Skip. A failing
// step ends the copy without a report: false then.
bool CopySettings(const TPropEditor& Source, TPropEditor& Dest, std::string_view Skip = {}) {
  try {
    VisitFields<TEditorProp>([&](const auto& Setting) {
      if (Setting.Name != Skip) Setting.Copy(Source, Dest);
    });
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

TEditorProp::TEditorProp(TObject* Owner) : FOwner(Owner), FView(this) {
  FFont.SetColor(clWindowText);
  FFont.SetName("FixedSys");
  FReserveWordList.SetSorted(true);
  FReserveWordList.SetDuplicates(dupIgnore);
}

void TEditorProp::SetColor(TColor Value) {
  if (Value == FColor) return;
  FColor = Value;
  Fire(OnColorChanged, this);
}

void TEditorProp::SetScrollBars(TScrollStyle Value) {
  if (Value == FScrollBars) return;
  FScrollBars = Value;
  Fire(OnScrollBarsChanged, this);
}

void TEditorProp::SetWordWrap(bool Value) {
  if (Value == FWordWrap) return;
  FWordWrap = Value;
  Fire(OnWordWrapChanged, this);
}

void TEditorProp::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorProp*>(Source)) {
    Assign(*static_cast<const TPropEditor*>(source));
    return;
  }
  TPersistent::Assign(Source);
}

void TEditorProp::Assign(const TPropEditor& Source) {
  if (&Source != this) CopySettings(Source, *this);
}

void TEditorProp::AssignTo(TPropEditor& Dest) const {
  // The table ends with word wrap, then the wrap options: switching wrapping
  // off goes first. Switching it on waits for the options, so that the editor
  // never re-wraps with stale ones.
  if (!FWordWrap) {
    CopySettings(*this, Dest);
    return;
  }
  if (!CopySettings(*this, Dest, "WordWrap")) return;
  try {
    Dest.SetWordWrap(true);
  } catch (const std::exception&) {
  }
}

void TEditorProp::AssignTo(TPersistent* Dest) const {
  if (auto* dest = dynamic_cast<TEditorProp*>(Dest)) {
    dest->Assign(this);
    return;
  }
  TPersistent::AssignTo(Dest);
}

}  // namespace tarn
