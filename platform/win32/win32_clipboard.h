// The system clipboard. It is opened for a hidden message-only window of the
// process, so that the data put stays after the clipboard is closed.
#pragma once

#include <windows.h>

#include "platform/window/clipboard.h"

namespace tarn {

class TWin32Clipboard : public TClipboard {
 public:
  TWin32Clipboard() = default;
  ~TWin32Clipboard() override;
  TWin32Clipboard(const TWin32Clipboard&) = delete;
  TWin32Clipboard& operator=(const TWin32Clipboard&) = delete;

  uint32_t RegisterFormat(std::string_view Name) override;

 protected:
  bool DoOpen() override;
  void DoClose() override { CloseClipboard(); }
  void DoEmpty() override { EmptyClipboard(); }
  bool DoHasFormat(uint32_t Format) override { return IsClipboardFormatAvailable(Format) != 0; }
  void DoSetData(uint32_t Format, std::string_view Bytes) override;
  std::string DoGetData(uint32_t Format) override;

 private:
  HWND Owner();

  HWND FOwner = nullptr;
};

}  // namespace tarn
