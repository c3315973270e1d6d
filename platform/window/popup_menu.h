// A popup (context) menu: items shown at a screen point on request, an
// opening event that sets their states, and the same states for its
// shortcuts (TMenu::IsShortCut runs the opening event first).
#pragma once

#include <memory>

#include "platform/window/menu.h"
#include "platform/window/menu_handle.h"

namespace tarn {

class TPopupMenu : public TMenu {
 public:
  TPopupMenu();
  ~TPopupMenu() override;

  // The menu is about to open (to show, or to have a shortcut matched).
  TNotifyEvent OnPopup;

  // Runs the opening event, shows the menu at the screen point (X, Y) and
  // returns once it was dismissed, after the chosen item's click. Nothing of
  // the menu is used after the click, which may destroy it.
  virtual void Popup(int X, int Y);

 protected:
  // Fires OnPopup.
  virtual void DoPopup(TObject* Sender);
  void Opening() override { DoPopup(this); }

 private:
  std::unique_ptr<TMenuHandle> FHandle;
};

}  // namespace tarn
