#include "platform/win32/win32_popup_menu.h"

#include <string>

#include "platform/portable/exceptions.h"
#include "platform/portable/finally.h"
#include "platform/win32/win32_menu_items.h"
#include "platform/win32/win32_platform.h"
#include "platform/window/popup_menu.h"

namespace tarn {

std::unique_ptr<TMenuHandle> TWin32Platform::NewPopupMenuHandle(TPopupMenu& Menu) {
  return std::make_unique<TWin32PopupMenu>(Menu);
}

TWin32PopupMenu::~TWin32PopupMenu() {
  if (FTracking == this) FTracking = nullptr;
}

HWND TWin32PopupMenu::OwnerWindow() {
  static HWND window = nullptr;
  if (window && IsWindow(window)) return window;
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  static const char* const kClass = "TarnPopupMenuOwner";
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  if (!GetClassInfoExA(instance, kClass, &existing)) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &TWin32PopupMenu::OwnerProc;
    wc.hInstance = instance;
    wc.lpszClassName = kClass;
    if (!RegisterClassExA(&wc)) throw Exception("Cannot register the menu window class");
  }
  // Hidden and never shown: it only owns the menus and receives their messages.
  window = CreateWindowExA(WS_EX_TOOLWINDOW, kClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                           instance, nullptr);
  if (!window) throw Exception("Cannot create the menu window");
  return window;
}

LRESULT CALLBACK TWin32PopupMenu::OwnerProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  try {
    switch (Msg) {
      case WM_INITMENUPOPUP: {
        TWin32PopupMenu* self = FTracking;
        if (!self) break;
        const HMENU menu = reinterpret_cast<HMENU>(WParam);
        auto it = self->FSubmenus.find(menu);
        if (it == self->FSubmenus.end()) break;
        TMenuItem* item = it->second;
        item->Click();
        // The handler may have ended the tracking (and this object).
        if (FTracking == self) self->Refill(menu, *item);
        return 0;
      }
      case WM_COMMAND:
        // A menu's command: no control window, notification code 0.
        if (LParam == 0 && HIWORD(WParam) == 0) {
          if (TMenuItem* item = TMenuItem::FromCommand(LOWORD(WParam))) item->Click();
          return 0;
        }
        break;
      default:
        break;
    }
  } catch (...) {
    // Exceptions cannot unwind through the system's menu loop; Popup rethrows it.
    TWin32Platform::KeepException(std::current_exception());
    return 0;
  }
  return DefWindowProcA(Window, Msg, WParam, LParam);
}

void TWin32PopupMenu::Fill(HMENU Menu, const TMenuItem& Parent) {
  for (int i = 0; i < Parent.Count(); ++i) {
    TMenuItem* item = Parent.Items(i);
    if (!item->Visible()) continue;
    if (item->IsLine()) {
      AppendMenuA(Menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    const std::string text = MenuItemText(*item);
    const UINT flags = MenuItemFlags(*item);
    if (item->Count() > 0) {
      HMENU sub = CreatePopupMenu();
      FSubmenus[sub] = item;
      Fill(sub, *item);
      AppendMenuA(Menu, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text.c_str());
    } else {
      AppendMenuA(Menu, flags, item->Command(), text.c_str());
    }
  }
}

void TWin32PopupMenu::Refill(HMENU Menu, const TMenuItem& Parent) {
  // Removing an entry destroys its submenu too.
  while (GetMenuItemCount(Menu) > 0) DeleteMenu(Menu, 0, MF_BYPOSITION);
  Fill(Menu, Parent);
}

void TWin32PopupMenu::Popup(TPoint Screen) {
  const HWND owner = OwnerWindow();
  const HMENU menu = CreatePopupMenu();
  if (!menu) throw Exception("Cannot create a menu");
  TWin32PopupMenu* outer = FTracking;
  const HMENU outerShowing = FShowing;
  MSG command{};
  bool chosen = false;
  {
    TFinally done([&] {
      DestroyMenu(menu);
      FSubmenus.clear();
      FTracking = outer;
      FShowing = outerShowing;
    });
    Fill(menu, FMenu.Items());
    FTracking = this;
    FShowing = menu;
    TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, Screen.X, Screen.Y, 0,
                   owner, nullptr);
    // The system posted the chosen item's command as the menu closed.
    chosen = PeekMessageA(&command, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE) != 0;
  }
  // An opening handler that failed leaves nothing chosen.
  TWin32Platform::RethrowKeptException();
  // Last: the click may destroy the menu and this object.
  if (chosen) {
    DispatchMessageA(&command);
    TWin32Platform::RethrowKeptException();
  }
}

}  // namespace tarn
