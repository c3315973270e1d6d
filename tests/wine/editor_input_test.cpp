// Keys, clicks, the context menu and scroll bars of a real editor in a real
// form under Wine, driven as a user drives them: SendInput key strokes and
// clicks move the caret (read back with GetCaretPos); a right click and the
// menu key open the editor's menu, whose items a timer callback reads in its
// menu loop; clicks on the scroll bars' arrows and a drag of the thumb
// scroll the text (read back with GetScrollInfo and the window's pixels,
// which move by a row or a column while only the uncovered strip is
// painted).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

// The menu on screen and its entries as "text\tshortcut[ disabled]", read
// from a timer callback while the system's menu loop runs; the step then
// types a mnemonic (or ends the menu).
class TMenuReader {
 public:
  explicit TMenuReader(char Choose) : FChoose(Choose) {
    FCurrent = this;
    FTimer = SetTimer(nullptr, 0, 40, &TMenuReader::Tick);
  }
  ~TMenuReader() {
    KillTimer(nullptr, FTimer);
    FCurrent = nullptr;
  }
  TMenuReader(const TMenuReader&) = delete;
  TMenuReader& operator=(const TMenuReader&) = delete;

  std::vector<std::string> Lines;
  RECT Window{};
  bool Shown = false;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TMenuReader* self = FCurrent;
    if (!self) return;
    HWND menu = FindWindowA("#32768", nullptr);
    if (!menu || !IsWindowVisible(menu)) return;
    if (self->Shown) {
      EndMenu();  // the choice did not close it
      return;
    }
    self->Shown = true;
    GetWindowRect(menu, &self->Window);
    const HMENU items = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(items); ++i) {
      char text[256] = {};
      MENUITEMINFOA info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_STRING | MIIM_STATE;
      info.dwTypeData = text;
      info.cch = sizeof(text) - 1;
      GetMenuItemInfoA(items, i, TRUE, &info);
      self->Lines.push_back(std::string(text) + (info.fState & MFS_DISABLED ? " disabled" : ""));
    }
    if (self->FChoose)
      PostMessageA(menu, WM_CHAR, static_cast<unsigned char>(self->FChoose), 1);
    else
      EndMenu();
  }

  char FChoose;
  UINT_PTR FTimer = 0;
  static inline TMenuReader* FCurrent = nullptr;
};

// The menu's first two entries, Undo and Redo.
std::vector<std::string> UndoRedo(std::vector<std::string> Lines) {
  Lines.resize(2);
  return Lines;
}

// Paints every cell of the text area in a colour of its document row and
// column, so that the pixels tell which part of the text shows where, and
// records the area of each paint.
class TPatternEditor : public TEditor {
 public:
  explicit TPatternEditor(TCreation Key) : TEditor(Key) {}

  // Distinct for 256 neighbouring rows and columns (37 and 29 are odd).
  static COLORREF CellColor(int Row, int Col) {
    return RGB((Row * 37) % 256, (Col * 29) % 256, 0x80);
  }

  std::vector<TRect> Paints;

 protected:
  void Paint() override {
    TCanvas& canvas = Canvas();
    Paints.push_back(canvas.ClipRect());
    for (int r = 0; r <= VisibleRows() + 1; ++r)
      for (int c = 0; c <= VisibleCols() + 1; ++c) {
        const int x = TextLeft() + c * ColWidth();
        const int y = TextTop() + r * RowHeight();
        canvas.Brush().SetColor(static_cast<TColor>(CellColor(TopRow() + r, TopCol() + c)));
        canvas.FillRect(Rect(x, y, x + ColWidth(), y + RowHeight()));
      }
  }
};

