// The display's size, which the ruler and edge images cover whatever the
// window's width or height; 0 while no platform is installed.
#pragma once

#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {

inline int ScreenWidth() {
  return TPlatform::Installed() ? Platform().GetSystemMetrics(SM_CXSCREEN) : 0;
}

inline int ScreenHeight() {
  return TPlatform::Installed() ? Platform().GetSystemMetrics(SM_CYSCREEN) : 0;
}

}  // namespace tarn
