// The application's own window: a captioned popup of no size that owns the
// main window, so that the taskbar button is its and shows its title (the
// document's file name and "Tarn"), while the main window's caption shows
// the full path. Restoring or minimising it from the taskbar restores or
// minimises the main window.
#pragma once

#include <windows.h>

#include <string>

namespace tarn {

class TApplicationWindow {
 public:
  TApplicationWindow();
  ~TApplicationWindow();
  TApplicationWindow(const TApplicationWindow&) = delete;
  TApplicationWindow& operator=(const TApplicationWindow&) = delete;

  HWND Handle() const { return FWindow; }
  std::string Title() const;
  void SetTitle(const std::string& Value);
  // The window it restores and minimises; it becomes that window's owner.
  void SetMainWindow(HWND Main);

 private:
  static LRESULT CALLBACK Proc(HWND Window, UINT Msg, WPARAM WParam, LPARAM LParam);

  HWND FWindow = nullptr;
  HWND FMain = nullptr;
};

}  // namespace tarn