class EditorInput : public Win32Test {
 protected:
  EditorInput() : Editor(TEditor::Create<TPatternEditor>()) {
    Editor->Font().SetName("ＭＳ ゴシック");
    Editor->Font().SetHeight(-15);
    Editor->Font().SetCharset(SHIFTJIS_CHARSET);
    Editor->SetScrollBars(ssBoth);
    Editor->SetBounds(10, 10, 500, 300);
    Editor->SetParent(&Form);
    std::string text;
    for (int i = 0; i < 100; ++i)
      text += "line " + std::to_string(i) + std::string(i % 7, 'x') + "\r\n";
    Editor->Lines().SetText(text);
    Editor->Caret().FreeCaret = false;
    Editor->SetFocus();
    Win32.ProcessMessages();
  }
  HWND Hwnd() const { return HwndOf(*Editor); }

  // Lets the system deliver what was sent, until Done holds or it gives up.
  template <typename F>
  bool PumpUntil(F Done) {
    for (int i = 0; i < 200; ++i) {
      Win32.ProcessMessages();
      if (Done()) return true;
      Sleep(5);
    }
    return false;
  }
  void Pump() {
    PumpUntil([] { return false; });
  }

  // A key stroke through the system's input, with Ctrl held when asked.
  static void Stroke(WORD Key, bool Ctrl = false) {
    std::vector<INPUT> in;
    auto key = [&in](WORD Vk, bool Up) {
      INPUT i{};
      i.type = INPUT_KEYBOARD;
      i.ki.wVk = Vk;
      i.ki.wScan = static_cast<WORD>(MapVirtualKeyA(Vk, MAPVK_VK_TO_VSC));
      // The arrows and the block above them are extended keys.
      if (Vk >= VK_PRIOR && Vk <= VK_DOWN) i.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
      if (Up) i.ki.dwFlags |= KEYEVENTF_KEYUP;
      in.push_back(i);
    };
    if (Ctrl) key(VK_CONTROL, false);
    key(Key, false);
    key(Key, true);
    if (Ctrl) key(VK_CONTROL, true);
    ASSERT_EQ(SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT)), in.size());
  }

  // The mouse through the system's input, at a screen point.
  static void Mouse(POINT Screen, DWORD Flags) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dx = static_cast<LONG>((Screen.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) /
                                GetSystemMetrics(SM_CXSCREEN));
    i.mi.dy = static_cast<LONG>((Screen.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) /
                                GetSystemMetrics(SM_CYSCREEN));
    i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | Flags;
    ASSERT_EQ(SendInput(1, &i, sizeof(i)), 1u);
  }

  POINT CaretPos() const {
    POINT p{};
    GetCaretPos(&p);
    return p;
  }
  // Where the caret stands for a row and column of the document.
  POINT CaretAt(int Row, int Col) const {
    return {Editor->TextLeft() + (Col - Editor->TopCol()) * Editor->ColWidth(),
            Editor->TextTop() + (Row - Editor->TopRow()) * Editor->RowHeight()};
  }
  int ScrollPos(int Bar) const {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    GetScrollInfo(Hwnd(), Bar, &info);
    return info.nPos;
  }
  // The pixel at the middle of a cell of the window (screen rows and columns).
  COLORREF CellPixel(int ScreenRow, int ScreenCol) const {
    HDC dc = GetDC(Hwnd());
    const COLORREF pixel =
        GetPixel(dc, Editor->TextLeft() + ScreenCol * Editor->ColWidth() + Editor->ColWidth() / 2,
                 Editor->TextTop() + ScreenRow * Editor->RowHeight() + Editor->RowHeight() / 2);
    ReleaseDC(Hwnd(), dc);
    return pixel;
  }
  // Every whole cell of the view shows the text at TopRow, TopCol.
  void ExpectTheViewShowsTheText() const {
    for (int r = 0; r < Editor->VisibleRows(); ++r)
      for (int c = 0; c < Editor->VisibleCols(); c += 5)
        ASSERT_EQ(CellPixel(r, c),
                  TPatternEditor::CellColor(Editor->TopRow() + r, Editor->TopCol() + c))
            << "screen row " << r << ", column " << c;
  }
  SCROLLBARINFO BarInfo(LONG Object) const {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    GetScrollBarInfo(Hwnd(), Object, &info);
    return info;
  }

  std::unique_ptr<TPatternEditor> Editor;
};

