// A real editor window in a real form under Wine: the metrics come from a
// real Japanese font, the system caret exists only while the editor has the
// focus and takes the shape of the mode, and the scroll bars show the
// ranges the editor computed. Everything is read back through the Windows
// API, not through the editor.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

// An editor on the shared fixture's form, with a real Japanese font.
class EditorWindow : public Win32Test {
 protected:
  // The name, height and charset set here must stay equal to those passed to CreateFontA in the
  // metrics test, which measures the same font on its own. A negative height asks for the height
  // of the characters, not of the whole cell.
  EditorWindow() {
    Editor.Font().SetName("ＭＳ ゴシック");
    Editor.Font().SetHeight(-15);
    Editor.Font().SetCharset(SHIFTJIS_CHARSET);
    // The 500 and 300 come back as literals in the expected rows and columns below, so a new size
    // has to be entered there too.
    Editor.SetBounds(10, 10, 500, 300);
    Editor.SetParent(&Form);
    Win32.ProcessMessages();
  }

  // The thread's caret: its window and rectangle (client coordinates).
  static GUITHREADINFO CaretInfo() {
    GUITHREADINFO info{};
    // Windows rejects the call unless the structure's size is filled in first.
    info.cbSize = sizeof(info);
    GetGUIThreadInfo(GetCurrentThreadId(), &info);
    return info;
  }

  // The focus change and what it posts are worked off before the check. A failed ASSERT leaves
  // only this helper, and the calling test goes on.
  void Focus() {
    Editor.SetFocus();
    Win32.ProcessMessages();
    ASSERT_EQ(GetFocus(), HwndOf(Editor));
  }

  // Belongs to the derived fixture, so it is destroyed before the members of the base are.
  TEditor Editor;
};

TEST_F(EditorWindow, MetricsComeFromTheRealFont) {
  HDC dc = GetDC(HwndOf(Editor));
  HFONT font = CreateFontA(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, "ＭＳ ゴシック");
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA tm{};
  ASSERT_TRUE(GetTextMetricsA(dc, &tm));
  // CreateFontA succeeds even for a face that is not installed and another is then substituted, so
  // the face really selected is put into the failure messages.
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof(face), face);
  // The old font goes back first, because a font still selected into a device context must not be
  // deleted.
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(HwndOf(Editor), dc);

  EXPECT_GT(Editor.FontHeight(), 0);
  EXPECT_GT(Editor.ColWidth(), 0);
  EXPECT_EQ(Editor.FontHeight(), tm.tmHeight + tm.tmExternalLeading) << face;
  EXPECT_EQ(Editor.ColWidth(), tm.tmAveCharWidth) << face;
  // Reading index 999 also requires the spacing array to hold at least 1000 entries.
  EXPECT_EQ(Editor.CharSpacing()[999], Editor.ColWidth());
  // The rows and columns that fit the outer size, border included.
  EXPECT_EQ(Editor.VisibleRows(), (300 - Editor.TextTop() - 5) / Editor.RowHeight());
  // Half a column is taken off before dividing. With a text left of 20 and columns 8 wide it would
  // be (500 - 20 - 4) / 8 = 59.
  EXPECT_EQ(Editor.VisibleCols(),
            (500 - Editor.TextLeft() - Editor.ColWidth() / 2) / Editor.ColWidth());
}

