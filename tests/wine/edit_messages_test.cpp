// The edit-control messages under Wine: a real editor in a real form
// answers WM_GETTEXT, EM_GETSEL, EM_SETSEL and EM_REPLACESEL sent with
// SendMessage; and a running tarn.exe answers WM_GETTEXT and EM_GETSEL sent
// from this process, as a program reading its documents from outside sends
// them (the system copies the text and the stores across).
#include <windows.h>
#include <windowsx.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "wine/editor_form_fixture.h"
#include "wine/program_process.h"
#include "wine/system_input.h"

namespace tarn::testing {
namespace {

const std::string Kan = "\x8A\xBF";  // 漢
const std::string Ji = "\x8E\x9A";   // 字

class EditMessagesInForm : public EditorOnForm {
 protected:
  EditMessagesInForm()
      : EditorOnForm({.ScrollBars = ssNone,
                      .Text = "abc\r\n" + Kan + Ji + "def\r\n",
                      .FixedCaret = false,
                      .Focused = false}) {}
  std::string GetText() const {
    char buffer[256];
    std::memset(buffer, '#', sizeof(buffer));
    const LRESULT n =
        SendMessageA(Hwnd(), WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
    if (n < 0 || n >= static_cast<LRESULT>(sizeof(buffer)) || buffer[n] != '\0') return "<bad>";
    return std::string(buffer, static_cast<size_t>(n));
  }
};

TEST_F(EditMessagesInForm, TextSelectionAndReplacement) {
  ASSERT_NE(Hwnd(), nullptr);
  EXPECT_EQ(GetText(), "abc\r\n" + Kan + Ji + "def\r\n");
  EXPECT_EQ(SendMessageA(Hwnd(), WM_GETTEXTLENGTH, 0, 0), 14);
  // A size of 0 writes nothing.
  char untouched[4] = {'#', '#', '#', '#'};
  EXPECT_EQ(SendMessageA(Hwnd(), WM_GETTEXT, 0, reinterpret_cast<LPARAM>(untouched)), 0);
  EXPECT_EQ(std::string(untouched, 4), "####");

  // From the kanji to the end of the text.
  SendMessageA(Hwnd(), EM_SETSEL, 5, -1);
  DWORD start = 0, end = 0;
  const LRESULT sel = SendMessageA(Hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                   reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 5u);
  EXPECT_EQ(end, 14u);
  EXPECT_EQ(LOWORD(sel), 5);
  EXPECT_EQ(HIWORD(sel), 14);
  EXPECT_EQ(Editor->SelText(), Kan + Ji + "def\r\n");

  // The two kanji replaced; the caret after the new text.
  SendMessageA(Hwnd(), EM_SETSEL, 9, 5);
  SendMessageA(Hwnd(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("xy\r\nz"));
  Win32.ProcessMessages();
  EXPECT_EQ(GetText(), "abc\r\nxy\r\nzdef\r\n");
  EXPECT_EQ(LOWORD(SendMessageA(Hwnd(), EM_GETSEL, 0, 0)), 10);
  EXPECT_EQ(HIWORD(SendMessageA(Hwnd(), EM_GETSEL, 0, 0)), 10);
  EXPECT_EQ(Editor->Row(), 2);
  EXPECT_EQ(Editor->Col(), 1);
  EXPECT_EQ(SendMessageA(Hwnd(), EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), 2);
  EXPECT_EQ(SendMessageA(Hwnd(), EM_CANUNDO, 0, 0), 1);
  EXPECT_EQ(SendMessageA(Hwnd(), WM_UNDO, 0, 0), 1);
  EXPECT_EQ(GetText(), "abc\r\n" + Kan + Ji + "def\r\n");
}

// The ink of a cell-sized box of the editor's client area: the pixels that
// differ from the background. The capture is also written beside the
// tests for a person to look at.
int InkIn(HWND Window, int X, int Y, int Width, int Height, const std::string& Name) {
  RECT client;
  GetClientRect(Window, &client);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = client.right;
  info.bmiHeader.biHeight = -client.bottom;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(Window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, client.right, client.bottom, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const uint32_t*>(bits);
  const uint32_t background =
      p[static_cast<size_t>(client.bottom - 1) * client.right + client.right - 1];
  int ink = 0;
  for (int y = std::max(0, Y); y < std::min<int>(Y + Height, client.bottom); ++y)
    for (int x = std::max(0, X); x < std::min<int>(X + Width, client.right); ++x)
      if (p[static_cast<size_t>(y) * client.right + x] != background) ++ink;
  std::string path = "Z:" TARN_BIN_DIR "/../" + Name + ".bmp";
  for (char& c : path)
    if (c == '/') c = '\\';
  BITMAPFILEHEADER file{};
  const DWORD size = static_cast<DWORD>(client.right) * static_cast<DWORD>(client.bottom) * 4;
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + size;
  HANDLE out = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  WriteFile(out, &file, sizeof(file), &written, nullptr);
  WriteFile(out, &info.bmiHeader, sizeof(BITMAPINFOHEADER), &written, nullptr);
  WriteFile(out, bits, size, &written, nullptr);
  CloseHandle(out);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(Window, screen);
  return ink;
}

TEST_F(EditMessagesInForm, PointsAreWhereTheTextIsPainted) {
  Editor->Lines().SetText("abc\r\n" + Kan + "x\r\n");
  SendMessageA(Hwnd(), EM_SETSEL, 5, 5);
  Editor->Update();
  Win32.ProcessMessages();
  const int width = Editor->ColWidth(), height = Editor->RowHeight();
  ASSERT_GT(width, 0);
  // The kanji's two cells and the x after it hold ink; the cell after the
  // row's end holds none.
  const LRESULT kan = SendMessageA(Hwnd(), EM_POSFROMCHAR, 5, 0);
  const LRESULT x = SendMessageA(Hwnd(), EM_POSFROMCHAR, 7, 0);
  const LRESULT end = SendMessageA(Hwnd(), EM_POSFROMCHAR, 8, 0);
  EXPECT_EQ(GET_Y_LPARAM(kan), GET_Y_LPARAM(x));
  EXPECT_EQ(GET_X_LPARAM(x) - GET_X_LPARAM(kan), 2 * width);
  EXPECT_GT(InkIn(Hwnd(), GET_X_LPARAM(kan), GET_Y_LPARAM(kan), 2 * width, height,
                  "edit_messages_points"),
            0);
  EXPECT_GT(InkIn(Hwnd(), GET_X_LPARAM(x), GET_Y_LPARAM(x), width, height, "edit_messages_points"),
            0);
  EXPECT_EQ(InkIn(Hwnd(), GET_X_LPARAM(end) + width, GET_Y_LPARAM(end), width, height,
                  "edit_messages_points"),
            0);
  // Back from the middle of each half of the kanji and of the x.
  const auto at = [&](int X, int Y) {
    return LOWORD(SendMessageA(Hwnd(), EM_CHARFROMPOS, 0, MAKELPARAM(X, Y)));
  };
  const int y = GET_Y_LPARAM(kan) + height / 2;
  EXPECT_EQ(at(GET_X_LPARAM(kan) + 1, y), 5);
  EXPECT_EQ(at(GET_X_LPARAM(kan) + width + 1, y), 5);
  EXPECT_EQ(at(GET_X_LPARAM(x) + 1, y), 7);
  EXPECT_EQ(at(GET_X_LPARAM(x) + width - 1, y), 8);
}

// The visible editor of the program's active document.
HWND ActiveEditor(HWND Main) {
  for (HWND editor : ChildrenOfClass(Main, "TEditor"))
    if (IsWindowVisible(editor)) return editor;
  return nullptr;
}

// WM_GETTEXT from another process: the system copies the text across.
std::string TextOf(HWND Editor) {
  char buffer[1024];
  std::memset(buffer, 0, sizeof(buffer));
  DWORD_PTR n = 0;
  if (!SendMessageTimeoutA(Editor, WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer),
                           SMTO_NORMAL, 10000, &n))
    return "<no answer>";
  return std::string(buffer, std::min<size_t>(n, sizeof(buffer) - 1));
}

// EM_GETSEL from another process, with addresses in this one: the system
// copies the two stores back as it copies WM_GETTEXT's text; {start, end,
// the result's low half, its high half}.
std::vector<DWORD> SelectionOf(HWND Editor) {
  DWORD stored[2] = {0xDEADBEEF, 0xDEADBEEF};
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutA(Editor, EM_GETSEL, reinterpret_cast<WPARAM>(&stored[0]),
                           reinterpret_cast<LPARAM>(&stored[1]), SMTO_NORMAL, 10000, &result))
    return {};
  return {stored[0], stored[1], LOWORD(result), HIWORD(result)};
}

TEST_F(ProgramStart, ADocumentIsReadFromAnotherProcess) {
  const std::string text = "abc " + Kan + Ji + "\r\nsecond line\r\n";
  const std::string file = Folder.Write("read.txt", text);
  Start("\"" + file + "\"");
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND editor = ActiveEditor(main);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(TextOf(editor), text);
  DWORD_PTR length = 0;
  ASSERT_TRUE(SendMessageTimeoutA(editor, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 10000, &length));
  EXPECT_EQ(length, text.size());
  EXPECT_EQ(SelectionOf(editor), (std::vector<DWORD>{0, 0, 0, 0}));

  // The user selects the first row: the selection reads back.
  SetForegroundWindow(main);
  Strokes({VK_END}, VK_SHIFT);
  std::vector<DWORD> selection;
  for (int waited = 0; waited < 10000; waited += 50) {
    selection = SelectionOf(editor);
    if (selection == std::vector<DWORD>{0, 8, 0, 8}) break;
    Sleep(50);
  }
  EXPECT_EQ(selection, (std::vector<DWORD>{0, 8, 0, 8}));

  // A selection set from outside reads back too, with the text unchanged.
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(editor, EM_SETSEL, 6, static_cast<LPARAM>(-1), SMTO_NORMAL, 10000, &ignored);
  EXPECT_EQ(SelectionOf(editor), (std::vector<DWORD>{6, static_cast<DWORD>(text.size()), 6,
                                                     static_cast<DWORD>(text.size())}));
  EXPECT_EQ(TextOf(editor), text);
  EXPECT_EQ(Close(main), 0u);
}

}  // namespace
}  // namespace tarn::testing
