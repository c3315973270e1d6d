// The token under a point: the cell under the point decides (its right
// part too, a double-byte character's second half, a tab's fill), the whole
// logical line is tokenized, and selecting it selects exactly the token.
#include "edit_fixture.h"
#include "editor/parser/token_kind.h"

namespace tarn::test {
namespace {

class TokenAt : public EditTest {
 protected:
  // A point Dx pixels into the cell at (Row, Col).
  int X(int Col, int Dx = 1) const { return Editor->TextLeft() + Col * Editor->ColWidth() + Dx; }
  int Y(int Row) const { return Editor->TextTop() + Row * Editor->RowHeight() + 1; }
  std::string TokenAtCell(int Row, int Col, int Dx = 1) {
    std::string token;
    int kind = 0;
    Editor->GetTokenAt(X(Col, Dx), Y(Row), token, kind);
    return token + "/" + std::to_string(kind);
  }
};

TEST_F(TokenAt, TheCellUnderThePointDecides) {
  Apply({.TabSpaceCount = 4});
  Load("ab\t123 " + kA + kI + "\r\nx");
  EXPECT_EQ(TokenAtCell(0, 0), "ab/" + std::to_string(tkAnk));
  // The right part of b's cell is still b's, not the tab after it.
  EXPECT_EQ(TokenAtCell(0, 1, Editor->ColWidth() - 1), "ab/" + std::to_string(tkAnk));
  // A tab's fill belongs to the tab.
  EXPECT_EQ(TokenAtCell(0, 3), "\t/" + std::to_string(tkTab));
  EXPECT_EQ(TokenAtCell(0, 5), "123/" + std::to_string(tkInt));
  // The second half of a double-byte character belongs to it.
  const std::string kana = TokenAtCell(0, 8);
  EXPECT_EQ(kana.substr(0, 2), kA);
  EXPECT_EQ(TokenAtCell(0, 9), kana);
  EXPECT_EQ(TokenAtCell(0, 11), TokenAtCell(0, 10));
  // Right of the row, below the text: none.
  EXPECT_EQ(TokenAtCell(0, 20), "/0");
  EXPECT_EQ(TokenAtCell(3, 0), "/0");
}

TEST_F(TokenAt, ATokenAcrossAWrapIsFoundAndSelectedWhole) {
  Apply({.WrapByte = 20});
  Load("abcdefghijklmnop qrstuvwxyz next");
  ASSERT_EQ(Editor->RowEnd(0), ekWrapped);
  // "qrstuvwxyz" starts at column 17 of row 0 and goes on in row 1.
  EXPECT_EQ(TokenAtCell(1, 1), "qrstuvwxyz/" + std::to_string(tkAnk));
  Editor->SelectTokenAt(X(1), Y(1));
  EXPECT_EQ(Editor->SelText(), "qrstuvwxyz");
  EXPECT_EQ(Editor->TokenKindAt(X(1), Y(1)), tkAnk);
}

TEST_F(TokenAt, AtTheCaret) {
  Load("one two", 0, 5);
  std::string token;
  int kind = 0;
  ASSERT_TRUE(Editor->GetTokenAtCaret(token, kind));
  EXPECT_EQ(token, "two");
  Editor->SelectTokenAtCaret();
  EXPECT_EQ(Editor->SelText(), "two");
  EXPECT_EQ(Editor->SelStart(), 4);
}

}  // namespace
}  // namespace tarn::test