TEST_F(EditorWindow, TheWindowClassIsTheEditorsAndDoesNotRedrawOnResize) {
  char name[64] = {};
  GetClassNameA(HwndOf(Editor), name, sizeof(name));
  EXPECT_STREQ(name, "TEditor");
  const ULONG_PTR style = GetClassLongPtrA(HwndOf(Editor), GCL_STYLE);
  // Either bit would make Windows invalidate the whole client area whenever the width or height
  // changes.
  EXPECT_EQ(style & (CS_HREDRAW | CS_VREDRAW), 0u);
  EXPECT_NE(GetWindowLongA(HwndOf(Editor), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
}

TEST_F(EditorWindow, TheCaretExistsOnlyWhileFocused) {
  EXPECT_NE(CaretInfo().hwndCaret, HwndOf(Editor));
  Focus();
  GUITHREADINFO info = CaretInfo();
  EXPECT_EQ(info.hwndCaret, HwndOf(Editor));
  // The form belongs to the same thread, so the next caret query still looks at the same thread's
  // state.
  Form.SetFocus();
  Win32.ProcessMessages();
  EXPECT_NE(CaretInfo().hwndCaret, HwndOf(Editor)) << "destroyed with the focus";
  Focus();
  EXPECT_EQ(CaretInfo().hwndCaret, HwndOf(Editor));
}

TEST_F(EditorWindow, TheCaretTakesTheShapeOfTheMode) {
  // Columns count bytes: abc fills 0 to 2, the double-byte character 3 and 4, and x is at 5. The
  // second hex escape ends before x, which is no hex digit.
  Editor.Lines().SetText("abc\x82\xa0x\r\n");
  Focus();
  const int h = Editor.FontHeight();
  const int w = Editor.ColWidth();
  // Name to Col describe the situation, with Name only labelling failures; Width and Height are
  // the caret size expected in pixels.
  struct TCase {
    const char* Name;
    bool Overwrite;
    TEditorCaretStyle Style;
    int Col;
    int Width;
    int Height;
  };
  // The bar is 2 pixels wide and the underline 2 pixels high whatever the font. Block and
  // underline span the character they stand on, hence 2 * w at column 3.
  const std::vector<TCase> cases = {
      {"bar", false, csDefault, 1, 2, h},
      {"block", true, csDefault, 1, w, h},
      {"block on a double-byte character", true, csDefault, 3, 2 * w, h},
      {"underline", false, csBrief, 1, w, 2},
      {"underline on a double-byte character", false, csBrief, 3, 2 * w, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Editor.SetOverwriteMode(c.Overwrite);
    Editor.Caret().SetStyle(c.Style);
    Editor.SetCol(c.Col);
    Win32.ProcessMessages();
    const GUITHREADINFO info = CaretInfo();
    ASSERT_EQ(info.hwndCaret, HwndOf(Editor));
    EXPECT_EQ(info.rcCaret.right - info.rcCaret.left, c.Width);
    EXPECT_EQ(info.rcCaret.bottom - info.rcCaret.top, c.Height);
    POINT p{};
    ASSERT_TRUE(GetCaretPos(&p));
    const TPoint want = Editor.CaretPixelPos();
    EXPECT_EQ(p.x, Editor.TextLeft() + c.Col * w);
    EXPECT_EQ(p.x, want.X);
    EXPECT_EQ(p.y, want.Y);
    // The underline fills the last 2 pixels of the row: with h = 15 it starts 13 below the top.
    // Bar and block start at the top itself.
    EXPECT_EQ(p.y, Editor.TextTop() + (c.Style == csBrief && !c.Overwrite ? h - 2 : 0));
  }
}

TEST_F(EditorWindow, TheScrollBarsShowTheEditorsRanges) {
  Editor.SetScrollBars(ssBoth);
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\r\n";
  Editor.Lines().SetText(text);
  Editor.SetTopRow(30);
  Win32.ProcessMessages();
  HWND hwnd = HwndOf(Editor);
  EXPECT_NE(GetWindowLongA(hwnd, GWL_STYLE) & WS_VSCROLL, 0);
  EXPECT_NE(GetWindowLongA(hwnd, GWL_STYLE) & WS_HSCROLL, 0);

  SCROLLINFO v{};
  v.cbSize = sizeof(v);
  v.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(hwnd, SB_VERT, &v));
  const int rows = Editor.VisibleRows();
  // The horizontal bar lies inside the outer 300 pixels, so its height comes off before the rows
  // are counted.
  EXPECT_EQ(rows,
            (300 - Editor.TextTop() - 5 - GetSystemMetrics(SM_CYHSCROLL)) / Editor.RowHeight());
  EXPECT_EQ(Editor.MaxTopRow(), 100 + rows - 2);
  EXPECT_EQ(v.nMin, 0);
  EXPECT_EQ(v.nMax, Editor.MaxTopRow());
  EXPECT_EQ(v.nPage, static_cast<UINT>(rows));
  EXPECT_EQ(v.nPos, 30);

  SCROLLINFO hz{};
  hz.cbSize = sizeof(hz);
  hz.fMask = SIF_ALL;
  ASSERT_TRUE(GetScrollInfo(hwnd, SB_HORZ, &hz));
  // The range depends on the window's width and not on the text: 60 visible columns would give 30
  // + 1000 = 1030.
  EXPECT_EQ(hz.nMax, Editor.VisibleCols() / 2 + 1000);
  EXPECT_EQ(hz.nPage, static_cast<UINT>(Editor.VisibleCols()));
  EXPECT_EQ(hz.nPos, 0);
  // No messages are processed before the next read, so the bar has to be updated within this call.
  Editor.SetTopCol(40);
  ASSERT_TRUE(GetScrollInfo(hwnd, SB_HORZ, &hz));
  EXPECT_EQ(hz.nPos, 40);
  EXPECT_EQ(Editor.HorzOffset(), 40 * Editor.ColWidth());
}

}  // namespace
}  // namespace tarn::testing