TEST_F(EditorInput, MovementKeysMoveTheCaret) {
  ASSERT_EQ(GetFocus(), Hwnd());
  Editor->SetRowCol(3, 2);
  Win32.ProcessMessages();
  ASSERT_EQ(CaretPos().y, CaretAt(3, 2).y);
  struct TCase {
    const char* Name;
    WORD Key;
    bool Ctrl;
    int Row;
    int Col;
  };
  // Row i reads "line i" and i mod 7 x's.
  const std::vector<TCase> cases = {
      {"down", VK_DOWN, false, 4, 2},
      {"right", VK_RIGHT, false, 4, 3},
      {"end", VK_END, false, 4, 10},
      {"up", VK_UP, false, 3, 9},
      {"home", VK_HOME, false, 3, 0},
      {"ctrl+right: the next word", VK_RIGHT, true, 3, 5},
      {"ctrl+end", VK_END, true, 100, 0},
      {"page up", VK_PRIOR, false, 100 - (Editor->VisibleRows() - 1), 0},
      {"ctrl+home", VK_HOME, true, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Stroke(c.Key, c.Ctrl);
    EXPECT_TRUE(PumpUntil([&] { return Editor->Row() == c.Row && Editor->Col() == c.Col; }))
        << Editor->Row() << ", " << Editor->Col();
    const POINT at = CaretPos();
    EXPECT_EQ(at.x, CaretAt(c.Row, c.Col).x);
    EXPECT_EQ(at.y, CaretAt(c.Row, c.Col).y);
  }
}

TEST_F(EditorInput, AClickPlacesTheCaret) {
  Pump();
  // The right half of column 4 of row 5: the boundary after it.
  POINT p{Editor->TextLeft() + 4 * Editor->ColWidth() + Editor->ColWidth() - 1,
          Editor->TextTop() + 5 * Editor->RowHeight() + 2};
  ClientToScreen(Hwnd(), &p);
  Mouse(p, 0);
  Mouse(p, MOUSEEVENTF_LEFTDOWN);
  Mouse(p, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return Editor->Row() == 5; }));
  EXPECT_EQ(Editor->Col(), 5);
  EXPECT_EQ(CaretPos().x, CaretAt(5, 5).x);
  EXPECT_EQ(CaretPos().y, CaretAt(5, 5).y);
  EXPECT_FALSE(Editor->LeftButtonHeld());
  EXPECT_EQ(GetFocus(), Hwnd());
}

TEST_F(EditorInput, ARightClickOpensTheMenuWithTheStatesOfTheEditor) {
  Pump();
  const std::string before = Editor->Lines().Text();
  Editor->Lines().Add("one more");
  ASSERT_TRUE(Editor->CanUndo());
  POINT p{Editor->TextLeft() + 40, Editor->TextTop() + 30};
  ClientToScreen(Hwnd(), &p);
  TMenuReader reader('u');
  Mouse(p, 0);
  Mouse(p, MOUSEEVENTF_RIGHTDOWN);
  Mouse(p, MOUSEEVENTF_RIGHTUP);
  ASSERT_TRUE(PumpUntil([&] { return reader.Shown; }));
  Pump();
  EXPECT_EQ(UndoRedo(reader.Lines),
            (std::vector<std::string>{"元に戻す(&U)\tCtrl+Z", "やり直し(&R)\tCtrl+A disabled"}));
  EXPECT_EQ(reader.Window.left, p.x) << "at the pointer";
  EXPECT_EQ(reader.Window.top, p.y);
  EXPECT_EQ(Editor->Lines().Text(), before) << "Undo was chosen";
}

