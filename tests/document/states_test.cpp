// Saved tokenizer states: computed for the rows on screen soon, two screen
// heights ahead, recomputed after a change until a row's saved bracket
// state is right again, and computed at paint time beyond the horizon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/control/parser_classes.h"
#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

// A screen of 10 rows: states reach 20 rows ahead.
class StatesTest : public testing::Test {
 protected:
  void SetUp() override {
    editor.Screen = 160;
    editor.Height = 16;
    editor.View.Brackets.push_back({"/*", "*/", nullptr});
  }
  TEditorScreenStrings& Doc() { return editor.Doc(); }
  // Rows of plain text, then the tokenizer class, which computes states.
  void Fill(const std::vector<std::string>& Rows) {
    std::string text;
    for (const std::string& r : Rows) text += r + "\r\n";
    editor.Lines().SetText(text);
    Doc().SetParserClass(EditorParserClass());
  }
  std::vector<int> Brackets(int From, int To) {
    std::vector<int> out;
    for (int i = From; i <= To; ++i) out.push_back(Doc().BracketState(i));
    return out;
  }

  TFakeEditor editor;
};

std::vector<std::string> Many(int N, const std::string& Row) {
  return std::vector<std::string>(static_cast<size_t>(N), Row);
}

TEST_F(StatesTest, ScreenRowsComeFromTheOwnersHeights) {
  EXPECT_EQ(Doc().ScreenRows(), 10);
  editor.Height = 0;
  EXPECT_EQ(Doc().ScreenRows(), 160);
  editor.Screen = kDefaultScreenHeight;
  editor.Height = 17;
  EXPECT_EQ(Doc().ScreenRows(), 45);
}

TEST_F(StatesTest, WithoutBracketsOrWrappingEveryRowStartsAfresh) {
  editor.View.Brackets.clear();
  Fill(Many(60, "/* text \"str"));
  for (int i = 0; i < Doc().Count(); ++i) {
    Doc().SetResumeKind(i, 23);
    Doc().SetBracketState(i, 4);
  }
  Doc().ComputeStates();
  for (int i = 0; i < Doc().Count(); ++i) {
    ASSERT_EQ(Doc().BracketState(i), -1) << i;
    ASSERT_EQ(Doc().ResumeKind(i), 0) << i;
  }
}

TEST_F(StatesTest, AnOpenBracketCarriesToTheHorizonAndNoFurther) {
  std::vector<std::string> rows = Many(60, "text");
  rows[0] = "a /* open";
  Fill(rows);
  EXPECT_EQ(Doc().BracketState(0), -1);
  EXPECT_EQ(Brackets(1, 20), std::vector<int>(20, 0));
  EXPECT_EQ(Doc().ResumeKind(1), tkBracket);
  EXPECT_EQ(Brackets(21, 59), std::vector<int>(39, -2));

  // Painting row 30 computes it from the nearest row above with a state,
  // and two screens beyond it.
  EXPECT_EQ(Doc().Reparse(30, false), 0);
  EXPECT_EQ(Brackets(21, 50), std::vector<int>(30, 0));
  EXPECT_EQ(Brackets(51, 59), std::vector<int>(9, -2));
  EXPECT_TRUE(editor.InvalidatedRows.empty());
}

TEST_F(StatesTest, TheHorizonFollowsTheTopRow) {
  Fill(Many(100, "text"));
  editor.SetTopRow(50);
  Doc().ComputeStates();
  EXPECT_EQ(Brackets(0, 70), std::vector<int>(71, -1));
  EXPECT_EQ(Doc().BracketState(71), -2);
}

TEST_F(StatesTest, ReplacingALineRestatesExactlyTheRecreatedRows) {
  Fill({"x", "y", "z", "w"});
  editor.ClearLog();
  Doc().ReplaceRows(1, 1, "Y\r\n");
  ASSERT_EQ(editor.Changes.size(), 1u);
  // Row 1 is new; the following line, row 2, comes out of the re-wrap
  // unchanged and keeps its rows and their right state.
  EXPECT_EQ(editor.Changes[0].Reparsed, 1);
  EXPECT_EQ(editor.InvalidatedRows, (std::vector<int>{1}));
  EXPECT_EQ(Brackets(0, 3), std::vector<int>(4, -1));
}

