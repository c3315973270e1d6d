// A copy of tarn.exe in a scratch folder of its own (it keeps its INI file
// beside itself), started as a user starts it and driven from outside: its
// main window found once it waits for input, its message boxes found and
// read, closed as the user closes it.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "wine/scratch_folder.h"

namespace tarn::testing {

inline std::string ProgramPath() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path, n);
  return s.substr(0, s.find_last_of("\\/") + 1) + "tarn.exe";
}

inline std::string ClassOf(HWND Window) {
  char name[64] = {};
  GetClassNameA(Window, name, sizeof(name));
  return name;
}

// Started with a command line and ended in each test.
class ProgramStart : public ::testing::Test {
 protected:
  ProgramStart() { CopyFileA(ProgramPath().c_str(), Exe.c_str(), FALSE); }
  ~ProgramStart() override {
    if (Process.hProcess) {
      if (WaitForSingleObject(Process.hProcess, 0) != WAIT_OBJECT_0)
        TerminateProcess(Process.hProcess, 99);
      CloseHandle(Process.hThread);
      CloseHandle(Process.hProcess);
    }
  }

  void Start(const std::string& Arguments = "") {
    std::string cmd = "\"" + Exe + "\"" + (Arguments.empty() ? "" : " " + Arguments);
    STARTUPINFOA si{};
    si.cb = sizeof(si);
    ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               Folder.Path().c_str(), &si, &Process))
        << "cannot start " << cmd;
    WaitForInputIdle(Process.hProcess, 20000);
  }

  // Starts another copy (the same exe) with a command line in a folder,
  // waits for it to end and returns its exit code (1234 when it did not
  // end); VisibleWindows counts the visible top-level windows it had just
  // before it ended (sampled while it ran).
  DWORD RunSecond(const std::string& Arguments, const std::string& Directory,
                  int* VisibleWindows = nullptr) {
    std::string cmd = "\"" + Exe + "\"" + (Arguments.empty() ? "" : " " + Arguments);
    STARTUPINFOA si{};
    si.cb = sizeof(si);
    PROCESS_INFORMATION second{};
    if (!CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, Directory.c_str(),
                        &si, &second))
      return 4321;
    int most = 0;
    int waited = 0;
    while (WaitForSingleObject(second.hProcess, 10) == WAIT_TIMEOUT) {
      struct TCount {
        DWORD Id;
        int Visible = 0;
      } count{second.dwProcessId};
      EnumWindows(
          [](HWND w, LPARAM data) -> BOOL {
            auto* c = reinterpret_cast<TCount*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            if (owner == c->Id && IsWindowVisible(w)) ++c->Visible;
            return TRUE;
          },
          reinterpret_cast<LPARAM>(&count));
      most = std::max(most, count.Visible);
      if ((waited += 10) > 30000) break;
    }
    if (VisibleWindows) *VisibleWindows = most;
    DWORD code = 1234;
    if (WaitForSingleObject(second.hProcess, 0) == WAIT_OBJECT_0)
      GetExitCodeProcess(second.hProcess, &code);
    else
      TerminateProcess(second.hProcess, 99);
    CloseHandle(second.hThread);
    CloseHandle(second.hProcess);
    return code;
  }

  // The main window of the process started, once the program waits for
  // input (a sent message is answered only from its message loop); null
  // when none appears.
  HWND WaitForMainWindow() {
    for (int waited = 0; waited < 20000; waited += 50) {
      for (HWND w = FindWindowExA(nullptr, nullptr, "TU1TarnMain", nullptr); w;
           w = FindWindowExA(nullptr, w, "TU1TarnMain", nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner != Process.dwProcessId) continue;
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result)) return nullptr;
        return w;
      }
      Sleep(50);
    }
    return nullptr;
  }

  // Closes the main window as the user does; the exit code (or 1234 when
  // the process did not end).
  DWORD Close(HWND Main) {
    PostMessageA(Main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(Process.hProcess, 20000) != WAIT_OBJECT_0) return 1234;
    DWORD code = 1234;
    GetExitCodeProcess(Process.hProcess, &code);
    return code;
  }

  TScratchFolder Folder;
  std::string Exe = Folder.Path("tarn.exe");
  PROCESS_INFORMATION Process{};
};

inline std::string WindowTitle(HWND Window) {
  char title[1024] = {};
  GetWindowTextA(Window, title, sizeof(title));
  return title;
}

// Every child window of a class, however deep, in window order.
inline std::vector<HWND> ChildrenOfClass(HWND Parent, const std::string& Class) {
  struct TFound {
    std::string Class;
    std::vector<HWND> Windows;
  } found{Class, {}};
  EnumChildWindows(
      Parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto* f = reinterpret_cast<TFound*>(data);
        if (ClassOf(child) == f->Class) f->Windows.push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found.Windows;
}

// The document windows (editors) inside the main window.
inline int EditorCount(HWND Main) {
  int n = 0;
  EnumChildWindows(
      Main,
      [](HWND child, LPARAM data) -> BOOL {
        if (ClassOf(child) == "TEditor") ++*reinterpret_cast<int*>(data);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&n));
  return n;
}

// The message box of the process, once it is there; null after 20 s.
inline HWND WaitForMessageBox(DWORD ProcessId) {
  for (int waited = 0; waited < 20000; waited += 50) {
    for (HWND w = FindWindowExA(nullptr, nullptr, "#32770", nullptr); w;
         w = FindWindowExA(nullptr, w, "#32770", nullptr)) {
      DWORD owner = 0;
      GetWindowThreadProcessId(w, &owner);
      if (owner == ProcessId) return w;
    }
    Sleep(50);
  }
  return nullptr;
}

// The texts of a dialog's static controls, one after another.
inline std::string StaticTexts(HWND Dialog) {
  std::string texts;
  for (HWND c = FindWindowExA(Dialog, nullptr, "Static", nullptr); c;
       c = FindWindowExA(Dialog, c, "Static", nullptr)) {
    char text[512] = {};
    SendMessageA(c, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    texts += text;
  }
  return texts;
}

}  // namespace tarn::testing
