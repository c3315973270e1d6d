// A popup menu on Windows: at each showing a real menu is built from the
// visible items (CreatePopupMenu, AppendMenuA; the shortcut's text after a
// tab; disabled items greyed) and shown with TrackPopupMenu, owned by a
// hidden window of the platform. That window receives the menu's messages:
// WM_INITMENUPOPUP for a submenu clicks its item (the submenu's opening) and
// then rebuilds the submenu's entries with the states the handler set;
// WM_COMMAND clicks the item with the command number. The system posts the
// command as the menu closes; it is taken from the queue and dispatched
// before Popup returns, so the click has run by then.
#pragma once

#include <windows.h>

#include <map>

#include "platform/window/menu_handle.h"

namespace tarn {

class TMenuItem;
class TPopupMenu;

class TWin32PopupMenu : public TMenuHandle {
 public:
  explicit TWin32PopupMenu(TPopupMenu& Menu) : FMenu(Menu) {}
  ~TWin32PopupMenu() override;

  void Popup(TPoint Screen) override;

  // The menu showing now (while the system's menu loop runs), else null.
  static HMENU Showing() { return FShowing; }
  // The hidden window that owns every popup menu and gets its messages.
  static HWND OwnerWindow();

 private:
  static LRESULT CALLBACK OwnerProc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);
  // Appends the visible sub-items of Parent to Menu (submenus recursively).
  void Fill(HMENU Menu, const TMenuItem& Parent);
  void Refill(HMENU Menu, const TMenuItem& Parent);

  TPopupMenu& FMenu;
  // Each submenu's item while the menu shows.
  std::map<HMENU, TMenuItem*> FSubmenus;
  static inline HMENU FShowing = nullptr;
  static inline TWin32PopupMenu* FTracking = nullptr;
};

}  // namespace tarn
