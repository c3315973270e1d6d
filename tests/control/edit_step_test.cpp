// The edit step: the counters it raises come back down also when the change
// handler throws, the anchor row keeps the caret right across a re-wrap,
// and the selection's highlight is repainted on every row whose selected
// span changed.
#include <set>
#include <stdexcept>

#include "edit_fixture.h"

namespace tarn::test {
namespace {

using EditStep = EditTest;

TEST_F(EditStep, CountersComeBackWhenOnChangeThrows) {
  Load("abc\r\ndef", 0, 1);
  Editor->OnChange = [](TObject*) { throw std::runtime_error("change refused"); };
  const int caret = Editor->CaretHideCount(), underline = Editor->UnderlineHideCount();
  EXPECT_THROW(Editor->InsertTypedText("x"), std::runtime_error);
  EXPECT_THROW(Editor->EnterEdit(), std::runtime_error);
  Select(0, 0, 1, 1);
  EXPECT_THROW(Editor->DeleteSelection(), std::runtime_error);
  EXPECT_EQ(Editor->CaretHideCount(), caret);
  EXPECT_EQ(Editor->UnderlineHideCount(), underline);
}

TEST_F(EditStep, TheCaretFollowsTextThatReWrapsIntoTheRowAbove) {
  Apply({.WrapByte = 20});
  Load("abcdefghijklmnopqrs tuvwxyz", 1, 0);
  ASSERT_EQ(Editor->RowString(0), "abcdefghijklmnopqrs ");
  // Deleting the blank lets "tuvwxyz" join the word before it.
  Editor->SetRowCol(0, 19);
  Editor->DeleteEdit();
  EXPECT_EQ(Text(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(Editor->SelStart(), 19);
  Editor->InsertTypedText("-");
  EXPECT_EQ(Text(), "abcdefghijklmnopqrs-tuvwxyz");
  EXPECT_EQ(Editor->SelStart(), 20);
}

class Highlight : public EditTest {
 protected:
  // Each row's selected columns, as painting reads them.
  std::vector<std::set<int>> Spans(int Rows, int Cols) {
    std::vector<std::set<int>> spans(static_cast<size_t>(Rows));
    if (!Editor->Selected()) return spans;
    for (int r = 0; r < Rows; ++r)
      for (int c = 0; c < Cols; ++c) {
        const bool in = Editor->SelectionMode() == smBox
                            ? r >= Editor->SelTopRow() && r <= Editor->SelBottomRow() &&
                                  c >= Editor->SelLeftCol() && c < Editor->SelRightCol()
                            : Editor->IsInSelection(r, c);
        if (in) spans[static_cast<size_t>(r)].insert(c);
      }
    return spans;
  }
  std::set<int> InvalidatedRows() {
    std::set<int> rows;
    for (const TInvalidation& i : Window(*Editor).Invalidations()) {
      EXPECT_FALSE(i.Ignored);
      if (i.Whole) return {-1};
      for (int y = i.Rect.Top; y < i.Rect.Bottom; ++y)
        rows.insert((y - Editor->TextTop()) / Editor->RowHeight());
    }
    return rows;
  }
};

TEST_F(Highlight, EveryRowWhoseSpanChangedIsRepainted) {
  Apply({.FreeCaret = true});
  Load("abcdef\r\nabcdef\r\nabcdef\r\nabcdef\r\nabcdef\r\nabcdef");
  struct TMove {
    int Row, Col;
  };
  int checked = 0;
  for (TSelectionMode mode : {smNormal, smBox}) {
    SCOPED_TRACE(mode);
    Editor->CancelSelection();
    Editor->SetSelectionMode(mode);
    Select(2, 3, 3, 4);
    // Growing, shrinking, crossing the anchor, widening and narrowing.
    const TMove moves[] = {{4, 4}, {5, 1}, {3, 2}, {2, 5}, {1, 1}, {0, 6}, {2, 3}, {4, 0}};
    for (const TMove& m : moves) {
      const auto before = Spans(6, 10);
      Window(*Editor).ClearRecords();
      Editor->SetRowCol(m.Row, m.Col);
      Editor->UpdateSelection();
      const auto after = Spans(6, 10);
      const std::set<int> painted = InvalidatedRows();
      if (painted.count(-1)) continue;
      ++checked;
      for (int r = 0; r < 6; ++r) {
        if (before[static_cast<size_t>(r)] != after[static_cast<size_t>(r)]) {
          EXPECT_TRUE(painted.count(r))
              << "row " << r << " after moving to " << m.Row << "," << m.Col;
        }
      }
    }
  }
  EXPECT_EQ(checked, 16);
}

}  // namespace
}  // namespace tarn::test
