// The real clipboard as another program uses it: opened (tried again for a
// while), text put on it, its data read back.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace tarn::testing {

// Wine's clipboard service may open the clipboard for a moment after a change
// (to offer it to the X server): tried again for a while, as the editor does.
inline bool OpenTheClipboard() {
  for (int attempt = 0; attempt < 200; ++attempt) {
    if (OpenClipboard(nullptr)) return true;
    Sleep(10);
  }
  return false;
}

inline void EmptyTheClipboard() {
  if (!OpenTheClipboard()) return;
  EmptyClipboard();
  CloseClipboard();
}

// Text (CF_TEXT) in place of all the clipboard held.
inline void PutText(const std::string& Text) {
  ASSERT_TRUE(OpenTheClipboard());
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
  std::memcpy(GlobalLock(block), Text.c_str(), Text.size() + 1);
  GlobalUnlock(block);
  SetClipboardData(CF_TEXT, block);
  CloseClipboard();
}

// The bytes of a format as the API hands them out (the whole block);
// "<none>" without the format, "<not open>" while another holds the clipboard.
inline std::string ClipboardBytes(UINT Format) {
  if (!OpenTheClipboard()) return "<not open>";
  std::string bytes = "<none>";
  if (HANDLE data = GetClipboardData(Format)) {
    const char* p = static_cast<const char*>(GlobalLock(data));
    bytes.assign(p, GlobalSize(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return bytes;
}

// The clipboard's text, up to its terminating zero.
inline std::string ClipboardText() {
  std::string text = ClipboardBytes(CF_TEXT);
  text.resize(std::min(text.size(), text.find('\0')));
  return text;
}

}  // namespace tarn::testing
