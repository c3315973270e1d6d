// A window's client pixels read back from its device context, and saved
// as a BMP file under the build tree for a person to look at.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tarn::testing {

// The window's pixels, as 0x00BBGGRR.
struct TCapture {
  int Width = 0;
  int Height = 0;
  std::vector<COLORREF> Pixels;
  COLORREF At(int X, int Y) const {
    return Pixels[static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X)];
  }
};

inline TCapture Capture(HWND Window, const std::string& Name) {
  RECT client;
  GetClientRect(Window, &client);
  TCapture capture;
  capture.Width = client.right;
  capture.Height = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = capture.Width;
  info.bmiHeader.biHeight = -capture.Height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(Window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, capture.Width, capture.Height, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const auto* p = static_cast<const uint32_t*>(bits);
  const size_t n = static_cast<size_t>(capture.Width) * static_cast<size_t>(capture.Height);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t v = p[i];  // 0x00RRGGBB in a DIB
    capture.Pixels.push_back(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
  }
  // The capture as a file, for a person to look at (unless unnamed).
  if (!Name.empty()) {
    std::string path = "Z:" TARN_BIN_DIR "/../" + Name + ".bmp";
    for (char& c : path)
      if (c == '/') c = '\\';
    BITMAPFILEHEADER file{};
    const DWORD size = static_cast<DWORD>(n * 4);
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
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(Window, screen);
  return capture;
}

}  // namespace tarn::testing
