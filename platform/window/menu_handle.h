// The backend side of a popup menu: what a menu asks of the system when it
// shows. The Win32 backend builds a real menu and runs the system's menu
// loop; the headless backend records the opening and takes the choice a
// test made beforehand.
#pragma once

#include "platform/window/geometry.h"

namespace tarn {

class TMenuHandle {
 public:
  virtual ~TMenuHandle() = default;

  // Shows the menu's visible items at a screen point (separators as lines,
  // disabled items greyed, checked items marked, each shortcut's text after
  // its caption) and returns once the menu was dismissed. A submenu's item
  // is clicked as it opens. The chosen item is clicked through its command
  // (TMenuItem::FromCommand) as the last thing before returning: the click
  // may destroy the menu and this object with it.
  virtual void Popup(TPoint Screen) = 0;
};

}  // namespace tarn
