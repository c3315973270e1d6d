// The movement keys of the editor: the eight caret keys with and without
// Ctrl, crossing row ends with Caret.NextLine and at wrap points, the repeat
// step at the view's edges, PageUp and PageDown, OnKeyDown cancelling or
// changing a key, KeyRepeating and the composition window until the key is
// released, and the dialog code.
#include "editor_fixture.h"

namespace tarn::test {
namespace {

// Two bytes that fill two columns. The cases below expect the caret before or after the pair, at
// column 1 or 3 of row 1, and not at column 2 between the halves.
const std::string A = "\x82\xA0";  // あ
// Bit 30 of a WM_KEYDOWN's lParam, which the system sets when the key was already down before the
// message.
constexpr LPARAM kRepeat = 0x40000000;

// Puts the line break between rows and none after the last, so Numbered(3) is "r0\r\nr1\r\nr2". A
// final break would give the caret one more row to stand on, and the cases that expect it to stop
// on row 99 of 100 would no longer hold.
std::string Numbered(int Rows) {
  std::string text;
  for (int i = 0; i < Rows; ++i) {
    if (i > 0) text += "\r\n";
    text += "r" + std::to_string(i);
  }
  return text;
}

class EditorKeys : public EditorTest {
 protected:
  EditorKeys() : Editor(TEditor::Create<TTestEditor>()) {
    // 20 rows fit.
    PlaceFocused(*Editor, 400, 330);
    // The caret stops at row ends (free by default), so that row ends show.
    Editor->Caret().FreeCaret = false;
  }
  // A key press as the system sends it: the modifiers in the key state.
  LRESULT Key(uint16_t VirtualKey, bool Ctrl = false, bool Repeat = false, bool Shift = false) {
    // WM_KEYDOWN carries no modifiers, so they have to be in the key state before the message is
    // sent.
    Headless.SetKeyDown(VK_CONTROL, Ctrl);
    Headless.SetKeyDown(VK_SHIFT, Shift);
    // The low word is the repeat count of 1. A held key differs from a fresh press in the kRepeat
    // bit alone.
    const LRESULT result = Window(*Editor).Send(WM_KEYDOWN, VirtualKey, 1 | (Repeat ? kRepeat : 0));
    // Both modifiers are let go again, so that a Ctrl case cannot leak into the next plain key.
    Headless.SetKeyDown(VK_CONTROL, false);
    Headless.SetKeyDown(VK_SHIFT, false);
    return result;
  }
  // Bits 30 and 31 are both set in a real WM_KEYUP: the key was down and is now being released.
  void KeyUp(uint16_t VirtualKey) { Window(*Editor).Send(WM_KEYUP, VirtualKey, 1 | 0xC0000000); }
  // Column as X and row as Y. SetRowCol takes the row first, so the two orders must not be mixed
  // up.
  TPoint Place() const { return {Editor->Col(), Editor->Row()}; }

