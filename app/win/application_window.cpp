/*
 * Keeps the window that stands for the program in the taskbar and passes its system commands on to
 * the main window. The constructor stores the object in the window's user data, where the window
 * procedure finds it, and SetMainWindow then links the two windows. Before that, or once the main
 * window is gone, messages get the default handling.
 */
#include "app/win/application_window.h"

#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

constexpr char kClass[] = "TApplication";

}  // namespace

TApplicationWindow::TApplicationWindow() {
  const HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  // The class stays registered after the object is gone, and registering it twice would fail.
  if (!GetClassInfoExA(instance, kClass, &existing)) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = &TApplicationWindow::Proc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconA(nullptr, MAKEINTRESOURCEA(32512));
    wc.lpszClassName = kClass;
    if (!RegisterClassExA(&wc)) throw Exception("Cannot register the application window class");
  }
  FWindow = CreateWindowExA(0, kClass, "",
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                            0, nullptr, nullptr, instance, nullptr);
  if (!FWindow) throw Exception("Cannot create the application window");
  // Messages sent during CreateWindowExA come before this, so Proc has to cope with a null
  // pointer.
  SetWindowLongPtrA(FWindow, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TApplicationWindow::~TApplicationWindow() {
  if (FWindow) {
    // Detached first, so that messages sent during destruction no longer reach the object.
    SetWindowLongPtrA(FWindow, GWLP_USERDATA, 0);
    DestroyWindow(FWindow);
  }
}

std::string TApplicationWindow::Title() const {
  char title[1024] = {};
  GetWindowTextA(FWindow, title, sizeof(title));
  return title;
}

void TApplicationWindow::SetTitle(const std::string& Value) {
  SetWindowTextA(FWindow, Value.c_str());
}

void TApplicationWindow::SetMainWindow(HWND Main) {
  FMain = Main;
  // For a top-level window this sets the owner, not the parent; Windows destroys an owned window
  // along with its owner.
  SetWindowLongPtrA(Main, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(FWindow));
  // Shown without size: only its taskbar button is seen.
  ShowWindow(FWindow, SW_SHOWNOACTIVATE);
}

LRESULT CALLBACK TApplicationWindow::Proc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam) {
  auto* self = reinterpret_cast<TApplicationWindow*>(GetWindowLongPtrA(Window, GWLP_USERDATA));
  if (self && self->FMain && IsWindow(self->FMain)) {
    switch (Msg) {
      case WM_SYSCOMMAND:
        // Windows uses the low four bits itself, so they are masked off before the comparison.
        switch (WParam & 0xFFF0) {
          case SC_RESTORE:
            if (IsIconic(self->FMain)) ShowWindow(self->FMain, SW_RESTORE);
            return 0;
          case SC_MINIMIZE:
            ShowWindow(self->FMain, SW_MINIMIZE);
            return 0;
          case SC_CLOSE:
            // Posted, not sent: the close runs from the message loop after this command has
            // returned.
            PostMessageA(self->FMain, WM_CLOSE, 0, 0);
            return 0;
          default:
            break;
        }
        break;
      case WM_ACTIVATE:
        // Chosen in the taskbar: the main window takes over.
        if (LOWORD(WParam) != WA_INACTIVE && IsWindowVisible(self->FMain) && !IsIconic(self->FMain))
          SetActiveWindow(self->FMain);
        return 0;
      default:
        break;
    }
  }
  return DefWindowProcA(Window, Msg, WParam, LParam);
}

}  // namespace tarn
