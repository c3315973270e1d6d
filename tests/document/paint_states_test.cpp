// States computed for a row far below the saved ones (a paint after a jump):
// the same states as a walk from the top gives, for every row computed.
// Without brackets the walk may start at the row's logical line and leave
// the rows above not computed; with brackets it starts from the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/control/parser_classes.h"
#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

class PaintStates : public testing::Test {
 protected:
  void SetUp() override {
    editor.Screen = 160;
    editor.Height = 16;  // 10 rows on screen, states 20 rows ahead
    Doc().WrapOption().SetWrapByte(20);
    Doc().SetWordWrap(true);
  }
  TEditorScreenStrings& Doc() { return editor.Doc(); }
  // Lines whose tokens cross wrapped rows: words, open strings, numbers.
  void Fill() {
    std::string text;
    for (int i = 0; i < 300; ++i) {
      switch (i % 4) {
        case 0:
          text += std::string(25 + i % 7, 'a') + " word";
          break;
        case 1:
          text += "\"" + std::string(30 + i % 11, 's') + "\" x";
          break;
        case 2:
          text += "/* " + std::string(35, 'c') + " */ y";
          break;
        default:
          text += "12345678901234567890123 t";
          break;
      }
      text += "\r\n";
    }
    editor.Lines().SetText(text);
    Doc().SetParserClass(EditorParserClass());
  }
  void Forget() {
    for (int i = 0; i < Doc().Count(); ++i) Doc().SetBracketState(i, -2);
  }
  struct TState {
    int Bracket, Resume;
    bool operator==(const TState&) const = default;
  };
  // Every row's state by a walk from the top, each row from the one above.
  std::vector<TState> FromTheTop() {
    Forget();
    std::vector<TState> states;
    for (int r = 0; r < Doc().Count(); ++r) {
      if (Doc().BracketState(r) == -2) Doc().Reparse(r, false);
      states.push_back({Doc().BracketState(r), Doc().ResumeKind(r)});
    }
    return states;
  }
  // Computes the states for Row alone, as a paint does, and checks every
  // computed row; returns the first row computed.
  int CheckFarRow(int Row, const std::vector<TState>& Expected) {
    Forget();
    Doc().Reparse(Row, false);
    int first = -1;
    for (int r = 0; r < Doc().Count(); ++r) {
      if (Doc().BracketState(r) == -2) continue;
      if (first < 0) first = r;
      EXPECT_EQ((TState{Doc().BracketState(r), Doc().ResumeKind(r)}), Expected[r]) << r;
    }
    EXPECT_NE(Doc().BracketState(Row), -2);
    return first;
  }

  TFakeEditor editor;
};

TEST_F(PaintStates, WithoutBracketsTheWalkStartsAtTheRowsLine) {
  Fill();
  const std::vector<TState> expected = FromTheTop();
  int checked = 0;
  for (int row = 40; row < Doc().Count(); row += 37) {
    const int first = CheckFarRow(row, expected);
    EXPECT_EQ(first, Doc().FirstRowOfLine(row)) << row;
    // The rows inside a line resume the tokens cut by wrapping.
    if (expected[row].Resume != 0) ++checked;
  }
  EXPECT_GT(checked, 0);
}

TEST_F(PaintStates, WithBracketsTheWalkStartsAtTheTop) {
  editor.View.Brackets.push_back({"/*", "*/", nullptr});
  Fill();
  const std::vector<TState> expected = FromTheTop();
  for (int row = 40; row < Doc().Count(); row += 37) EXPECT_EQ(CheckFarRow(row, expected), 0);
}

}  // namespace
}  // namespace tarn::test
