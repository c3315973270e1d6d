// A flat, printable picture of every setting a carrier or an editor holds
// (colour, caret, font, left bar, margin, marks, reserved words, ruler,
// scroll bars, view, word wrap, wrap options), so tests compare whole sets
// and see which setting differs; and a filler that moves them all.
#pragma once

#include "editor/settings/wrap_option.h"
#include "editor/settings/carrier/editor_prop.h"
#include "settings/settings_fixtures.h"

namespace tarn::test {

inline void Collect(TSnapshot& s, const std::string& p, const TFont& o) {
  s[p + "Name"] = V(o.Name());
  s[p + "Height"] = V(o.Height());
  s[p + "StyleBits"] = V(o.StyleBits());
  s[p + "Color"] = V(o.Color());
  s[p + "Charset"] = V(o.Charset());
  s[p + "Pitch"] = V(o.Pitch());
}

inline void Collect(TSnapshot& s, const std::string& p, const TEditorWrapOption& o) {
  s[p + "FollowRetMark"] = V(o.FollowRetMark());
  s[p + "FollowPunctuation"] = V(o.FollowPunctuation());
  s[p + "FollowStr"] = V(o.FollowStr());
  s[p + "Leading"] = V(o.Leading());
  s[p + "LeadStr"] = V(o.LeadStr());
  s[p + "PunctuationStr"] = V(o.PunctuationStr());
  s[p + "WordBreak"] = V(o.WordBreak());
  s[p + "WrapByte"] = V(o.WrapByte());
}

// The settings of a carrier or an editor. The margin's UnderlineHeight is
// left out: an editor derives it from its marks.
template <class TSettings>
TSnapshot SettingsSnapshot(const TSettings& o) {
  TSnapshot s;
  s["Color"] = V(o.Color());
  Collect(s, "Caret.", o.Caret());
  Collect(s, "Font.", o.Font());
  Collect(s, "Leftbar.", o.Leftbar());
  Collect(s, "Margin.", o.Margin());
  s.erase("Margin.UnderlineHeight");
  Collect(s, "Marks.", o.Marks());
  s["ReserveWordList"] = V(o.ReserveWordList().Text());
  Collect(s, "Ruler.", o.Ruler());
  s["ScrollBars"] = V(o.ScrollBars());
  Collect(s, "View.", o.View());
  s["WordWrap"] = V(o.WordWrap());
  Collect(s, "WrapOption.", o.WrapOption());
  return s;
}

// Moves every setting of a carrier away from its construction default (odd
// Seed) or in a pattern drawn from the seed (even Seed).
inline void FillProp(TEditorProp& o, int Seed = 1) {
  o.SetColor(0x0A0B0C + Seed);
  Fill(o.Caret(), Seed);
  o.Font().SetName("Font" + std::to_string(Seed));
  o.Font().SetHeight(-10 - Seed);
  o.Font().SetStyleBits(Seed % 2 ? kFontItalic : kFontBold);
  o.Font().SetColor(0x102030 + Seed);
  o.Font().SetCharset(128);
  o.Font().SetPitch(fpFixed);
  Fill(o.Leftbar(), Seed);
  Fill(o.Margin(), Seed);
  Fill(o.Marks(), Seed);
  o.ReserveWordList().Clear();
  o.ReserveWordList().Add("word" + std::to_string(Seed));
  o.ReserveWordList().Add("begin");
  Fill(o.Ruler(), Seed);
  o.SetScrollBars(Seed % 2 ? ssBoth : ssHorizontal);
  Fill(o.View(), Seed);
  o.SetWordWrap(true);
  TEditorWrapOption& w = o.WrapOption();
  w.SetFollowRetMark(true);
  w.SetFollowPunctuation(true);
  w.SetFollowStr("!" + std::to_string(Seed));
  w.SetLeading(true);
  w.SetLeadStr("(" + std::to_string(Seed));
  w.SetPunctuationStr("," + std::to_string(Seed));
  w.SetWordBreak(true);
  w.SetWrapByte(30 + Seed);
}

}  // namespace tarn::test
