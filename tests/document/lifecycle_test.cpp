// The row list with its editors: attaching, detaching and freeing, which
// editor is the owner and which the focused one, notification order,
// Clear, caret clamping, and switching wrapping on and off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/document/fake_editor.h"

namespace tarn::test {
namespace {

// A row list that reports its destruction.
class TProbeRows : public TEditorScreenStrings {
 public:
  explicit TProbeRows(bool& Destroyed) : FDestroyed(Destroyed) {}
  ~TProbeRows() override { FDestroyed = true; }

 private:
  // Refers to a flag of the test, which must outlive the list because the destructor writes to it.
  bool& FDestroyed;
};

TEST(Document, ASharedListOutlivesItsFirstEditorAndGoesWithTheLast) {
  bool destroyed = false;
  auto rows = std::make_shared<TProbeRows>(destroyed);
  auto first = std::make_unique<TFakeEditor>(rows);
  auto second = std::make_unique<TFakeEditor>(rows);
  // A plain pointer, so that the test can look at the list without keeping it alive. It is valid
  // only while an editor still holds the list.
  TProbeRows* list = rows.get();
  rows.reset();  // held by the editors alone
  first->Lines().Add("shared");
  EXPECT_EQ(list->OwnerEditor(), first.get());
  first.reset();
  EXPECT_FALSE(destroyed);
  // Ownership passes to the next attached editor when the owner goes, and the text stays.
  EXPECT_EQ(list->OwnerEditor(), second.get());
  EXPECT_EQ(second->Lines().Text(), "shared\r\n");
  second.reset();
  EXPECT_TRUE(destroyed);
}

TEST(Document, FocusedEditorIsTheFirstWithTheFocusElseTheOwner) {
  TFakeEditor a;
  TFakeEditor b(a.SharedDoc());
  TFakeEditor c(a.SharedDoc());
  // No editor has the focus yet, so the owner answers, which is the editor attached first.
  EXPECT_EQ(a.Doc().FocusedEditor(), &a);
  c.IsFocused = true;
  EXPECT_EQ(a.Doc().FocusedEditor(), &c);
  b.IsFocused = true;
  // Now b and c both claim the focus, and b wins because it was attached earlier. Once b is
  // detached the search reaches c.
  EXPECT_EQ(a.Doc().FocusedEditor(), &b);
  b.Detach();
  EXPECT_EQ(a.Doc().FocusedEditor(), &c);
  EXPECT_EQ(a.Doc().EditorCount(), 2);
}

TEST(Document, EditorsHearOfChangesInAttachOrder) {
  std::vector<std::string> order;
  class TOrdered : public TFakeEditor {
   public:
    TOrdered(std::shared_ptr<TEditorScreenStrings> Rows, std::vector<std::string>& Order,
             std::string Name)
        : TFakeEditor(Rows), FOrder(Order), FName(std::move(Name)) {}
    // Does not call the base method: only the order of the calls matters here.
    void RowsChanged() override { FOrder.push_back(FName); }

   private:
    std::vector<std::string>& FOrder;
    std::string FName;
  };
  auto rows = std::make_shared<TEditorScreenStrings>();
  {
    TOrdered x(rows, order, "x");
    TOrdered y(rows, order, "y");
    rows->ReplaceRows(0, 0, "t");
    EXPECT_EQ(order, (std::vector<std::string>{"x", "y"}));
  }
}

TEST(Document, ClearPutsEveryCaretAtTheStartAndForgetsTheChange) {
  TFakeEditor a;
  TFakeEditor b(a.SharedDoc());
  // SetText leaves no undo step, so the Add after it is what gives Clear a history and a change to
  // forget.
  a.Lines().SetText("one\r\ntwo\r\nthree");
  a.Lines().Add("four");
  a.PlaceCaret(2, 3);
  b.PlaceCaret(3, 1);
  b.Selected = true;
  a.ClearLog();
  a.Doc().Clear();
  EXPECT_EQ(a.Doc().Count(), 0);
  EXPECT_EQ(a.Row(), 0);
  EXPECT_EQ(a.Col(), 0);
  EXPECT_EQ(b.Row(), 0);
  EXPECT_EQ(b.Col(), 0);
  EXPECT_FALSE(b.Selected);
  EXPECT_FALSE(a.Doc().Changed());
  EXPECT_FALSE(a.Doc().UndoObj().CanUndo());
  // The emptying was reported as a change of all rows.
  ASSERT_EQ(a.Changes.size(), 1u);
  // In the order of the fields: changed, from row 0, 4 old rows, 0 new rows, 0 reparsed. The
  // editor saw Changed as true during the call, although the list's own flag is false again once
  // Clear returns.
  EXPECT_EQ(a.Changes[0], (TSeenChange{true, 0, 4, 0, 0}));
  EXPECT_EQ(a.Lines().Count(), 0);
  EXPECT_EQ(a.Lines().Text(), "");
}

TEST(Document, CaretsBeyondTheTextAreClamped) {
  struct TCase {
    const char* name;
    std::string text;
    int row, top;
    int expectRow, expectTop;
  };
  // Text of 4 lines; the carets stood on row 5 (top row 4) before the
  // text shrank to what each case leaves.
  const std::vector<TCase> cases = {
      {"EndsWithBreak", "a\r\nb\r\n", 5, 4, 2, 2},
      {"EndsWithoutBreak", "a\r\nb", 5, 4, 1, 1},
      {"BelowTheCountStays", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\n", 5, 4, 5, 4},
      {"EmptyText", "", 5, 4, 0, 0},
  };
  for (const TCase& c : cases) {
    TFakeEditor editor;
    // Seven rows, so that caret row 5 and top row 4 are valid before the text shrinks. Afterwards
    // a caret may stand one row below a final break, which is row 2 for "a\r\nb\r\n", but without
    // that break the last row, 1, is the limit.
    editor.Lines().SetText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n");
    editor.PlaceCaret(c.row, 0);
    editor.SetTopRow(c.top);
    editor.Doc().ReplaceRows(0, editor.Doc().Count(), c.text);
    if (c.text.empty()) editor.Doc().Clear();
    EXPECT_EQ(editor.Row(), c.expectRow) << c.name;
    EXPECT_EQ(editor.TopRow(), c.expectTop) << c.name;
  }
}

TEST(Document, WrapSwitchesKeepTheTextAndDropTheHistory) {
  TFakeEditor editor;
  editor.Doc().WrapOption().SetWrapByte(20);
  const std::string text =
      std::string(50, 'z') + "\r\n" + "\x82\xa0\x82\xa2" + std::string(30, 'y');
  editor.Lines().SetText(text);
  editor.Lines().Add("more");
  editor.PlaceCaret(1, 7);
  editor.Selected = true;
  const std::string before = editor.Lines().Text();
  ASSERT_TRUE(editor.Doc().UndoObj().CanUndo());

  editor.ClearLog();
  editor.Doc().SetWordWrap(true);
  // At width 20 the 50 z take 3 rows, the second line with 4 + 30 = 34 cells takes 2, and "more"
  // takes 1.
  EXPECT_EQ(editor.Doc().Count(), 3 + 3);
  EXPECT_EQ(editor.Lines().Text(), before);
  EXPECT_EQ(editor.Lines().Count(), 3);
  EXPECT_FALSE(editor.Doc().UndoObj().CanUndo());
  EXPECT_FALSE(editor.Selected);
  EXPECT_EQ(editor.Col(), 0);
  EXPECT_EQ(editor.CountOf("Invalidate"), 1);
  // The rewrap itself tells no editor of a change.
  EXPECT_EQ(editor.CountOf("RowsChanged"), 0);

  // Puts a step into the history again, so that the next check can show the width change dropping
  // it.
  editor.Lines().Add("x");
  editor.Doc().WrapOption().SetWrapByte(30);  // re-wraps, drops the history
  EXPECT_FALSE(editor.Doc().UndoObj().CanUndo());
  EXPECT_EQ(editor.Doc().RowText(0), std::string(30, 'z'));

  editor.Doc().SetWordWrap(false);
  EXPECT_EQ(editor.Lines().Text(), before + "x\r\n");
  // The four logical lines, each in one row again: the z, the kana with the y, "more" and "x".
  EXPECT_EQ(editor.Doc().Count(), 4);
  for (int i = 0; i < editor.Doc().Count(); ++i) EXPECT_NE(editor.Doc().EndKind(i), ekWrapped);
}

TEST(Document, WrapOptionsAndSwitchWaitWhileTheOwnerIsLoading) {
  TFakeEditor editor;
  editor.Lines().SetText(std::string(50, 'z'));
  editor.Loading = true;
  editor.Doc().SetWordWrap(true);
  EXPECT_TRUE(editor.Doc().WordWrap());
  // While the owner is loading, the switch is remembered but the rows are left alone, and an
  // explicit RewrapAll does nothing either.
  EXPECT_EQ(editor.Doc().Count(), 1);
  editor.Doc().RewrapAll();
  EXPECT_EQ(editor.Doc().Count(), 1);
  editor.Loading = false;
  editor.Doc().WrapOption().SetWrapByte(30);
  // The first option change after loading wraps the text: 50 cells at width 30 make rows of 30 and
  // 20.
  EXPECT_EQ(editor.Doc().Count(), 2);
  // With wrapping off an option change re-wraps nothing.
  TFakeEditor plain;
  plain.Lines().SetText(std::string(50, 'z'));
  plain.Lines().Add("q");
  plain.Doc().WrapOption().SetWrapByte(20);
  EXPECT_EQ(plain.Doc().Count(), 2);
  // The undo step of the Add is still there, because no rows were rebuilt.
  EXPECT_TRUE(plain.Doc().UndoObj().CanUndo());
}

}  // namespace
}  // namespace tarn::test
