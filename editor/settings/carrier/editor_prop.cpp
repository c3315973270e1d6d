#include "editor/settings/carrier/editor_prop.h"

#include <exception>

namespace tarn {
namespace {

// The copy from an editor or a carrier into a carrier; both sources offer the
// same getters. A failing step ends the copy without a report.
template <class TSource>
void CopyInto(TEditorProp& Dest, const TSource& Source) {
  try {
    Dest.SetColor(Source.Color());
    Dest.SetCaret(Source.Caret());
    Dest.SetFont(Source.Font());
    Dest.SetLeftbar(Source.Leftbar());
    Dest.SetMargin(Source.Margin());
    Dest.SetMarks(Source.Marks());
    Dest.SetReserveWordList(Source.ReserveWordList());
    Dest.SetRuler(Source.Ruler());
    Dest.SetScrollBars(Source.ScrollBars());
    Dest.SetView(Source.View());
    Dest.SetWordWrap(Source.WordWrap());
    Dest.SetWrapOption(Source.WrapOption());
  } catch (const std::exception&) {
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
    if (source != this) CopyInto(*this, *source);
    return;
  }
  TPersistent::Assign(Source);
}

void TEditorProp::Assign(const TPropEditor& Source) {
  CopyInto(*this, Source);
}

void TEditorProp::AssignTo(TPropEditor& Dest) const {
  try {
    Dest.SetColor(FColor);
    Dest.SetCaret(FCaret);
    Dest.SetFont(FFont);
    Dest.SetLeftbar(FLeftbar);
    Dest.SetMargin(FMargin);
    Dest.SetMarks(FMarks);
    Dest.SetReserveWordList(FReserveWordList);
    Dest.SetRuler(FRuler);
    Dest.SetScrollBars(FScrollBars);
    Dest.SetView(FView);
    // The editor never re-wraps with stale options.
    if (FWordWrap) {
      Dest.SetWrapOption(FWrapOption);
      Dest.SetWordWrap(true);
    } else {
      Dest.SetWordWrap(false);
      Dest.SetWrapOption(FWrapOption);
    }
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
