// A window message as a control's window procedure receives it, and the
// helpers that pack and unpack its arguments.
#pragma once

#include <cstdint>

namespace tarn {

// The argument and result types of a window procedure (the same widths as
// Windows' WPARAM, LPARAM and LRESULT).
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

struct TMessage {
  uint32_t Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

inline uint16_t LoWord(std::uintptr_t Value) {
  return static_cast<uint16_t>(Value & 0xFFFF);
}
inline uint16_t HiWord(std::uintptr_t Value) {
  return static_cast<uint16_t>((Value >> 16) & 0xFFFF);
}
// Signed halves, as GET_X_LPARAM and GET_Y_LPARAM read client coordinates.
inline int LoSigned(std::uintptr_t Value) {
  return static_cast<int16_t>(LoWord(Value));
}
inline int HiSigned(std::uintptr_t Value) {
  return static_cast<int16_t>(HiWord(Value));
}

// Two 16-bit halves in one argument (MAKELPARAM / MAKEWPARAM / MAKELRESULT).
inline LPARAM MakeLParam(int Low, int High) {
  return static_cast<LPARAM>((static_cast<uint32_t>(static_cast<uint16_t>(Low))) |
                             (static_cast<uint32_t>(static_cast<uint16_t>(High)) << 16));
}
inline WPARAM MakeWParam(int Low, int High) {
  return static_cast<WPARAM>(MakeLParam(Low, High));
}

}  // namespace tarn
