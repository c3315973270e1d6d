// The scroll bars: every request code of WM_VSCROLL and WM_HSCROLL from the
// start and from the limits, the vertical thumb read from the bar's 32-bit
// tracking position and the horizontal one from the message, the caret
// following a vertical scroll with Caret.LockScroll only, and the ruler's
// caret mark when a scroll request moves nothing.
#include "editor_fixture.h"

namespace tarn::test {
namespace {

// "r0" ... "rN-1", one per row, the last without a line break.
std::string Numbered(int Rows) {
  std::string text;
  for (int i = 0; i < Rows; ++i) {
    if (i > 0) text += "\r\n";
    text += "r" + std::to_string(i);
  }
  return text;
}

class EditorScrollBars : public EditorTest {
 protected:
  EditorScrollBars() : Editor(TEditor::Create<TTestEditor>()) {
    Editor->SetScrollBars(ssBoth);
    // 20 rows of 16 pixels and 45 columns of 8 fit.
    PlaceFocused(*Editor, 400, 350);
    Editor->OnTopRowChange = [this](TObject*) { ++TopRowChanges; };
    Editor->OnTopColChange = [this](TObject*) { ++TopColChanges; };
  }
  LRESULT Scroll(uint32_t Msg, int Code, int Pos = 0) {
    return Window(*Editor).Send(Msg, MakeWParam(Code, Pos), 0);
  }

