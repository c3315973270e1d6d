// The menu on screen, read from a timer callback while the system's menu
// loop runs: its window and its entries, each as "text" ("-" for a line)
// with " disabled" and " checked"; then a mnemonic typed (or the menu
// ended when there is none).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace tarn::testing {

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
      info.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
      info.dwTypeData = text;
      info.cch = sizeof(text) - 1;
      if (!GetMenuItemInfoA(items, i, TRUE, &info)) {
        self->Lines.push_back("?");
      } else if (info.fType & MFT_SEPARATOR) {
        self->Lines.push_back("-");
      } else {
        self->Lines.push_back(std::string(text) + (info.fState & MFS_DISABLED ? " disabled" : "") +
                              (info.fState & MFS_CHECKED ? " checked" : ""));
      }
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

}  // namespace tarn::testing
