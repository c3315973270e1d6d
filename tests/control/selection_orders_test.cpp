// Selections made in every anchor and caret order, in both modes, over a
// text with a double-byte character, a tab, a short row and a long one:
// the range, the rectangle, the text and its length are the same whichever
// end the selection started from.
#include <string>

#include "edit_fixture.h"

namespace tarn::test {
namespace {

class SelectionOrders : public EditTest {
 protected:
  SelectionOrders() {
    Apply({.FreeCaret = true, .TabSpaceCount = 4});
    // Row 0: a b あ(2-3) c d; row 1: a tab over 0-3, x; row 2: xy; row 3: digits.
    Load("ab" + kA + "cd\r\n\tx\r\nxy\r\n0123456789");
  }
};

struct TSelectionCase {
  const char* Name;
  int R1, C1, R2, C2;
  int StartRow, StartIndex, EndRow, EndIndex;
  int Top, Bottom, Left, Right;
  std::string Text;
};

void ExpectSelection(TEditor& Editor, const TSelectionCase& C) {
  EXPECT_TRUE(Editor.Selected());
  EXPECT_EQ(Editor.SelStartRow(), C.StartRow);
  EXPECT_EQ(Editor.SelStartIndex(), C.StartIndex);
  EXPECT_EQ(Editor.SelEndRow(), C.EndRow);
  EXPECT_EQ(Editor.SelEndIndex(), C.EndIndex);
  EXPECT_EQ(Editor.SelTopRow(), C.Top);
  EXPECT_EQ(Editor.SelBottomRow(), C.Bottom);
  EXPECT_EQ(Editor.SelLeftCol(), C.Left);
  EXPECT_EQ(Editor.SelRightCol(), C.Right);
  EXPECT_EQ(Editor.SelText(), C.Text);
  EXPECT_EQ(Editor.SelLength(), static_cast<int>(C.Text.size()));
}

TEST_F(SelectionOrders, NormalModeFromEitherEnd) {
  const TSelectionCase cases[] = {
      {"down over every row", 0, 1, 3, 3, 0, 1, 3, 2, 0, 3, 1, 3,
       "b" + kA + "cd\r\n\tx\r\nxy\r\n012"},
      // Free caret right of a short row: the index stops at its end and the
      // column is clipped to its width.
      {"after a tab to right of a short row", 1, 4, 2, 7, 1, 1, 2, 1, 1, 2, 4, 2, "x\r\nxy"},
      {"within one row", 3, 8, 3, 2, 3, 2, 3, 7, 3, 3, 2, 8, "234567"},
      {"ending at a row start", 0, 4, 1, 0, 0, 4, 1, -1, 0, 1, 4, 0, "cd\r\n"},
      {"from right of a short row", 2, 9, 3, 1, 2, 2, 3, 0, 2, 3, 2, 1, "\r\n0"},
      {"after a double-byte character", 0, 2, 0, 4, 0, 2, 0, 3, 0, 0, 2, 4, kA},
      {"empty", 2, 1, 2, 1, 2, 1, 2, 0, 2, 2, 1, 1, ""},
  };
  for (const TSelectionCase& c : cases) {
    for (bool reversed : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.Name << (reversed ? ", from the caret end" : ""));
      if (reversed)
        Select(c.R2, c.C2, c.R1, c.C1);
      else
        Select(c.R1, c.C1, c.R2, c.C2);
      ExpectSelection(*Editor, c);
      Editor->CancelSelection();
    }
  }
}

// A box: its corners, its rows and columns, its text.
struct TBoxCase {
  const char* Name;
  int R1, C1, R2, C2;
  int Top, Bottom, Left, Right;
  std::string Text;
};

TEST_F(SelectionOrders, BoxModeFromEveryCorner) {
  // Corners on the rows of digits: the caret cannot stand inside あ or a tab.
  Load("0123456789\r\nab" + kA + "cd\r\n\tx\r\nxy\r\n0123456789");
  const TBoxCase cases[] = {
      // Column 3 is the second half of あ on row 1 and a tab's filler on
      // row 2: both begin left of the box and stay out.
      {"edges inside a double-byte character and a tab", 0, 3, 4, 5, 0, 4, 3, 5,
       "34\r\nc\r\nx\r\n\r\n34\r\n"},
      // あ begins inside and is taken whole; the tab begins at column 0.
      {"a double-byte character reaching past the right edge", 0, 2, 3, 4, 0, 3, 2, 4,
       "23\r\n" + kA + "\r\n\r\n\r\n"},
      {"right of short rows", 2, 6, 3, 8, 2, 3, 6, 8, "\r\n\r\n"},
      {"one column of every row", 0, 0, 4, 1, 0, 4, 0, 1, "0\r\na\r\n\t\r\nx\r\n0\r\n"},
  };
  Editor->SetSelectionMode(smBox);
  for (const TBoxCase& c : cases) {
    const int corners[][4] = {{c.R1, c.C1, c.R2, c.C2},
                              {c.R2, c.C2, c.R1, c.C1},
                              {c.R1, c.C2, c.R2, c.C1},
                              {c.R2, c.C1, c.R1, c.C2}};
    for (const auto& k : corners) {
      SCOPED_TRACE(testing::Message()
                   << c.Name << ": " << k[0] << "," << k[1] << " -> " << k[2] << "," << k[3]);
      Select(k[0], k[1], k[2], k[3]);
      // The range follows the anchor and caret; the rectangle and the text
      // do not depend on the order.
      EXPECT_EQ(Editor->SelTopRow(), c.Top);
      EXPECT_EQ(Editor->SelBottomRow(), c.Bottom);
      EXPECT_EQ(Editor->SelLeftCol(), c.Left);
      EXPECT_EQ(Editor->SelRightCol(), c.Right);
      EXPECT_EQ(Editor->SelStartRow(), c.Top);
      EXPECT_EQ(Editor->SelEndRow(), c.Bottom);
      EXPECT_EQ(Editor->SelText(), c.Text);
      EXPECT_EQ(Editor->SelLength(), static_cast<int>(c.Text.size()));
      Editor->CancelSelection();
    }
  }
}

}  // namespace
}  // namespace tarn::test
