// Field tables of the settings objects. Each settings class lists its
// properties once, in published order, as
//   static constexpr auto Fields() { return std::tuple{...}; }
// with one descriptor per property:
//   SetterField(name, member, default, setter): a value with a published
//     setter (the setter's rules apply to writes by name);
//   DirectField(name, member, default): a value written directly, without
//     a setter and without notification;
//   ObjectField(name, member): a settings object held inside.
// Construction defaults, Assign, the wiring of sub-objects to their owner,
// the carrier's copies and the lookup of a setting by its dotted path
// ("Caret.TabSpaceCount", the names a configuration file or a preferences
// dialog refers to) are all driven by that one list.
#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "editor/settings/notify_persistent.h"

namespace tarn {

// A table's defaults are literals: a text default is a C string, so that the
// tables stay constant expressions.
template <class T>
using TFieldDefault = std::conditional_t<std::is_same_v<T, std::string>, const char*, T>;

// One value of a settings object.
template <class TOwner, class T, class TArg = const T&>
struct TValueField {
  std::string_view Name;
  // The storage: Assign copies it as it is (setter rules are not applied).
  T TOwner::*Member;
  TFieldDefault<T> Default;
  // Null for a direct field.
  void (TOwner::*Setter)(TArg) = nullptr;
  // False for state an owner keeps in the object that is no setting.
  bool Published = true;

  const T& Get(const TOwner& Owner) const { return Owner.*Member; }
  // A write by name: through the setter (its rules and notification), or
  // stored directly.
  void Set(TOwner& Owner, const T& Value) const {
    if (Setter)
      (Owner.*Setter)(Value);
    else
      Owner.*Member = Value;
  }
};

// A settings object (or a collection) held inside another. It is never
// replaced: Assign assigns into it.
template <class TOwner, class T>
struct TObjectField {
  std::string_view Name;
  T TOwner::*Member;
  bool Published = true;

  const T& Get(const TOwner& Owner) const { return Owner.*Member; }
};

template <class TOwner, class T, class TArg>
constexpr TValueField<TOwner, T, TArg> SetterField(std::string_view Name, T TOwner::*Member,
                                                   std::type_identity_t<TFieldDefault<T>> Default,
                                                   void (TOwner::*Setter)(TArg)) {
  return {Name, Member, Default, Setter};
}

template <class TOwner, class T>
constexpr TValueField<TOwner, T> DirectField(std::string_view Name, T TOwner::*Member,
                                             std::type_identity_t<TFieldDefault<T>> Default) {
  return {Name, Member, Default};
}

template <class TOwner, class T>
constexpr TObjectField<TOwner, T> ObjectField(std::string_view Name, T TOwner::*Member) {
  return {Name, Member};
}

template <class TField>
constexpr TField Unpublished(TField Field) {
  Field.Published = false;
  return Field;
}

template <class T>
concept HasFieldTable = requires {
  std::tuple_size<decltype(T::Fields())>::value;
};

template <class F>
inline constexpr bool IsValueField = false;
template <class TOwner, class T, class TArg>
inline constexpr bool IsValueField<TValueField<TOwner, T, TArg>> = true;

template <class F>
inline constexpr bool IsObjectField = false;
template <class TOwner, class T>
inline constexpr bool IsObjectField<TObjectField<TOwner, T>> = true;

// Calls Visit(Field) for every descriptor of T's table, in table order.
template <HasFieldTable T, class F>
constexpr void VisitFields(F&& Visit) {
  std::apply([&Visit](const auto&... Field) { (Visit(Field), ...); }, T::Fields());
}

// The construction defaults, stored directly (no notification).
template <HasFieldTable T>
void ResetFields(T& Object) {
  VisitFields<T>([&Object](const auto& Field) {
    if constexpr (IsValueField<std::decay_t<decltype(Field)>>) Object.*Field.Member = Field.Default;
  });
}

// The copy of Assign, in table order: each value stored as it is where it
// differs, each sub-object assigned (it reports through its owner).
template <HasFieldTable T>
void CopyFields(T& Dest, const T& Source) {
  VisitFields<T>([&Dest, &Source](const auto& Field) {
    auto& dest = Dest.*Field.Member;
    const auto& source = Source.*Field.Member;
    if constexpr (IsObjectField<std::decay_t<decltype(Field)>>)
      dest.Assign(&source);
    else if (!(dest == source))
      dest = source;
  });
}

// Makes every sub-object report its changes as changes of Owner.
template <HasFieldTable T>
void WireSubObjects(T& Owner) {
  VisitFields<T>([&Owner](const auto& Field) {
    if constexpr (IsObjectField<std::decay_t<decltype(Field)>>)
      (Owner.*Field.Member).OnChange = Owner.ChangedHandler();
  });
}

// Assign of a settings object with a table: from a T (or a descendant) every
// field is copied inside one update bracket, whose end is the one
// notification (also when nothing differed); any other source gets the
// class library's assign error.
template <HasFieldTable T>
void AssignFields(T& Dest, const TPersistent* Source) {
  if (auto* source = dynamic_cast<const T*>(Source)) {
    TUpdateGuard guard(Dest);
    CopyFields(Dest, *source);
    return;
  }
  Dest.TNotifyPersistent::Assign(Source);
}

// Calls Visit(Path, Owner, Field) for every setting below Object, depth
// first in table order: sub-objects with a table of their own are entered
// (their names joined with "."), every other field is visited with the
// object that holds it.
template <HasFieldTable T, class F>
void ForEachField(T& Object, F&& Visit, const std::string& Prefix = {}) {
  VisitFields<std::remove_const_t<T>>([&](const auto& Field) {
    const std::string path = Prefix + std::string(Field.Name);
    auto& value = Object.*Field.Member;
    if constexpr (HasFieldTable<std::remove_cvref_t<decltype(value)>>)
      ForEachField(value, Visit, path + ".");
    else
      Visit(path, Object, Field);
  });
}

// Calls Visit(Owner, Field) for the setting at Path (as ForEachField names
// it); false when there is none.
template <HasFieldTable T, class F>
bool VisitFieldAt(T& Object, std::string_view Path, F&& Visit) {
  bool found = false;
  ForEachField(Object, [&](const std::string& FieldPath, auto& Owner, const auto& Field) {
    if (found || FieldPath != Path) return;
    found = true;
    Visit(Owner, Field);
  });
  return found;
}

}  // namespace tarn
