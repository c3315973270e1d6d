// Notifications of common controls handed back to the control that sent
// them: the parent's WM_NOTIFY becomes CN_NOTIFY and its WM_COMMAND from a
// child window CN_COMMAND, with the same arguments, delivered to the child.
#pragma once

#include "platform/portable/messages.h"

namespace tarn {

inline constexpr uint32_t CN_BASE = 0xBC00;
inline constexpr uint32_t CN_COMMAND = CN_BASE + 0x0111;
inline constexpr uint32_t CN_NOTIFY = CN_BASE + 0x004E;

}  // namespace tarn
