// Two editors on one document: the same text, each its own caret, scroll
// and change events; the document outlives the first editor and goes with
// the last (the sanitizer build reports a leak or a late use).
#include "editor_fixture.h"

namespace tarn::test {
namespace {

using EditorSharing = EditorTest;

TEST_F(EditorSharing, TwoEditorsShowAndEditOneText) {
  TEditor first, second;
  Place(first);
  Place(second);
  SetText(first, "one\r\ntwo\r\nthree\r\n");
  TEditorScreenStrings* own = second.Rows();
  second.ShareRows(&first);
  EXPECT_EQ(second.Rows(), first.Rows());
  EXPECT_NE(second.Rows(), own);
  EXPECT_EQ(first.Rows()->EditorCount(), 2);
  EXPECT_EQ(second.RowCount(), 3);
  EXPECT_EQ(second.Lines().Strings(1), "two");

  int firstChanges = 0, secondChanges = 0;
  first.OnChange = [&](TObject*) { ++firstChanges; };
  second.OnChange = [&](TObject*) { ++secondChanges; };
  second.SetModified(false);
  first.Lines().SetStrings(1, "TWO");
  EXPECT_EQ(second.Lines().Strings(1), "TWO");
  EXPECT_EQ(firstChanges, 1);
  EXPECT_EQ(secondChanges, 1);
  EXPECT_TRUE(second.Modified());

  // Each keeps its own caret.
  first.SetRowCol(2, 4);
  second.SetRowCol(0, 1);
  EXPECT_EQ(first.Row(), 2);
  EXPECT_EQ(first.Col(), 4);
  EXPECT_EQ(second.Row(), 0);
  EXPECT_EQ(second.Col(), 1);
  // Shrinking the text re-clamps both.
  second.Lines().Delete(2);
  second.Lines().Delete(1);
  EXPECT_LE(first.Row(), first.RowCount());
  EXPECT_EQ(first.RowCount(), 1);
  // The undo history is the document's.
  EXPECT_TRUE(first.CanUndo());
  first.Undo();
  EXPECT_EQ(second.RowCount(), 2);
}

TEST_F(EditorSharing, TheDocumentOutlivesTheFirstEditorAndGoesWithTheLast) {
  auto first = std::make_unique<TEditor>();
  TEditor second;
  Place(*first);
  Place(second);
  SetText(*first, "kept\r\n");
  second.ShareRows(first.get());
  TEditorScreenStrings* rows = second.Rows();
  first.reset();
  EXPECT_EQ(rows->EditorCount(), 1);
  EXPECT_EQ(rows->OwnerEditor(), &second);
  EXPECT_EQ(second.Lines().Strings(0), "kept");
  second.Lines().Add("more");
  EXPECT_EQ(second.RowCount(), 2);
}

TEST_F(EditorSharing, SharingAgainOrWithNothingChangesNothing) {
  TEditor first, second;
  SetText(first, "a\r\n");
  second.ShareRows(&first);
  TEditorScreenStrings* rows = first.Rows();
  second.ShareRows(&first);
  second.ShareRows(nullptr);
  EXPECT_EQ(second.Rows(), rows);
  EXPECT_EQ(rows->EditorCount(), 2);
}

TEST_F(EditorSharing, ASharingEditorStartsAtTheTopOfTheText) {
  TEditor first, second;
  Place(first);
  Place(second);
  SetText(second, "1\r\n2\r\n3\r\n4\r\n5\r\n");
  second.SetRow(4);
  SetText(first, "x");
  second.ShareRows(&first);
  EXPECT_EQ(second.Row(), 0);
  EXPECT_EQ(second.Col(), 0);
  EXPECT_EQ(second.TopRow(), 0);
  EXPECT_EQ(Window(second).ScrollBar(SB_VERT).nPos, 0);
}

}  // namespace
}  // namespace tarn::test
