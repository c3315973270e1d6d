// A real editor in a real form, driven through the system's input: the
// mouse and Unicode key events by SendInput, messages pumped until an
// expected state arrives, and the window's pixels captured (and saved as a
// BMP for a person to look at).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "wine/win32_test.h"

namespace tarn::testing {

class EditorOnForm : public Win32Test {
 protected:
  EditorOnForm() : Editor(TEditor::Create<TEditor>()) {
    Editor->Font().SetName("ＭＳ ゴシック");
    Editor->Font().SetHeight(-15);
    Editor->Font().SetCharset(SHIFTJIS_CHARSET);
    Editor->SetScrollBars(ssBoth);
    Editor->SetBounds(10, 10, 500, 300);
    Editor->SetParent(&Form);
    Editor->Caret().FreeCaret = false;
    Editor->SetFocus();
    Win32.ProcessMessages();
  }
  HWND Hwnd() const { return HwndOf(*Editor); }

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

  // A client point of the editor in screen coordinates.
  POINT Screen(int X, int Y) const {
    POINT p{X, Y};
    ClientToScreen(Hwnd(), &p);
    return p;
  }
  // The client point inside a cell: a pixel right of its left edge.
  int CellX(int Col) const {
    return Editor->TextLeft() + (Col - Editor->TopCol()) * Editor->ColWidth() + 1;
  }
  int CellY(int Row) const {
    return Editor->TextTop() + (Row - Editor->TopRow()) * Editor->RowHeight() + 2;
  }

  // The mouse through the system's input, at a screen point.
  static void Mouse(POINT At, DWORD Flags) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dx = static_cast<LONG>((At.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) /
                                GetSystemMetrics(SM_CXSCREEN));
    i.mi.dy = static_cast<LONG>((At.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) /
                                GetSystemMetrics(SM_CYSCREEN));
    i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | Flags;
    ASSERT_EQ(SendInput(1, &i, sizeof(i)), 1u);
  }
  // A character typed as a Unicode key event (as an on-screen keyboard sends it).
  static void UnicodeKey(wchar_t Ch) {
    INPUT in[2] = {};
    for (INPUT& i : in) {
      i.type = INPUT_KEYBOARD;
      i.ki.wScan = Ch;
      i.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    ASSERT_EQ(SendInput(2, in, sizeof(INPUT)), 2u);
  }

  // The editor's client area as 32-bit pixels, top row first.
  struct TCapture {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
    uint32_t At(int X, int Y) const { return Pixels[static_cast<size_t>(Y) * Width + X]; }
  };
  TCapture Capture() const {
    RECT r{};
    GetClientRect(Hwnd(), &r);
    TCapture c;
    c.Width = r.right;
    c.Height = r.bottom;
    HDC window = GetDC(Hwnd());
    HDC memory = CreateCompatibleDC(window);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = c.Width;
    info.bmiHeader.biHeight = -c.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(window, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, c.Width, c.Height, window, 0, 0, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(bits);
    c.Pixels.assign(p, p + static_cast<size_t>(c.Width) * c.Height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(Hwnd(), window);
    return c;
  }
  // Saves a capture as a BMP file under the build tree (build/win/<Name>.bmp).
  static void Save(const TCapture& C, const std::string& Name) {
    const std::string path = "Z:" TARN_BIN_DIR "/../" + Name + ".bmp";
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER head{};
    head.biSize = sizeof(head);
    head.biWidth = C.Width;
    head.biHeight = -C.Height;
    head.biPlanes = 1;
    head.biBitCount = 32;
    const DWORD bytes = static_cast<DWORD>(C.Pixels.size() * 4);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(file) + sizeof(head);
    file.bfSize = file.bfOffBits + bytes;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE) << path;
    DWORD written = 0;
    WriteFile(h, &file, sizeof(file), &written, nullptr);
    WriteFile(h, &head, sizeof(head), &written, nullptr);
    WriteFile(h, C.Pixels.data(), bytes, &written, nullptr);
    CloseHandle(h);
  }

  std::unique_ptr<TEditor> Editor;
};

}  // namespace tarn::testing
