// The colours of tokens inside HTML tags: ready before anything is tokenized
// (made when the view, the editor's colour or its tokenizer class changes),
// so that tokenizing a row only reads them and never changes the view or
// repaints.
#include <string>
#include <vector>

#include "editor/control/parser_classes.h"
#include "editor/parser/html_parser.h"
#include "editor_fixture.h"

namespace tarn::test {
namespace {

using EditorTagColors = EditorTest;

// Four bracket items with distinct colours, as the host's HTML settings have.
void AddItems(TEditor& Editor) {
  const TColor colors[] = {clRed, clGreen, clBlue, clYellow};
  for (TColor c : colors) Editor.View().Brackets().Add()->ItemColor().SetColor(c);
}

TEST_F(EditorTagColors, FollowTheItemsAndTheEditorsColour) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  Place(editor);
  EXPECT_EQ(editor.TagColor(0), nullptr);  // no items yet
  AddItems(editor);
  editor.SetColor(clAqua);
  ASSERT_NE(editor.TagColor(3), nullptr);
  EXPECT_EQ(editor.TagColor(4), nullptr);
  EXPECT_EQ(editor.TagColor(-1), nullptr);
  const TColor expected[] = {clRed, clGreen, clBlue, clYellow};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(editor.TagColor(i)->Color(), expected[i]);
    EXPECT_EQ(editor.TagColor(i)->BkColor(), clAqua);
  }
  // One object per item: a colour handed out for one item stays that item's.
  EXPECT_NE(editor.TagColor(1), editor.TagColor(2));
  editor.View().Brackets().Items(2)->ItemColor().SetColor(clMaroon);
  EXPECT_EQ(editor.TagColor(2)->Color(), clMaroon);
  editor.SetColor(clWhite);
  EXPECT_EQ(editor.TagColor(1)->BkColor(), clWhite);
}

TEST_F(EditorTagColors, HtmlModeAlignsTheBackgroundsAtOnceAndPlainModeNever) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  Place(editor);
  AddItems(editor);
  TEditorColors& colors = editor.View().Colors();
  colors.Str().SetBkColor(clNavy);
  colors.Reserve().SetBkColor(clTeal);
  editor.SetColor(clAqua);
  // The plain tokenizer draws no tag colours: the backgrounds are the user's.
  EXPECT_EQ(colors.Str().BkColor(), clNavy);
  EXPECT_EQ(colors.Reserve().BkColor(), clTeal);

  editor.SetParserClass(HTMLParserClass());
  EXPECT_EQ(colors.Str().BkColor(), clAqua);
  EXPECT_EQ(colors.Reserve().BkColor(), clAqua);
  editor.SetColor(clWhite);
  EXPECT_EQ(colors.Str().BkColor(), clWhite);
  colors.Reserve().SetBkColor(clNavy);
  EXPECT_EQ(colors.Reserve().BkColor(), clWhite);
}

// The tokenizer class belongs to the document: every editor showing it
// aligns its own backgrounds, whichever editor changed the class, and an
// editor that comes to show an HTML document aligns them as it does.
TEST_F(EditorTagColors, EveryEditorOfTheDocumentFollowsItsTokenizerClass) {
  auto firstOwned = TEditor::Create<TTestEditor>();
  auto secondOwned = TEditor::Create<TTestEditor>();
  auto thirdOwned = TEditor::Create<TTestEditor>();
  TTestEditor& first = *firstOwned;
  TTestEditor& second = *secondOwned;
  TTestEditor& third = *thirdOwned;
  for (TTestEditor* e : {&first, &second, &third}) {
    Place(*e);
    e->View().Colors().Str().SetBkColor(clNavy);
  }
  second.SetColor(clAqua);
  third.SetColor(clWhite);
  second.ShareRows(&first);
  first.SetParserClass(HTMLParserClass());
  EXPECT_EQ(second.View().Colors().Str().BkColor(), clAqua);
  EXPECT_EQ(third.View().Colors().Str().BkColor(), clNavy);  // another document
  third.ShareRows(&first);
  EXPECT_EQ(third.View().Colors().Str().BkColor(), clWhite);
}

TEST_F(EditorTagColors, TokenizingATagChangesNothingAndRepaintsNothing) {
  auto owned = TEditor::Create<TTestEditor>();
  TTestEditor& editor = *owned;
  Place(editor);
  AddItems(editor);
  editor.View().SetQuotation("\"");
  editor.View().Colors().Str().SetBkColor(clNavy);
  editor.SetParserClass(HTMLParserClass());
  editor.SetColor(clAqua);
  Window(editor).ClearRecords();
  editor.SettingsSenders.clear();

  THTMLParser parser("<a href=\"x\">", -1, editor.ParserEditor());
  std::vector<const TEditorColor*> seen;
  for (; parser.TokenKind() != tkEnd; parser.NextToken()) seen.push_back(parser.TokenColor());
  // "<", the tag name, the attribute, the value, ">".
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[1], editor.TagColor(1));
  EXPECT_EQ(seen[2], editor.TagColor(2));
  EXPECT_EQ(seen[3], editor.TagColor(3));
  EXPECT_EQ(seen[3]->BkColor(), clAqua);
  EXPECT_TRUE(editor.SettingsSenders.empty());
  EXPECT_TRUE(Window(editor).Invalidations().empty());
}

}  // namespace
}  // namespace tarn::test