  std::unique_ptr<TTestEditor> Editor;
};

TEST_F(EditorKeys, CaretKeysWithAndWithoutCtrl) {
  // Rows: "abc", "x" + あ + "y" (columns 0, 1-2, 3), "", "hello world", "end".
  SetText(*Editor, "abc\r\nx" + A + "y\r\n\r\nhello world\r\nend");
  struct TCase {
    const char* Name;
    TPoint From;  // column, row
    uint16_t Key;
    bool Ctrl;
    bool NextLine;
    TPoint To;
    // Last and with a default, so that the one case that needs a free caret names it and the
    // others leave it out.
    bool FreeCaret = false;
  };
  // Each case sets its own start, so the order is free. NextLine matters for plain Left and Right
  // only: Ctrl+Right from {3, 0} reaches {0, 1} with NextLine off. A free caret wins over
  // NextLine, moving from {3, 0} to {4, 0} past the row's end instead of to the next row. Down
  // from {2, 0} would land on column 2, the second half of the double-byte character, and is drawn
  // back to its start at 1.
  const std::vector<TCase> cases = {
      {"right", {0, 1}, VK_RIGHT, false, false, {1, 1}},
      {"right over a double-byte character", {1, 1}, VK_RIGHT, false, false, {3, 1}},
      {"left over a double-byte character", {3, 1}, VK_LEFT, false, false, {1, 1}},
      {"right at a row's end stays", {3, 0}, VK_RIGHT, false, false, {3, 0}},
      {"right at a row's end, next line", {3, 0}, VK_RIGHT, false, true, {0, 1}},
      {"right at the end of the text", {3, 4}, VK_RIGHT, false, true, {3, 4}},
      {"right at a row's end with a free caret", {3, 0}, VK_RIGHT, false, true, {4, 0}, true},
      {"left at a line's start stays", {0, 1}, VK_LEFT, false, false, {0, 1}},
      {"left at a line's start, next line", {0, 1}, VK_LEFT, false, true, {3, 0}},
      {"left at the text's start", {0, 0}, VK_LEFT, false, true, {0, 0}},
      {"home", {5, 3}, VK_HOME, false, false, {0, 3}},
      {"ctrl+home", {5, 3}, VK_HOME, true, false, {0, 0}},
      {"end", {2, 3}, VK_END, false, false, {11, 3}},
      {"end of an empty row", {0, 2}, VK_END, false, false, {0, 2}},
      {"ctrl+end: the last row has no line break", {2, 0}, VK_END, true, false, {3, 4}},
      {"up", {3, 1}, VK_UP, false, false, {3, 0}},
      {"up on the first row", {2, 0}, VK_UP, false, false, {2, 0}},
      {"down", {1, 0}, VK_DOWN, false, false, {1, 1}},
      {"down onto the right half of a character", {2, 0}, VK_DOWN, false, false, {1, 1}},
      {"down on the last row", {1, 4}, VK_DOWN, false, false, {1, 4}},
      {"ctrl+right to the next word", {0, 3}, VK_RIGHT, true, false, {6, 3}},
      {"ctrl+right at a line's end: the next line's first word",
       {3, 0},
       VK_RIGHT,
       true,
       false,
       {0, 1}},
      {"ctrl+right at the end of the text", {3, 4}, VK_RIGHT, true, false, {3, 4}},
      {"ctrl+left to the previous word", {9, 3}, VK_LEFT, true, false, {6, 3}},
      {"ctrl+left at a line's start: the previous line's end",
       {0, 3},
       VK_LEFT,
       true,
       false,
       {0, 2}},
      {"ctrl+left at the text's start", {0, 0}, VK_LEFT, true, false, {0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // One editor serves the whole table, so both settings are written for each case and nothing
    // carries over.
    Editor->Caret().NextLine = c.NextLine;
    Editor->Caret().FreeCaret = c.FreeCaret;
    Editor->SetRowCol(c.From.Y, c.From.X);
    // A start that was clamped or moved off a character's second half would make the result below
    // meaningless.
    ASSERT_EQ(Place(), c.From);
    // Zero tells the system that the message was handled, and it is expected even where the caret
    // cannot move.
    EXPECT_EQ(Key(c.Key, c.Ctrl), 0);
    EXPECT_EQ(Place(), c.To);
    EXPECT_EQ(Headless.Caret()->Pos, Editor->CaretPixelPos()) << "the system caret follows";
  }
}

TEST_F(EditorKeys, WrapPointsAreCrossedWithoutNextLine) {
  // With a width of 20 the 25 letters become row 0 with 20 cells and row 1 with 5.
  Editor->WrapOption().SetWrapByte(20);
  Editor->SetWordWrap(true);
  // One line of 25 letters: a wrapped row of 20 and a row of 5.
  SetText(*Editor, std::string(25, 'a') + "\r\nnext");
  ASSERT_EQ(Editor->RowEnd(0), ekWrapped);
  Editor->Caret().NextLine = false;
  // Column 20 of row 0 would be the same place in the text as column 0 of row 1, so End stops one
  // cell earlier, at 19.
  Key(VK_END);
  EXPECT_EQ(Place(), (TPoint{19, 0})) << "End on a wrapped row: its last cell";
  Key(VK_RIGHT);
  EXPECT_EQ(Place(), (TPoint{0, 1})) << "Right past a wrap point";
  Key(VK_LEFT);
  EXPECT_EQ(Place(), (TPoint{19, 0})) << "Left back over it";
  // Column 5 of row 1 is where the line itself ends, unlike the wrap point above, so with NextLine
  // off Right has nowhere to go.
  Editor->SetRowCol(1, 5);
  Key(VK_RIGHT);
  EXPECT_EQ(Place(), (TPoint{5, 1})) << "a line's end needs NextLine";
}

TEST_F(EditorKeys, RepeatedVerticalKeysGoTwoRowsAtTheViewsEdges) {
  SetText(*Editor, Numbered(100));
  // The numbers in the table rest on this: with top row 10 the view shows rows 10 to 29.
  ASSERT_EQ(Editor->VisibleRows(), 20);
  struct TCase {
    const char* Name;
    int Top;
    int Row;
    uint16_t Key;
    bool Ctrl;
    bool Repeat;
    int ToTop;
    int ToRow;
  };
  // A repeated key moves two rows only where the view has to scroll. Down from row 29 under top
  // row 10 goes to 31, and the top follows to 31 - 20 + 1 = 12; from row 15 it goes to 16 as a
  // single press would. Ctrl scrolls the view and moves the caret just when it would fall outside:
  // with top row 9 the last visible row is 28, so a caret on 29 is taken along. A page is 19 rows,
  // one less than the view, and both ends are clamped: 90 + 19 and 95 + 19 both become 99.
  const std::vector<TCase> cases = {
      {"down on the last visible row", 10, 29, VK_DOWN, false, false, 11, 30},
      {"down repeating on the last visible row", 10, 29, VK_DOWN, false, true, 12, 31},
      {"down repeating inside the view", 10, 15, VK_DOWN, false, true, 10, 16},
      {"up on the top row", 10, 10, VK_UP, false, false, 9, 9},
      {"up repeating on the top row", 10, 10, VK_UP, false, true, 8, 8},
      {"up repeating inside the view", 10, 15, VK_UP, false, true, 10, 14},
      {"up repeating on the first row", 0, 0, VK_UP, false, true, 0, 0},
      {"up repeating on the second row", 1, 1, VK_UP, false, true, 0, 0},
      {"ctrl+up: the caret stays", 10, 15, VK_UP, true, false, 9, 15},
      {"ctrl+up on the last visible row takes the caret", 10, 29, VK_UP, true, false, 9, 28},
      {"ctrl+up repeating on the top row", 10, 10, VK_UP, true, true, 8, 10},
      {"ctrl+up on the first row", 0, 0, VK_UP, true, false, 0, 0},
      {"ctrl+down: the caret stays", 10, 15, VK_DOWN, true, false, 11, 15},
      {"ctrl+down on the top row takes the caret", 10, 10, VK_DOWN, true, false, 11, 11},
      {"ctrl+down repeating on the last visible row", 10, 29, VK_DOWN, true, true, 12, 29},
      {"page down", 0, 3, VK_NEXT, false, false, 19, 22},
      {"ctrl+page down", 0, 3, VK_NEXT, true, false, 19, 22},
      {"page up", 40, 45, VK_PRIOR, false, false, 21, 26},
      {"page up on the first page", 0, 7, VK_PRIOR, false, false, 0, 0},
      {"page down with the last row at the top", 99, 99, VK_NEXT, false, false, 99, 99},
      {"page down near the end: the caret keeps its screen row", 90, 95, VK_NEXT, false, false, 99,
       99},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The top row goes first, so that the row set next already lies inside the wanted view. The
    // asserts confirm that neither setter moved the other's value.
    Editor->SetTopRow(c.Top);
    Editor->SetRow(c.Row);
    ASSERT_EQ(Editor->TopRow(), c.Top);
    ASSERT_EQ(Editor->Row(), c.Row);
    Key(c.Key, c.Ctrl, c.Repeat);
    EXPECT_EQ(Editor->TopRow(), c.ToTop);
    EXPECT_EQ(Editor->Row(), c.ToRow);
    // Has to be read before KeyUp, because the release clears the flag.
    EXPECT_EQ(Editor->KeyRepeating(), c.Repeat);
    KeyUp(c.Key);
  }
}

TEST_F(EditorKeys, PageKeysInAShortText) {
  SetText(*Editor, "abcdef\r\n" + A + A + "\r\nxyz");
  // Row 2 and column 1 would be the other way round: this is row 1, column 2, the start of the
  // second double-byte character.
  Editor->SetRowCol(1, 2);
  Key(VK_PRIOR);
  EXPECT_EQ(Place(), (TPoint{2, 0})) << "PageUp on the first page: the first row";
  // Column 5 exists in "abcdef" but not in "xyz", so PageDown has to pull the caret back to column
  // 3.
  Editor->SetCol(5);
  Key(VK_NEXT);
  EXPECT_EQ(Place(), (TPoint{3, 2})) << "PageDown: the last row, its end";
  EXPECT_EQ(Editor->TopRow(), 2) << "at the top, with the caret in view";
  Key(VK_NEXT);
  EXPECT_EQ(Editor->TopRow(), 2) << "nothing further";
}

TEST_F(EditorKeys, TheCompositionWindowWaitsForTheKeyToBeReleased) {
  SetText(*Editor, Numbered(10));
  // Focusing the editor and setting its text may already have placed the window, so the test
  // compares differences from this count.
  const int before = Window(*Editor).CompositionWindowCount();
  // Both repeats stay inside the view and so move one row each, from row 0 to row 2. That is the 2
  // * 16 pixels expected of the window's position later.
  Key(VK_DOWN, false, true);
  Key(VK_DOWN, false, true);
  EXPECT_TRUE(Editor->KeyRepeating());
  EXPECT_TRUE(Editor->CaretMovePending());
  EXPECT_EQ(Window(*Editor).CompositionWindowCount(), before);
  int ups = 0;
  Editor->OnKeyUp = [&](TObject*, uint16_t& Key, TShiftState) {
    EXPECT_EQ(Key, VK_DOWN);
    ++ups;
  };
  KeyUp(VK_DOWN);
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(Editor->KeyRepeating());
  EXPECT_FALSE(Editor->CaretMovePending());
  // Two moves are settled by one placement, at the caret's final row.
  EXPECT_EQ(Window(*Editor).CompositionWindowCount(), before + 1);
  EXPECT_EQ(Window(*Editor).CompositionForm().ptCurrentPos.Y, Editor->TextTop() + 2 * 16);
  KeyUp(VK_DOWN);
  EXPECT_EQ(Window(*Editor).CompositionWindowCount(), before + 1) << "nothing was pending";
  Key(VK_DOWN);
  EXPECT_EQ(Window(*Editor).CompositionWindowCount(), before + 2) << "a single press: at once";
}

TEST_F(EditorKeys, OnKeyDownCancelsOrChangesTheKey) {
  SetText(*Editor, Numbered(10));
  Editor->SetRowCol(5, 1);
  // Key is a reference, and what the handler leaves in it is what the editor acts on. Zero drops
  // the key.
  Editor->OnKeyDown = [](TObject*, uint16_t& Key, TShiftState Shift) {
    if (Key == VK_DOWN) Key = 0;
    if (Key == VK_UP && (Shift & ssCtrl)) Key = VK_HOME;
  };
  Key(VK_DOWN);
  EXPECT_EQ(Place(), (TPoint{1, 5})) << "cancelled";
  Key(VK_UP);
  EXPECT_EQ(Place(), (TPoint{1, 4})) << "others still move";
  // The replaced key still counts as pressed with Ctrl. A plain Home would have stopped at {0, 4},
  // on the caret's own row.
  Key(VK_UP, true);
  EXPECT_EQ(Place(), (TPoint{0, 0})) << "changed to Ctrl+Home";
}

TEST_F(EditorKeys, OtherKeysAreNotBound) {
  SetText(*Editor, "abc\r\ndef");
  Editor->SetRowCol(1, 1);
  // The casts give the list a single element type, which the loop needs. 'A' belongs here because
  // text is entered by WM_CHAR and not by the key press.
  for (uint16_t key : {uint16_t(VK_INSERT), uint16_t('A'), uint16_t(VK_F3), uint16_t(VK_ESCAPE)}) {
    Key(key);
    Key(key, true);
  }
  EXPECT_EQ(Place(), (TPoint{1, 1}));
  // Comparing the rows catches a key that edits the text but leaves the caret in place.
  EXPECT_EQ(RowsOf(*Editor), (std::vector<std::string>{"abc|0", "def|2"}));
}

TEST_F(EditorKeys, TheDialogCodeFollowsWantTabsAndWantReturns) {
  struct TCase {
    bool Tabs;
    bool Returns;
    LRESULT Code;
  };
  // Arrows and characters are wanted in all four cases. WantTabs adds DLGC_WANTTAB and WantReturns
  // adds DLGC_WANTALLKEYS, each without regard to the other.
  const std::vector<TCase> cases = {
      {true, true, DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB | DLGC_WANTALLKEYS},
      {false, true, DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTALLKEYS},
      {true, false, DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_WANTTAB},
      {false, false, DLGC_WANTARROWS | DLGC_WANTCHARS},
  };
  for (const TCase& c : cases) {
    Editor->WantTabs = c.Tabs;
    Editor->WantReturns = c.Returns;
    // The code is compared whole, without a mask, so an extra flag fails the test too.
    EXPECT_EQ(Window(*Editor).Send(WM_GETDLGCODE, 0, 0), c.Code) << c.Tabs << c.Returns;
  }
}

}  // namespace
}  // namespace tarn::test
