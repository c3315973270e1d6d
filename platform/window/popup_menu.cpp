#include "platform/window/popup_menu.h"

#include "platform/window/platform.h"

namespace tarn {

TPopupMenu::TPopupMenu() = default;

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(int X, int Y) {
  DoPopup(this);
  if (!FHandle) FHandle = Platform().NewPopupMenuHandle(*this);
  // Last: the chosen item's click may destroy this menu.
  FHandle->Popup({X, Y});
}

void TPopupMenu::DoPopup(TObject* Sender) {
  Fire(OnPopup, Sender);
}

}  // namespace tarn
