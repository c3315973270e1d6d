// One entry of the settings carrier's table: a setting's name, the carrier's
// member that holds it, and the getter and setter through which any holder
// of a set of settings (an editor, a carrier) is read and written. The
// copies between carriers and editors run through the getter and setter, so
// each holder's own setter rules apply (an editor re-wraps, resets the
// tokenizer states, ...); the member lets a setting be found by its path
// below the carrier (see ForEachField).
#pragma once

#include <string_view>

#include "editor/settings/carrier/prop_editor.h"

namespace tarn {

template <class TOwner, class T, class TResult, class TArg>
struct TCarriedSetting {
  std::string_view Name;
  T TOwner::*Member;
  TResult (TPropEditor::*Getter)() const;
  void (TPropEditor::*Setter)(TArg);
  bool Published = true;

  TResult Read(const TPropEditor& Holder) const { return (Holder.*Getter)(); }
  void Write(TPropEditor& Holder, TArg Value) const { (Holder.*Setter)(Value); }
  void Copy(const TPropEditor& From, TPropEditor& To) const { Write(To, Read(From)); }

  T& Get(TOwner& Owner) const { return Owner.*Member; }
  const T& Get(const TOwner& Owner) const { return Owner.*Member; }
  void Set(TOwner& Owner, TArg Value) const { Write(Owner, Value); }
};

template <class TOwner, class T, class TResult, class TArg>
constexpr TCarriedSetting<TOwner, T, TResult, TArg> CarriedSetting(
    std::string_view Name, T TOwner::*Member, TResult (TPropEditor::*Getter)() const,
    void (TPropEditor::*Setter)(TArg)) {
  return {Name, Member, Getter, Setter};
}

}  // namespace tarn
