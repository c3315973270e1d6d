// Shared helpers of the settings tests: a flat, printable picture of every
// property of a settings object (so tests compare whole objects and see
// which property differs), a filler that moves every property away from its
// default through the published setters and fields (written apart from the
// field tables, so that it shows what a table lacks), and a counter of
// change notifications.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "editor/settings/brackets.h"
#include "editor/settings/caret.h"
#include "editor/settings/color.h"
#include "editor/settings/colors.h"
#include "editor/settings/cursors.h"
#include "editor/settings/field_table.h"
#include "editor/settings/leftbar.h"
#include "editor/settings/margin.h"
#include "editor/settings/marks.h"
#include "editor/settings/ruler.h"
#include "editor/settings/view_info.h"
#include "editor/settings/wrap_option.h"

namespace tarn::test {

using TSnapshot = std::map<std::string, std::string>;

template <class T>
std::string V(const T& v) {
  if constexpr (std::is_same_v<T, bool>)
    return v ? "true" : "false";
  else if constexpr (std::is_enum_v<T>)
    return "enum " + std::to_string(static_cast<int>(v));
  else if constexpr (std::is_integral_v<T>)
    return std::to_string(v);
  else if constexpr (std::is_same_v<T, TFontStyles>)
    return "styles " + std::to_string(v.Bits());
  else
    return "\"" + std::string(v) + "\"";
}

// The bracket collection (no table): its count and each item's fields.
inline void Collect(TSnapshot& s, const std::string& Prefix, const TEditorBracketCollection& o,
                    bool PublishedOnly = false);

// Every field of a settings object, named by its path after Prefix (read
// through the table, so a field the table lacks is missing here too).
// PublishedOnly leaves out the state owners keep in the objects.
template <HasFieldTable T>
void Collect(TSnapshot& s, const std::string& Prefix, const T& o, bool PublishedOnly = false) {
  ForEachField(o, [&](const std::string& Path, const auto& Owner, const auto& Field) {
    if (!Field.Published && PublishedOnly) return;
    const auto& value = Field.Get(Owner);
    using TValue = std::remove_cvref_t<decltype(value)>;
    if constexpr (std::is_same_v<TValue, TEditorBracketCollection>)
      Collect(s, Prefix + Path + ".", value, PublishedOnly);
    else
      s[Prefix + Path] = V(value);
  });
}

inline void Collect(TSnapshot& s, const std::string& Prefix, const TEditorBracketCollection& o,
                    bool PublishedOnly) {
  s[Prefix + "Count"] = V(o.Count());
  for (int i = 0; i < o.Count(); ++i)
    Collect(s, Prefix + "[" + std::to_string(i) + "].", *o.Items(i), PublishedOnly);
}

template <class T>
TSnapshot Snapshot(const T& o) {
  TSnapshot s;
  Collect(s, "", o);
  return s;
}

// The kinds of value a settings field holds.
template <class T>
concept SettingValue = std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_enum_v<T> ||
    std::is_same_v<T, std::string> || std::is_same_v<T, TFontStyles>;

// Values other than Value, the first that a setter keeps being the one to
// use (a setter may clamp the first back).
template <SettingValue T>
std::vector<T> OtherValues(const T& Value) {
  if constexpr (std::is_same_v<T, bool>)
    return {!Value};
  else if constexpr (std::is_enum_v<T>)
    return {static_cast<T>(static_cast<int>(Value) == 0 ? 1 : 0)};
  else if constexpr (std::is_same_v<T, std::string>)
    return {Value.empty() ? std::string("'") : Value + "x"};
  else if constexpr (std::is_same_v<T, TFontStyles>)
    return {Value.Contains(fsItalic) ? TFontStyles{} : Value | TFontStyles{fsItalic}};
  else
    return {static_cast<T>(Value + 2), static_cast<T>(Value - 2)};
}

// Calls Check(Path) once for every value field below Object (the published
// ones only, when asked) while that field alone holds another value, set
// through the table (so through its setter); the field gets its value back
// afterwards.
template <class T, class F>
void ForEachMovedField(T& Object, F&& Check, bool PublishedOnly = false) {
  ForEachField(Object, [&](const std::string& Path, auto& Owner, const auto& Field) {
    using TValue = std::remove_cvref_t<decltype(Field.Get(Owner))>;
    if constexpr (SettingValue<TValue>) {
      if (PublishedOnly && !Field.Published) return;
      SCOPED_TRACE(Path);
      const TValue before = Field.Get(Owner);
      for (const TValue& other : OtherValues(before)) {
        Field.Set(Owner, other);
        if (!(Field.Get(Owner) == before)) break;
      }
      if (Field.Get(Owner) == before) {
        ADD_FAILURE() << "the setter keeps no other value";
        return;
      }
      Check(Path);
      Field.Set(Owner, before);
    }
  });
}

// Fill: with an odd Seed every property gets a value other than its
// construction default; an even Seed moves the two-valued switches off
// their defaults in a pattern drawn from the seed, so that a switch copied
// from the wrong field shows. Numbers, colours and texts vary with the seed.
class TSwitches {
 public:
  explicit TSwitches(int Seed) : FAll(Seed % 2 != 0), FRandom(static_cast<unsigned>(Seed)) {}
  bool operator()(bool Default) { return (FAll || (FRandom() & 1)) ? !Default : Default; }
  template <class E>
  E operator()(E Default, E Other) {
    return (*this)(false) ? Other : Default;
  }

