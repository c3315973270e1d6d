// The tokenizer states after undo and redo: the rows a step puts back carry
// the states they had, and the rows after them are brought up to date, so
// the saved states are those a walk from the top gives.
#include <string>
#include <vector>

#include "edit_fixture.h"
#include "editor/model/screen_strings.h"

namespace tarn::test {
namespace {

class UndoStates : public EditTest {
 protected:
  UndoStates() {
    TEditorBracketItem* item = Editor->View().Brackets().Add();
    item->SetLeftBracket("/*");
    item->SetRightBracket("*/");
  }
  // Every row's saved state, each computed first where it was not.
  std::vector<int> States() {
    TEditorScreenStrings& rows = *Editor->Rows();
    std::vector<int> states;
    for (int r = 0; r < rows.Count(); ++r) {
      if (rows.BracketState(r) == -2) rows.Reparse(r, false);
      states.push_back(rows.BracketState(r) * 256 + rows.ResumeKind(r));
    }
    return states;
  }
  // The states of the same text loaded afresh.
  std::vector<int> FreshStates() {
    const std::string text = Text();
    const int row = Editor->Row(), col = Editor->Col();
    Load(text);
    std::vector<int> states = States();
    Editor->SetRowCol(row, col);
    return states;
  }
};

TEST_F(UndoStates, OpeningACommentAndUndoingItLeavesTheStatesAsLoaded) {
  struct Case {
    const char* Name;
    int WrapByte;
    int Row, Col;
    std::string Typed;
  };
  const Case cases[] = {
      {"unwrapped, opened on the first line", 0, 0, 0, "/*"},
      {"unwrapped, closed inside the comment", 0, 7, 2, "*/"},
      {"wrapped, opened inside a long line", 20, 1, 5, "/*"},
      {"wrapped, a line break typed", 20, 2, 3, "\r\n/*"},
  };
  std::string text;
  for (int i = 0; i < 12; ++i)
    text += "line " + std::to_string(i) + (i == 5 ? " /* comment" : "") +
            " words and more words to wrap " + std::to_string(i * 7) + "\r\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    if (c.WrapByte > 0) {
      Editor->WrapOption().SetWrapByte(c.WrapByte);
      Editor->SetWordWrap(true);
    } else {
      Editor->SetWordWrap(false);
    }
    Load(text, c.Row, c.Col);
    const std::vector<int> loaded = States();
    Editor->InsertTypedText(c.Typed);
    const std::vector<int> edited = States();
    EXPECT_EQ(edited, FreshStates());
    ASSERT_NE(edited, loaded) << "the edit changes states";
    Load(text, c.Row, c.Col);
    Editor->InsertTypedText(c.Typed);
    States();
    Editor->Undo();
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(States(), loaded);
    Editor->Redo();
    EXPECT_EQ(States(), edited);
    Editor->Undo();
    EXPECT_EQ(States(), loaded);
  }
}

}  // namespace
}  // namespace tarn::test
