// Pixels read back from the screen as the user sees them: a window's client
// area through its own device context, or any rectangle of the screen (also
// another process's window), and the capture saved as a BMP file for a
// person to look at.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarn::testing {

// Pixels as 0x00BBGGRR, row after row from the top.
struct TCapture {
  int Width = 0;
  int Height = 0;
  std::vector<COLORREF> Pixels;
  COLORREF At(int X, int Y) const {
    return Pixels[static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X)];
  }
};

inline int Red(COLORREF C) {
  return static_cast<int>(C & 0xFF);
}
inline int Green(COLORREF C) {
  return static_cast<int>((C >> 8) & 0xFF);
}
inline int Blue(COLORREF C) {
  return static_cast<int>((C >> 16) & 0xFF);
}

// A rectangle of a device context.
inline TCapture CaptureDC(HDC Source, int X, int Y, int Width, int Height) {
  TCapture capture;
  if (Width <= 0 || Height <= 0) return capture;
  capture.Width = Width;
  capture.Height = Height;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = Width;
  info.bmiHeader.biHeight = -Height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(Source);
  HBITMAP bitmap = CreateDIBSection(Source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, Width, Height, Source, X, Y, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const uint32_t*>(bits);
  const size_t n = static_cast<size_t>(Width) * static_cast<size_t>(Height);
  capture.Pixels.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t v = p[i];  // 0x00RRGGBB in a DIB
    capture.Pixels.push_back(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return capture;
}

// A rectangle of the screen in screen coordinates: what the display shows
// there, whichever process drew it.
inline TCapture CaptureScreen(const RECT& Area) {
  HDC screen = GetDC(nullptr);
  TCapture capture =
      CaptureDC(screen, Area.left, Area.top, Area.right - Area.left, Area.bottom - Area.top);
  ReleaseDC(nullptr, screen);
  return capture;
}

// Writes a capture as a 32-bit BMP file (a Windows path).
inline void SaveBitmap(const TCapture& Capture, const std::string& Path) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof(BITMAPINFOHEADER);
  header.biWidth = Capture.Width;
  header.biHeight = -Capture.Height;
  header.biPlanes = 1;
  header.biBitCount = 32;
  header.biCompression = BI_RGB;
  std::vector<uint32_t> bits;
  bits.reserve(Capture.Pixels.size());
  for (COLORREF c : Capture.Pixels)
    bits.push_back(((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
  const DWORD size = static_cast<DWORD>(bits.size() * 4);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + size;
  HANDLE out = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  if (out == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(out, &file, sizeof(file), &written, nullptr);
  WriteFile(out, &header, sizeof(header), &written, nullptr);
  WriteFile(out, bits.data(), size, &written, nullptr);
  CloseHandle(out);
}

#ifdef TARN_BIN_DIR
// A window's client area; also saved as build/win/Name.bmp unless Name is
// empty.
inline TCapture Capture(HWND Window, const std::string& Name) {
  RECT client{};
  GetClientRect(Window, &client);
  HDC dc = GetDC(Window);
  TCapture capture = CaptureDC(dc, 0, 0, client.right, client.bottom);
  ReleaseDC(Window, dc);
  if (Name.empty()) return capture;
  std::string path = "Z:" TARN_BIN_DIR "/../" + Name + ".bmp";
  for (char& c : path)
    if (c == '/') c = '\\';
  SaveBitmap(capture, path);
  return capture;
}
#endif

}  // namespace tarn::testing
