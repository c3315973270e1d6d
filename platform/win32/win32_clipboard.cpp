/*
 * Carries clipboard data as raw bytes in movable global memory blocks, opening the clipboard
 * through a hidden message-only window created on first use and destroyed with the object.
 */
#include "platform/win32/win32_clipboard.h"

#include <cstring>
#include <string>

namespace tarn {

TWin32Clipboard::~TWin32Clipboard() {
  if (FOwner) DestroyWindow(FOwner);
}

// A real window matters: emptying a clipboard opened with a null window leaves it without an
// owner, and SetClipboardData then fails.
HWND TWin32Clipboard::Owner() {
  if (!FOwner)
    FOwner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  return FOwner;
}

bool TWin32Clipboard::DoOpen() {
  // Another program may hold the clipboard for a moment.
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (OpenClipboard(Owner())) return true;
    // Twenty tries with 10 ms pauses give up after roughly 200 ms.
    Sleep(10);
  }
  return false;
}

uint32_t TWin32Clipboard::RegisterFormat(std::string_view Name) {
  return RegisterClipboardFormatA(std::string(Name).c_str());
}

void TWin32Clipboard::DoSetData(uint32_t Format, std::string_view Bytes) {
  // A zero-size movable block has no memory to lock, so empty data is stored as one NUL byte.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, Bytes.empty() ? 1 : Bytes.size());
  if (!block) return;
  if (void* p = GlobalLock(block)) {
    if (Bytes.empty())
      *static_cast<char*>(p) = '\0';
    else
      std::memcpy(p, Bytes.data(), Bytes.size());
    GlobalUnlock(block);
  }
  // On success the block belongs to the clipboard.
  if (!SetClipboardData(Format, block)) GlobalFree(block);
}

std::string TWin32Clipboard::DoGetData(uint32_t Format) {
  HANDLE data = GetClipboardData(Format);
  if (!data) return {};
  const SIZE_T size = GlobalSize(data);
  const void* p = GlobalLock(data);
  if (!p) return {};
  std::string bytes(static_cast<const char*>(p), size);
  GlobalUnlock(data);
  return bytes;
}

}  // namespace tarn