TEST_F(StatesTest, OpeningABracketRestatesToTheHorizonAndForgetsTheRest) {
  Fill(Many(60, "t"));
  Doc().Reparse(40, false);  // as if rows down to 60 had been painted
  ASSERT_EQ(Brackets(0, 59), std::vector<int>(60, -1));
  editor.ClearLog();
  Doc().ReplaceRows(5, 1, "/*\r\n");
  ASSERT_EQ(editor.Changes.size(), 1u);
  EXPECT_EQ(editor.Changes[0].Reparsed, 21);  // rows 5 ... 25
  EXPECT_EQ(Doc().BracketState(5), -1);
  EXPECT_EQ(Brackets(6, 25), std::vector<int>(20, 0));
  EXPECT_EQ(Brackets(26, 59), std::vector<int>(34, -2));
  // Closing it again: the rows below come back to "outside".
  Doc().ReplaceRows(7, 1, "*/\r\n");
  EXPECT_EQ(Doc().BracketState(7), 0);
  EXPECT_EQ(Brackets(8, 27), std::vector<int>(20, -1));
}

TEST_F(StatesTest, WithoutAStateAboveReparsingStartsAtTheTop) {
  std::vector<std::string> rows = Many(30, "t");
  rows[2] = "/*";
  Fill(rows);
  for (int i = 0; i < Doc().Count(); ++i) Doc().SetBracketState(i, -2);
  editor.ClearLog();
  EXPECT_EQ(Doc().Reparse(10, true), 30);
  EXPECT_EQ(Brackets(0, 2), std::vector<int>(3, -1));
  EXPECT_EQ(Brackets(3, 29), std::vector<int>(27, 0));
  EXPECT_EQ(editor.InvalidatedRows.size(), 30u);
  EXPECT_EQ(Doc().Reparse(30, true), 0);  // outside the list
  EXPECT_EQ(Doc().Reparse(-1, true), 0);
}

TEST_F(StatesTest, WrappedTokensResumeOnTheNextRow) {
  editor.View.Brackets.clear();
  Doc().WrapOption().SetWrapByte(20);
  Doc().SetWordWrap(true);
  Fill({std::string(25, 'a'), "b"});
  ASSERT_EQ(Doc().Count(), 3);
  EXPECT_EQ(Doc().BracketState(0), -1);
  EXPECT_EQ(Doc().ResumeKind(1), tkAnk);  // the word cut by wrapping
  EXPECT_EQ(Doc().ResumeKind(2), 0);
}

TEST_F(StatesTest, NothingIsComputedWhileTheOwnerIsLoading) {
  Fill(Many(10, "t"));
  for (int i = 0; i < Doc().Count(); ++i) Doc().SetBracketState(i, 7);
  editor.Loading = true;
  Doc().ComputeStates();
  EXPECT_EQ(Brackets(0, 9), std::vector<int>(10, 7));
}

TEST_F(StatesTest, ChangingTheTokenizerClassRecomputesAndRepaints) {
  TFakeEditor other(editor.SharedDoc());
  Fill(Many(5, "t"));
  editor.ClearLog();
  other.ClearLog();
  Doc().SetParserClass(EditorParserClass());  // unchanged: nothing
  EXPECT_EQ(editor.CountOf("Invalidate") + other.CountOf("Invalidate"), 0);
  for (int i = 0; i < Doc().Count(); ++i) Doc().SetBracketState(i, -2);
  Doc().SetParserClass(HTMLParserClass());
  EXPECT_EQ(Doc().ParserClass()->TokenizerClass(), THTMLParser::Class());
  EXPECT_EQ(editor.CountOf("Invalidate"), 1);
  EXPECT_EQ(other.CountOf("Invalidate"), 1);
  EXPECT_EQ(Brackets(0, 4), std::vector<int>(5, -1));
}

TEST_F(StatesTest, TheHtmlTokenizerKeepsItsCommentOpen) {
  editor.View.Brackets.clear();
  editor.View.Brackets.push_back({"<!--", "-->", nullptr});
  editor.Lines().SetText("<p>text</p> <!-- note\r\nstill in it\r\n--> <b>\r\nafter\r\n");
  Doc().SetParserClass(HTMLParserClass());
  EXPECT_EQ(Brackets(0, 3), (std::vector<int>{-1, 0, 0, -1}));
}

}  // namespace
}  // namespace tarn::test