  std::unique_ptr<TTestEditor> Editor;
  int TopRowChanges = 0;
  int TopColChanges = 0;
};

TEST_F(EditorScrollBars, VerticalCodesFromTheTopAndFromTheLimit) {
  SetText(*Editor, Numbered(100));
  ASSERT_EQ(Editor->VisibleRows(), 20);
  ASSERT_EQ(Editor->MaxTopRow(), 118);
  struct TCase {
    const char* Name;
    int FromTop;
    int Code;
    int Track;  // the bar's tracking position for the thumb codes
    int Top;
  };
  const std::vector<TCase> cases = {
      {"line up at the top", 0, SB_LINEUP, 0, 0},
      {"line down", 0, SB_LINEDOWN, 0, 1},
      {"page up on the first page", 5, SB_PAGEUP, 0, 0},
      {"page up", 50, SB_PAGEUP, 0, 30},
      {"page down", 0, SB_PAGEDOWN, 0, 20},
      {"thumb at its end: the last row at the top", 0, SB_THUMBTRACK, 99, 99},
      {"thumb released", 10, SB_THUMBPOSITION, 42, 42},
      {"top", 60, SB_TOP, 0, 0},
      {"bottom: only the place after the last row", 0, SB_BOTTOM, 0, 100},
      {"end of scroll", 30, SB_ENDSCROLL, 0, 30},
      {"an unknown code", 30, 9, 0, 30},
      {"line down at the limit", 100, SB_LINEDOWN, 0, 100},
      {"page down at the limit", 100, SB_PAGEDOWN, 0, 100},
      {"bottom at the limit", 100, SB_BOTTOM, 0, 100},
      {"thumb beyond the rows", 100, SB_THUMBTRACK, 118, 100},
      {"line up from the limit", 100, SB_LINEUP, 0, 99},
      {"top from the limit", 100, SB_TOP, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor->SetTopRow(c.FromTop);
    ASSERT_EQ(Editor->TopRow(), c.FromTop);
    Window(*Editor).SetTrackPos(SB_VERT, c.Track);
    TopRowChanges = 0;
    // The message's own 16 bits say something else: the bar's position counts.
    EXPECT_EQ(Scroll(WM_VSCROLL, c.Code, 7), 0);
    EXPECT_EQ(Editor->TopRow(), c.Top);
    EXPECT_EQ(TopRowChanges, c.Top != c.FromTop ? 1 : 0);
    EXPECT_EQ(Window(*Editor).ScrollBar(SB_VERT).nPos, std::min(c.Top, 118 - 20 + 1));
    EXPECT_EQ(Editor->Row(), 0) << "the caret stays";
  }
}

TEST_F(EditorScrollBars, TheVerticalThumbReachesBeyondSixteenBits) {
  SetText(*Editor, Numbered(70000));
  Window(*Editor).SetTrackPos(SB_VERT, 66000);
  Scroll(WM_VSCROLL, SB_THUMBTRACK, 66000 & 0xFFFF);
  EXPECT_EQ(Editor->TopRow(), 66000);
}

TEST_F(EditorScrollBars, LockScrollTakesTheCaretAlongVertically) {
  SetText(*Editor, Numbered(100));
  struct TCase {
    const char* Name;
    bool Lock;
    int FromTop;
    int Code;
    int Top;
    int Row;
  };
  const std::vector<TCase> cases = {
      {"line down", true, 0, SB_LINEDOWN, 1, 6},
      {"line down, unlocked", false, 0, SB_LINEDOWN, 1, 5},
      {"page down", true, 0, SB_PAGEDOWN, 20, 25},
      {"page down, unlocked: the caret stays behind", false, 0, SB_PAGEDOWN, 20, 5},
      {"line up at the top: nothing", true, 0, SB_LINEUP, 0, 5},
      {"line up", true, 10, SB_LINEUP, 9, 14},
      // The caret stops on the last row, and comes into view with it.
      {"bottom", true, 0, SB_BOTTOM, 99, 99},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor->Caret().LockScroll = c.Lock;
    Editor->SetTopRow(c.FromTop);
    Editor->SetRow(c.FromTop + 5);
    Scroll(WM_VSCROLL, c.Code);
    EXPECT_EQ(Editor->TopRow(), c.Top);
    EXPECT_EQ(Editor->Row(), c.Row);
  }
}

TEST_F(EditorScrollBars, HorizontalCodesFromTheLeftAndFromTheLimit) {
  SetText(*Editor, "abc\r\ndef");
  ASSERT_EQ(Editor->VisibleCols(), 45);
  const int last = 1000 - 45 / 2;
  struct TCase {
    const char* Name;
    int FromLeft;
    int Code;
    int Pos;  // the message's thumb position
    int Left;
  };
  const std::vector<TCase> cases = {
      {"line left at the left", 0, SB_LINELEFT, 0, 0},
      {"line right", 0, SB_LINERIGHT, 0, 1},
      {"page left near the left", 10, SB_PAGELEFT, 0, 0},
      {"page left", 100, SB_PAGELEFT, 0, 55},
      {"page right", 0, SB_PAGERIGHT, 0, 45},
      {"thumb", 0, SB_THUMBTRACK, 300, 300},
      {"thumb released", 300, SB_THUMBPOSITION, 12, 12},
      {"thumb at its right end", 0, SB_THUMBTRACK, 45 / 2 + 1000 - 45 + 1, last},
      {"left", 400, SB_LEFT, 0, 0},
      {"right", 0, SB_RIGHT, 0, last},
      {"end of scroll", 30, SB_ENDSCROLL, 0, 30},
      {"line right at the right end", last, SB_LINERIGHT, 0, last},
      {"page right at the right end", last, SB_PAGERIGHT, 0, last},
      {"right at the right end", last, SB_RIGHT, 0, last},
      {"line left from the right end", last, SB_LINELEFT, 0, last - 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor->SetTopCol(c.FromLeft);
    ASSERT_EQ(Editor->TopCol(), c.FromLeft);
    // The bar's own tracking position says something else: the message counts.
    Window(*Editor).SetTrackPos(SB_HORZ, 5);
    TopColChanges = 0;
    EXPECT_EQ(Scroll(WM_HSCROLL, c.Code, c.Pos), 0);
    EXPECT_EQ(Editor->TopCol(), c.Left);
    EXPECT_EQ(Editor->HorzOffset(), c.Left * Editor->ColWidth());
    EXPECT_EQ(TopColChanges, c.Left != c.FromLeft ? 1 : 0);
    EXPECT_EQ(Editor->Col(), 0) << "the caret does not follow";
    EXPECT_EQ(Editor->TopRow(), 0);
  }
}

// A line right at the right end moves nothing: the ruler's caret mark is
// left standing (not erased, or drawn again after an erase).
TEST_F(EditorScrollBars, TheRulerMarkStaysWhenNothingScrolls) {
  SetText(*Editor, "abcdef");
  Editor->Ruler().SetVisible(true);
  Editor->SetCol(3);
  Editor->SetTopCol(1000);
  Editor->MarkCalls.clear();
  Scroll(WM_HSCROLL, SB_LINERIGHT);
  const std::vector<std::string>& calls = Editor->MarkCalls;
  EXPECT_TRUE(calls.empty() || calls.back() == "draw 3") << "the mark was taken off for good";
}

}  // namespace
}  // namespace tarn::test
