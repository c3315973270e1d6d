// Shared helpers of the settings tests: a flat, printable picture of every
// property of a settings object (so tests compare whole objects and see
// which property differs), a filler that moves every property away from its
// default, and a counter of change notifications.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <type_traits>

#include "editor/settings/brackets.h"
#include "editor/settings/caret.h"
#include "editor/settings/color.h"
#include "editor/settings/colors.h"
#include "editor/settings/cursors.h"
#include "editor/settings/leftbar.h"
#include "editor/settings/margin.h"
#include "editor/settings/marks.h"
#include "editor/settings/ruler.h"
#include "editor/settings/view_info.h"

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

inline void Collect(TSnapshot& s, const std::string& p, const TEditorCursors& o) {
  s[p + "DefaultCursor"] = V(o.DefaultCursor);
  s[p + "DragSelCursor"] = V(o.DragSelCursor);
  s[p + "DragSelCopyCursor"] = V(o.DragSelCopyCursor);
  s[p + "InSelCursor"] = V(o.InSelCursor);
  s[p + "LeftMarginCursor"] = V(o.LeftMarginCursor);
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorCaret& o) {
  s[p + "AutoCursor"] = V(o.AutoCursor);
  s[p + "AutoIndent"] = V(o.AutoIndent);
  s[p + "BackSpaceUnIndent"] = V(o.BackSpaceUnIndent);
  Collect(s, p + "Cursors.", o.Cursors());
  s[p + "FreeCaret"] = V(o.FreeCaret);
  s[p + "InTab"] = V(o.InTab);
  s[p + "KeepCaret"] = V(o.KeepCaret);
  s[p + "LockScroll"] = V(o.LockScroll);
  s[p + "NextLine"] = V(o.NextLine);
  s[p + "PrevSpaceIndent"] = V(o.PrevSpaceIndent);
  s[p + "RowSelect"] = V(o.RowSelect);
  s[p + "SelDragMode"] = V(o.SelDragMode);
  s[p + "SelMove"] = V(o.SelMove);
  s[p + "SoftTab"] = V(o.SoftTab);
  s[p + "Style"] = V(o.Style());
  s[p + "TabIndent"] = V(o.TabIndent);
  s[p + "TabSpaceCount"] = V(o.TabSpaceCount());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorMargin& o) {
  s[p + "Character"] = V(o.Character());
  s[p + "Left"] = V(o.Left());
  s[p + "Line"] = V(o.Line());
  s[p + "Top"] = V(o.Top());
  s[p + "UnderlineHeight"] = V(o.UnderlineHeight);
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorColor& o) {
  s[p + "BkColor"] = V(o.BkColor());
  s[p + "Color"] = V(o.Color());
  s[p + "Style"] = V(o.Style());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorMark& o) {
  s[p + "Color"] = V(o.Color());
  s[p + "Visible"] = V(o.Visible());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorMarks& o) {
  Collect(s, p + "EofMark.", o.EofMark());
  Collect(s, p + "RetMark.", o.RetMark());
  Collect(s, p + "Underline.", o.Underline());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorColors& o) {
  Collect(s, p + "Ank.", o.Ank());
  Collect(s, p + "Comment.", o.Comment());
  Collect(s, p + "DBCS.", o.DBCS());
  Collect(s, p + "Int.", o.Int());
  Collect(s, p + "Mail.", o.Mail());
  Collect(s, p + "Reserve.", o.Reserve());
  Collect(s, p + "Select.", o.Select());
  Collect(s, p + "Str.", o.Str());
  Collect(s, p + "Symbol.", o.Symbol());
  Collect(s, p + "Url.", o.Url());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorBracketItem& o) {
  Collect(s, p + "ItemColor.", o.ItemColor());
  s[p + "LeftBracket"] = V(o.LeftBracket());
  s[p + "RightBracket"] = V(o.RightBracket());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorBracketCollection& o) {
  s[p + "Count"] = V(o.Count());
  for (int i = 0; i < o.Count(); ++i) Collect(s, p + "[" + std::to_string(i) + "].", *o.Items(i));
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorViewInfo& o) {
  Collect(s, p + "Brackets.", o.Brackets());
  Collect(s, p + "Colors.", o.Colors());
  s[p + "Commenter"] = V(o.Commenter());
  s[p + "ControlCode"] = V(o.ControlCode());
  s[p + "HexPrefix"] = V(o.HexPrefix());
  s[p + "Mail"] = V(o.Mail());
  s[p + "Quotation"] = V(o.Quotation());
  s[p + "Url"] = V(o.Url());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorRuler& o) {
  s[p + "BkColor"] = V(o.BkColor());
  s[p + "Color"] = V(o.Color());
  s[p + "Edge"] = V(o.Edge());
  s[p + "GaugeRange"] = V(o.GaugeRange());
  s[p + "MarkColor"] = V(o.MarkColor());
  s[p + "Visible"] = V(o.Visible());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorLeftbar& o) {
  s[p + "BkColor"] = V(o.BkColor());
  s[p + "Color"] = V(o.Color());
  s[p + "Column"] = V(o.Column());
  s[p + "Edge"] = V(o.Edge());
  s[p + "LeftMargin"] = V(o.LeftMargin());
  s[p + "RightMargin"] = V(o.RightMargin());
  s[p + "ShowNumber"] = V(o.ShowNumber());
  s[p + "ShowNumberMode"] = V(o.ShowNumberMode());
  s[p + "Visible"] = V(o.Visible());
  s[p + "ZeroBase"] = V(o.ZeroBase());
  s[p + "ZeroLead"] = V(o.ZeroLead());
}

template <class T>
TSnapshot Snapshot(const T& o) {
  TSnapshot s;
  Collect(s, "", o);
  return s;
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
  TEditorCursors cursors;
  Fill(cursors, Seed);
  o.SetCursors(cursors);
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