 private:
  bool FAll;
  std::mt19937 FRandom;
};

inline void Fill(TEditorCursors& o, int Seed = 1) {
  o.DefaultCursor = static_cast<TCursor>(-20 + Seed);
  o.DragSelCursor = static_cast<TCursor>(-13 - Seed);
  o.DragSelCopyCursor = static_cast<TCursor>(7 + Seed);
  o.InSelCursor = static_cast<TCursor>(-2 - Seed);
  o.LeftMarginCursor = static_cast<TCursor>(9 + Seed);
}

inline void Fill(TEditorCaret& o, int Seed = 1) {
  TSwitches off(Seed);
  o.AutoCursor = off(true);
  o.AutoIndent = off(true);
  o.BackSpaceUnIndent = off(true);
  Fill(o.Cursors(), Seed);
  o.FreeCaret = off(true);
  o.InTab = off(false);
  o.KeepCaret = off(false);
  o.LockScroll = off(false);
  o.NextLine = off(false);
  o.PrevSpaceIndent = off(false);
  o.RowSelect = off(true);
  o.SelDragMode = off(dmAutomatic, dmManual);
  o.SelMove = off(true);
  o.SoftTab = off(false);
  o.SetStyle(off(csDefault, csBrief));
  o.TabIndent = off(false);
  o.SetTabSpaceCount(Seed % 2 ? 6 : 4);
}

inline void Fill(TEditorMargin& o, int Seed = 1) {
  o.SetCharacter(3 + Seed);
  o.SetLeft(40 + Seed);
  o.SetLine(5 + Seed);
  o.SetTop(7 + Seed);
  o.UnderlineHeight = 1 + Seed;
}

inline void Fill(TEditorColor& o, int Seed = 1) {
  o.SetBkColor(0x123456 + Seed);
  o.SetColor(0x654321 + Seed);
  o.SetStyle(Seed % 2 ? TFontStyles{fsItalic, fsStrikeOut} : TFontStyles{fsBold, fsUnderline});
}

inline void Fill(TEditorMark& o, int Seed = 1) {
  o.SetColor(0x00AA00 + Seed);
  o.SetVisible(TSwitches(Seed)(false));
}

inline void Fill(TEditorMarks& o, int Seed = 1) {
  Fill(o.EofMark(), Seed);
  Fill(o.RetMark(), Seed + 2);
  Fill(o.Underline(), Seed + 4);
}

inline void Fill(TEditorColors& o, int Seed = 1) {
  int n = 0;
  for (TEditorColor* c : {&o.Ank(), &o.Comment(), &o.DBCS(), &o.Int(), &o.Mail(), &o.Reserve(),
                          &o.Select(), &o.Str(), &o.Symbol(), &o.Url()})
    Fill(*c, Seed + 16 * ++n);
}

inline void Fill(TEditorBracketItem& o, int Seed = 1) {
  Fill(o.ItemColor(), Seed);
  o.SetLeftBracket("<" + std::to_string(Seed));
  o.SetRightBracket(std::to_string(Seed) + ">");
}

inline void Fill(TEditorBracketCollection& o, int Seed = 1) {
  o.Clear();
  for (int i = 0; i < 2 + Seed; ++i) Fill(*o.Add(), Seed * 100 + i);
}

inline void Fill(TEditorViewInfo& o, int Seed = 1) {
  Fill(o.Brackets(), Seed);
  Fill(o.Colors(), Seed);
  TSwitches off(Seed);
  o.SetCommenter("//" + std::to_string(Seed));
  o.SetControlCode(off(false));
  o.SetHexPrefix("0x" + std::to_string(Seed));
  o.SetMail(off(false));
  o.SetQuotation(Seed % 2 ? "'" : "`");
  o.SetUrl(off(false));
}

inline void Fill(TEditorRuler& o, int Seed = 1) {
  TSwitches off(Seed);
  o.SetBkColor(0x111111 + Seed);
  o.SetColor(0x222222 + Seed);
  o.SetEdge(off(true));
  o.SetGaugeRange(8);
  o.SetMarkColor(0x333333 + Seed);
  o.SetVisible(off(false));
}

inline void Fill(TEditorLeftbar& o, int Seed = 1) {
  TSwitches off(Seed);
  o.SetBkColor(0x444444 + Seed);
  o.SetColor(0x555555 + Seed);
  o.SetColumn(Seed % 2 ? 6 : 7);
  o.SetEdge(off(true));
  o.SetLeftMargin(20 + Seed);
  o.SetRightMargin(30 + Seed);
  o.SetShowNumber(off(true));
  o.SetShowNumberMode(off(nmRow, nmLine));
  o.SetVisible(off(false));
  o.SetZeroBase(off(false));
  o.SetZeroLead(off(false));
}

inline void Fill(TEditorWrapOption& o, int Seed = 1) {
  TSwitches off(Seed);
  o.SetFollowRetMark(off(false));
  o.SetFollowPunctuation(off(false));
  o.SetFollowStr("!" + std::to_string(Seed));
  o.SetLeading(off(false));
  o.SetLeadStr("(" + std::to_string(Seed));
  o.SetPunctuationStr("," + std::to_string(Seed));
  o.SetWordBreak(off(false));
  o.SetWrapByte(30 + Seed);
}

// Whether Name can stand as a key of the configuration file and as a part
// of a dotted path: ASCII letters and digits, starting with a letter.
inline bool IsKeyName(std::string_view Name) {
  if (Name.empty() || !std::isalpha(static_cast<unsigned char>(Name[0]))) return false;
  for (char c : Name)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Name in ASCII lower case: the configuration file compares keys so.
inline std::string KeyCase(std::string_view Name) {
  std::string key(Name);
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// A list of settings classes, for the checks that run once per class.
template <class... T>
struct TClassList {};

// Runs Check.operator()<T>() for each class T of the list, traced by its name.
template <class... T, class F>
void ForEachClass(TClassList<T...>, F&& Check) {
  (
      [&Check] {
        SCOPED_TRACE(T().ClassName());
        Check.template operator()<T>();
      }(),
      ...);
}

// The classes with a field table of their own.
using TTabledClasses = TClassList<TEditorCursors, TEditorCaret, TEditorMargin, TEditorColor,
                                  TEditorMark, TEditorMarks, TEditorColors, TEditorBracketItem,
                                  TEditorViewInfo, TEditorRuler, TEditorLeftbar, TEditorWrapOption>;

// Counts the notifications of one object and checks each names it as sender.
class TChangeCounter {
 public:
  template <class T>
  explicit TChangeCounter(T& Target) {
    TObject* sender = &Target;
    Target.OnChange = [this, sender](TObject* Sender) {
      EXPECT_EQ(Sender, sender) << "notification names the wrong sender";
      ++FCount;
    };
  }
  int Count() const { return FCount; }

 private:
  int FCount = 0;
};

}  // namespace tarn::test
