// The editor's own cursors: the first editor on a platform fills the first
// two free slots of its cursor table from the resources "RightArrow" and
// "DragSelCopy" (the defaults of Caret.Cursors on a fresh platform), later
// editors reuse them; the drag kinds are shown at once, kept through
// WM_SETCURSOR while the drag lasts, and leave the editor's own cursor alone.
#include <map>
#include <string>
#include <utility>

#include "edit_fixture.h"
#include "platform/window/cursor_table.h"

namespace tarn::test {
namespace {

using Slots = std::map<TCursor, std::string>;
using EditorCursorSlots = EditorTest;

TEST(CursorTable, FirstFreeIndexIsTheLowestDefaultSlot) {
  THeadlessCursorTable table;
  EXPECT_EQ(FirstFreeCursorIndex(table), 1);
  table.Occupy(1);
  table.Occupy(3);
  EXPECT_EQ(FirstFreeCursorIndex(table), 2);
  for (int i = 1; i <= TCursorTable::kLastSlot; ++i) table.Occupy(static_cast<TCursor>(i));
  EXPECT_EQ(FirstFreeCursorIndex(table), -1) << "every slot taken";
}

TEST_F(EditorCursorSlots, TheFirstEditorFillsTheFirstTwoSlotsOnce) {
  const THeadlessCursorTable& table = Headless.HeadlessCursors();
  EXPECT_TRUE(table.Slots().empty());
  auto first = TEditor::Create<TEditor>();
  EXPECT_EQ(table.Slots(), (Slots{{1, "RightArrow"}, {2, "DragSelCopy"}}));
  // The settings' defaults name these slots.
  EXPECT_EQ(first->Caret().Cursors().LeftMarginCursor, 1);
  EXPECT_EQ(first->Caret().Cursors().DragSelCopyCursor, 2);
  auto second = TEditor::Create<TEditor>();
  EXPECT_EQ(table.LoadCount(), 2) << "registered once per platform";
  const TEditor::TCursorSlots slots = TEditor::RegisterCursors();
  EXPECT_EQ(slots.RightArrow, 1);
  EXPECT_EQ(slots.DragSelCopy, 2);
  EXPECT_EQ(table.LoadCount(), 2);
}

TEST_F(EditorCursorSlots, SlotsTakenBeforeAreSkipped) {
  Headless.HeadlessCursors().Occupy(1);
  Headless.HeadlessCursors().Occupy(3);
  auto editor = TEditor::Create<TEditor>();
  EXPECT_EQ(Headless.HeadlessCursors().Slots(),
            (Slots{{1, ""}, {2, "RightArrow"}, {3, ""}, {4, "DragSelCopy"}}));
}

TEST_F(EditorCursorSlots, EveryInstalledPlatformGetsItsOwnSlots) {
  auto editor = TEditor::Create<TEditor>();
  THeadlessPlatform other;
  {
    TPlatformScope scope(other);
    auto there = TEditor::Create<TEditor>();
    EXPECT_EQ(other.HeadlessCursors().Slots(), (Slots{{1, "RightArrow"}, {2, "DragSelCopy"}}));
  }
  EXPECT_EQ(Headless.HeadlessCursors().LoadCount(), 2);
}

class DragCursors : public EditTest {
 protected:
  DragCursors() {
    Editor->Caret().SelMove = true;
    Editor->Caret().SelDragMode = dmAutomatic;
    Editor->Caret().Cursors().DefaultCursor = 100;
    Editor->Caret().Cursors().DragSelCursor = 101;
    Editor->Caret().Cursors().DragSelCopyCursor = 102;
    Editor->SetCursor(100);
    Load("abc def\r\nxyz");
    Select(0, 0, 0, 3);
  }
  int X(int Col) const { return Editor->TextLeft() + Col * Editor->ColWidth() + 1; }
  int Y(int Row) const { return Editor->TextTop() + Row * Editor->RowHeight() + 1; }
  // WM_SETCURSOR as the system sends it over the client area: its answer
  // and the cursor shown afterwards.
  std::pair<LRESULT, TCursor> SetCursorMessage() {
    Headless.ApplyCursor(-11);  // something else shown in between
    const LRESULT result = Editor->Perform(WM_SETCURSOR, 0, MakeLParam(HTCLIENT, WM_MOUSEMOVE));
    return {result, Headless.AppliedCursor()};
  }
  void StartDrag(bool Ctrl) {
    ASSERT_TRUE(Editor->SelDragPress(X(1), Y(0)));
    Editor->SelDragMove(X(1) + Editor->ColWidth(), Y(1), Ctrl);
    ASSERT_EQ(Editor->SelDragState(), 2);
  }
};

TEST_F(DragCursors, TheDragKindsAreShownAndKeptThroughSetCursor) {
  EXPECT_EQ(SetCursorMessage().second, 100) << "not dragging: the editor's own cursor";
  ASSERT_TRUE(Editor->SelDragPress(X(1), Y(0)));
  EXPECT_EQ(SetCursorMessage().second, 100) << "pending is not dragging yet";
  Editor->SelDragMove(X(1) + Editor->ColWidth(), Y(1), false);
  EXPECT_EQ(Editor->CursorKind(), 3);
  EXPECT_EQ(Headless.AppliedCursor(), 101) << "shown at once";
  EXPECT_EQ(SetCursorMessage(), (std::pair<LRESULT, TCursor>{1, 101}));
  Editor->SelDragCtrl(true);
  EXPECT_EQ(Editor->CursorKind(), 4);
  EXPECT_EQ(SetCursorMessage(), (std::pair<LRESULT, TCursor>{1, 102}));
  EXPECT_EQ(Editor->Cursor(), 100) << "the editor's own cursor stays";
  EXPECT_EQ(Platform().ScreenCursor(), 0) << "the screen cursor is not used";
  Editor->SelDragRelease(X(2), Y(1), true);
  EXPECT_EQ(Editor->CursorKind(), 0);
  EXPECT_EQ(Headless.AppliedCursor(), 100) << "the default again at once after the drop";
  EXPECT_EQ(SetCursorMessage().second, 100);
}

TEST_F(DragCursors, EscapeEndsTheDragCursor) {
  StartDrag(true);
  EXPECT_EQ(Headless.AppliedCursor(), 102);
  Editor->SelDragEscape();
  EXPECT_EQ(Headless.AppliedCursor(), 100);
  EXPECT_EQ(SetCursorMessage().second, 100);
}

TEST_F(DragCursors, WithoutAutoCursorTheDragChangesNoCursor) {
  Editor->Caret().AutoCursor = false;
  StartDrag(false);
  EXPECT_EQ(Editor->CursorKind(), 3) << "the kind is still kept";
  EXPECT_EQ(SetCursorMessage().second, 100);
}

}  // namespace
}  // namespace tarn::test
