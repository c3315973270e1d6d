// The mouse and the keyboard through the system's input queue (SendInput),
// as a user's hand sends them, into whichever window has the focus or lies
// under the pointer, in this process or another.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace tarn::testing {

// The mouse at a screen point, with the button flags of the event.
inline void Mouse(POINT At, DWORD Flags) {
  INPUT i{};
  i.type = INPUT_MOUSE;
  i.mi.dx = static_cast<LONG>((At.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) /
                              GetSystemMetrics(SM_CXSCREEN));
  i.mi.dy = static_cast<LONG>((At.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) /
                              GetSystemMetrics(SM_CYSCREEN));
  i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | Flags;
  ASSERT_EQ(SendInput(1, &i, sizeof(i)), 1u);
}

// A move to a screen point, then a press and a release there (the left
// button unless others are given).
inline void Click(POINT At, DWORD Down = MOUSEEVENTF_LEFTDOWN, DWORD Up = MOUSEEVENTF_LEFTUP) {
  Mouse(At, 0);
  Mouse(At, Down);
  Mouse(At, Up);
}

// Key strokes, each pressed and let go, with a modifier (VK_SHIFT,
// VK_CONTROL) held around them all when one is given.
inline void Strokes(const std::vector<WORD>& Keys, WORD Held = 0) {
  std::vector<INPUT> in;
  auto key = [&in](WORD Vk, bool Up) {
    INPUT i{};
    i.type = INPUT_KEYBOARD;
    i.ki.wVk = Vk;
    i.ki.wScan = static_cast<WORD>(MapVirtualKeyA(Vk, MAPVK_VK_TO_VSC));
    // The arrows, the block above them and Delete are extended keys.
    if ((Vk >= VK_PRIOR && Vk <= VK_DOWN) || Vk == VK_DELETE) i.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
    if (Up) i.ki.dwFlags |= KEYEVENTF_KEYUP;
    in.push_back(i);
  };
  if (Held) key(Held, false);
  for (WORD k : Keys) {
    key(k, false);
    key(k, true);
  }
  if (Held) key(Held, true);
  ASSERT_EQ(SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT)), in.size());
}

// Ctrl and a key.
inline void PressCtrl(WORD Key) {
  Strokes({Key}, VK_CONTROL);
}

// A character typed as a Unicode key event (as an on-screen keyboard sends it).
inline void UnicodeKey(wchar_t Ch) {
  INPUT in[2] = {};
  for (INPUT& i : in) {
    i.type = INPUT_KEYBOARD;
    i.ki.wScan = Ch;
    i.ki.dwFlags = KEYEVENTF_UNICODE;
  }
  in[1].ki.dwFlags |= KEYEVENTF_KEYUP;
  ASSERT_EQ(SendInput(2, in, sizeof(INPUT)), 2u);
}

}  // namespace tarn::testing