TEST_F(EditorInput, TheMenuKeyOpensTheMenuBelowTheCaret) {
  Pump();
  Editor->SetRowCol(2, 3);
  Editor->SetReadOnly(true);
  TMenuReader reader(0);
  Stroke(VK_APPS);
  ASSERT_TRUE(PumpUntil([&] { return reader.Shown; }));
  Pump();
  EXPECT_EQ(UndoRedo(reader.Lines), (std::vector<std::string>{"元に戻す(&U)\tCtrl+Z disabled",
                                                              "やり直し(&R)\tCtrl+A disabled"}));
  POINT below = CaretAt(3, 3);
  ClientToScreen(Hwnd(), &below);
  EXPECT_EQ(reader.Window.left, below.x);
  EXPECT_EQ(reader.Window.top, below.y);
}

TEST_F(EditorInput, TheVerticalBarScrollsTheTextByARow) {
  Pump();
  ExpectTheViewShowsTheText();
  const SCROLLBARINFO bar = BarInfo(OBJID_VSCROLL);
  // A click on the down arrow (a square at the bar's end; Wine reports the
  // thumb's length as dxyLineButton).
  Editor->Paints.clear();
  const POINT arrow{(bar.rcScrollBar.left + bar.rcScrollBar.right) / 2,
                    bar.rcScrollBar.bottom - GetSystemMetrics(SM_CYVSCROLL) / 2};
  Mouse(arrow, 0);
  Mouse(arrow, MOUSEEVENTF_LEFTDOWN);
  Mouse(arrow, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return Editor->TopRow() >= 1; }));
  Pump();
  EXPECT_EQ(Editor->TopRow(), 1) << "one line";
  EXPECT_EQ(ScrollPos(SB_VERT), 1);
  ExpectTheViewShowsTheText();
  // The rest of the view was moved, not painted again.
  ASSERT_FALSE(Editor->Paints.empty());
  for (const TRect& r : Editor->Paints) EXPECT_LE(r.Height(), 2 * Editor->RowHeight());
  EXPECT_EQ(Editor->Row(), 0) << "the caret stays";
}

TEST_F(EditorInput, DraggingTheVerticalThumbScrollsToItsPlace) {
  Pump();
  const SCROLLBARINFO bar = BarInfo(OBJID_VSCROLL);
  const int x = (bar.rcScrollBar.left + bar.rcScrollBar.right) / 2;
  const int thumb = bar.rcScrollBar.top + (bar.xyThumbTop + bar.xyThumbBottom) / 2;
  Mouse({x, thumb}, 0);
  Mouse({x, thumb}, MOUSEEVENTF_LEFTDOWN);
  Mouse({x, thumb + 40}, 0);
  Mouse({x, thumb + 40}, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return Editor->TopRow() > 0; }));
  Pump();
  EXPECT_GT(Editor->TopRow(), 1);
  EXPECT_EQ(ScrollPos(SB_VERT), Editor->TopRow());
  ExpectTheViewShowsTheText();
}

TEST_F(EditorInput, TheHorizontalBarScrollsTheTextByAColumn) {
  Pump();
  const SCROLLBARINFO bar = BarInfo(OBJID_HSCROLL);
  // A click on the right arrow.
  Editor->Paints.clear();
  const POINT arrow{bar.rcScrollBar.right - GetSystemMetrics(SM_CXHSCROLL) / 2,
                    (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2};
  Mouse(arrow, 0);
  Mouse(arrow, MOUSEEVENTF_LEFTDOWN);
  Mouse(arrow, MOUSEEVENTF_LEFTUP);
  ASSERT_TRUE(PumpUntil([&] { return Editor->TopCol() >= 1; }));
  Pump();
  EXPECT_EQ(Editor->TopCol(), 1) << "one column";
  EXPECT_EQ(ScrollPos(SB_HORZ), 1);
  EXPECT_EQ(Editor->HorzOffset(), Editor->ColWidth());
  ExpectTheViewShowsTheText();
  ASSERT_FALSE(Editor->Paints.empty());
  for (const TRect& r : Editor->Paints) EXPECT_LE(r.Width(), 2 * Editor->ColWidth());
  EXPECT_EQ(Editor->Col(), 0) << "the caret stays";
}

}  // namespace
}  // namespace tarn::testing
