// The main window of the program: window class "TU1TarnMain".
#pragma once

#include <windows.h>

namespace tarn::app {

inline constexpr char kMainWindowClass[] = "TU1TarnMain";
inline constexpr char kApplicationTitle[] = "Tarn";

// Registers the window class and creates the (hidden) main window; null on failure.
HWND CreateMainWindow(HINSTANCE instance);

}  // namespace tarn::app
