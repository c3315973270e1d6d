// The settings carrier with real editors: copying an editor's settings out
// and into another editor, and word wrapping reaching an editor's text
// (the order of the writes is checked with a recording editor in
// editor_prop_test.cpp).
#include "editor/settings/carrier/editor_prop.h"
#include "editor/settings/carrier/editor_prop_template.h"
#include "editor_fixture.h"
#include "prop_snapshot.h"

namespace tarn::test {
namespace {

using EditorPropEditors = EditorTest;

TEST_F(EditorPropEditors, AnEditorsSettingsReachAnotherEditorWhole) {
  for (int seed : {1, 2}) {
    SCOPED_TRACE(seed);
    TEditorProp filled;
    FillProp(filled, seed);
    TEditor source, dest;
    Place(source);
    Place(dest);
    filled.AssignTo(source);
    // The editor holds every setting it was given.
    EXPECT_EQ(SettingsSnapshot(source), SettingsSnapshot(filled));
    TEditorProp carrier;
    carrier.Assign(source);
    EXPECT_EQ(SettingsSnapshot(carrier), SettingsSnapshot(source));
    EXPECT_NE(SettingsSnapshot(dest), SettingsSnapshot(source));
    carrier.AssignTo(dest);
    EXPECT_EQ(SettingsSnapshot(dest), SettingsSnapshot(source));
    EXPECT_EQ(dest.Color(), filled.Color());
    EXPECT_EQ(dest.ScrollBars(), filled.ScrollBars());
    EXPECT_TRUE(dest.WordWrap());
    EXPECT_EQ(dest.WrapOption().WrapByte(), filled.WrapOption().WrapByte());
  }
}

// One setting at a time away from its value: a carrier gives it to an
// editor, and another carrier reads it back with everything else in place.
TEST_F(EditorPropEditors, EverySettingCrossesAnEditorAlone) {
  TEditor editor;
  Place(editor);
  ForEachMovedSetting([&editor](const TEditorProp& Source, const TSnapshot& Wanted) {
    Source.AssignTo(editor);
    EXPECT_EQ(SettingsSnapshot(editor), Wanted);
    TEditorProp back;
    back.Assign(editor);
    EXPECT_EQ(SettingsSnapshot(back), Wanted);
  });
}

TEST_F(EditorPropEditors, TheTemplateReachesAnEditor) {
  TEditorProp prop;
  ApplyTemplateDefaults(prop);
  TEditor editor;
  Place(editor);
  prop.AssignTo(editor);
  EXPECT_EQ(SettingsSnapshot(editor), SettingsSnapshot(prop));
  EXPECT_EQ(editor.Font().Name(), "ＭＳ ゴシック");
  EXPECT_EQ(editor.FontHeight(), 15) << "the metrics follow the copied font";
  EXPECT_TRUE(editor.Ruler().Visible());
  EXPECT_EQ(editor.RulerHeight(), 10);
  EXPECT_TRUE(Window(editor).ScrollBarVisible(SB_VERT));
}

TEST_F(EditorPropEditors, WrappingOnUsesTheCarriersWidthAndOffUnwrapsFirst) {
  TEditor editor;
  Place(editor);
  editor.WrapOption().SetWrapByte(20);
  SetText(editor, std::string(100, 'a') + "\r\n");
  ASSERT_EQ(editor.RowCount(), 1);
  TEditorProp prop;
  prop.WrapOption().SetWrapByte(40);
  prop.SetWordWrap(true);
  prop.AssignTo(editor);
  EXPECT_EQ(editor.RowCount(), 3) << "40 + 40 + 20, never cut at 20";
  EXPECT_EQ(editor.RowString(0).size(), 40u);

  prop.SetWordWrap(false);
  prop.WrapOption().SetWrapByte(25);
  prop.AssignTo(editor);
  EXPECT_FALSE(editor.WordWrap());
  EXPECT_EQ(editor.RowCount(), 1);
  EXPECT_EQ(editor.WrapOption().WrapByte(), 25);
  EXPECT_EQ(editor.Lines().Text(), std::string(100, 'a') + "\r\n");
}

TEST_F(EditorPropEditors, CopyingTheViewRecomputesTheTokenizerStates) {
  TEditor editor;
  Place(editor);
  SetText(editor, "a\r\n");
  TEditorProp prop;
  prop.Assign(editor);
  editor.Rows()->SetBracketState(0, 3);
  prop.AssignTo(editor);
  EXPECT_EQ(editor.Rows()->BracketState(0), -1)
      << "the view copy recomputes the states (its colours may have changed)";
}

}  // namespace
}  // namespace tarn::test
