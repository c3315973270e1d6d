// A flat, printable picture of every setting a carrier or an editor holds,
// so tests compare whole sets and see which setting differs; and a filler
// that moves them all.
#pragma once

#include "editor/settings/carrier/editor_prop.h"
#include "editor/settings/wrap_option.h"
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

// The published settings of a carrier or an editor, read through the
// carrier's table of settings. The margin's UnderlineHeight is left out: an
// editor derives it from its marks.
inline TSnapshot SettingsSnapshot(const TPropEditor& o) {
  TSnapshot s;
  VisitFields<TEditorProp>([&](const auto& Setting) {
    const std::string name(Setting.Name);
    const auto& value = Setting.Read(o);
    using TValue = std::remove_cvref_t<decltype(value)>;
    if constexpr (HasFieldTable<TValue>)
      Collect(s, name + ".", value, true);
    else if constexpr (std::is_same_v<TValue, TFont>)
      Collect(s, name + ".", value);
    else if constexpr (std::is_same_v<TValue, TStringList>)
      s[name] = V(value.Text());
    else
      s[name] = V(value);
  });
  return s;
}

// The settings of a carrier that hold one value each (fonts, word lists
// and bracket collections aside), counted from the published properties.
inline constexpr int kPublishedValueSettings = 1 +           // Color
                                               16 + 5 +      // Caret and its Cursors
                                               11 +          // Leftbar
                                               4 +           // Margin
                                               3 * 2 +       // Marks
                                               6 +           // Ruler
                                               1 +           // ScrollBars
                                               10 * 3 + 6 +  // View: Colors and the rest
                                               1 +           // WordWrap
                                               8;            // WrapOption

// Calls Check(Source, Wanted) for every published value setting while it
// alone is moved off its value in the carrier Source (Wanted: Source's
// snapshot then), and checks that every such setting was met.
template <class F>
void ForEachMovedSetting(F&& Check) {
  TEditorProp source;
  const TSnapshot defaults = SettingsSnapshot(source);
  int moved = 0;
  ForEachMovedField(
      source,
      [&](const std::string& Path) {
        ++moved;
        const TSnapshot wanted = SettingsSnapshot(source);
        ASSERT_TRUE(wanted.count(Path));
        EXPECT_NE(wanted.at(Path), defaults.at(Path));
        Check(source, wanted);
      },
      true);
  EXPECT_EQ(moved, kPublishedValueSettings);
  EXPECT_EQ(SettingsSnapshot(source), defaults) << "a setting did not get its value back";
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
  Fill(o.WrapOption(), Seed);
}

}  // namespace tarn::test
