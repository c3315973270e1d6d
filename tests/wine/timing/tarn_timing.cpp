// tarn-timing.exe: how long tarn.exe takes, from outside, on a private copy
// in a scratch folder. Each line names a measurement and its mean over a few
// runs, beside its baseline:
//   App/Start100MB       CreateProcess on a 100 MB Shift_JIS file (1.5 M
//                        lines) until the screen shows the file's rows in
//                        the editor
//   App/Start/baseline   the same without a file, until the screen shows
//                        the empty editor painted
//   App/HandOver         a second start with a small file until it has
//                        ended and the first shows the file's tab
//   App/HandOver/baseline  a program that does nothing, start to exit
// The paint is read from the screen as the user sees it (the program has no
// hook for it): the editor's client area, polled until it is painted.
// (Run by hand under Wine; not a test: no timing is asserted anywhere.)
#include <windows.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "wine/remote_read.h"
#include "wine/window_capture.h"

namespace {

// Seconds on the performance counter (<chrono> does not build with the
// Shift_JIS execution character set).
double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

std::string Folder;
std::string Bin;  // this program's folder
std::string Exe;

std::string Here() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return std::string(path, n);
}

PROCESS_INFORMATION Launch(const std::string& Program, const std::string& Arguments) {
  std::string cmd = "\"" + Program + "\"" + (Arguments.empty() ? "" : " " + Arguments);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, Folder.c_str(), &si,
                 &pi);
  return pi;
}

// The process's visible main window, or null.
HWND VisibleMainWindow(DWORD Process) {
  for (HWND w = FindWindowExA(nullptr, nullptr, "TU1TarnMain", nullptr); w;
       w = FindWindowExA(nullptr, w, "TU1TarnMain", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == Process && IsWindowVisible(w)) return w;
  }
  return nullptr;
}

// The process's main window once it answers and shows Tabs tabs.
HWND WaitForWindow(DWORD Process, std::size_t Tabs) {
  for (;;) {
    if (HWND w = VisibleMainWindow(Process)) {
      DWORD_PTR result = 0;
      SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &result);
      if (tarn::testing::RemoteTabCaptions(w).size() >= Tabs) return w;
    }
    Sleep(1);
  }
}

void End(PROCESS_INFORMATION& Pi, HWND Main) {
  if (Main) PostMessageA(Main, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(Pi.hProcess, 20000) != WAIT_OBJECT_0) TerminateProcess(Pi.hProcess, 1);
  CloseHandle(Pi.hThread);
  CloseHandle(Pi.hProcess);
}

// The client area of the main window's visible editor on the screen.
bool EditorArea(HWND Main, RECT& Area) {
  HWND found = nullptr;
  EnumChildWindows(
      Main,
      [](HWND Child, LPARAM Data) -> BOOL {
        if (tarn::testing::RemoteClassOf(Child) != "TEditor" || !IsWindowVisible(Child))
          return TRUE;
        *reinterpret_cast<HWND*>(Data) = Child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  if (!found || !GetClientRect(found, &Area) || Area.right < 100 || Area.bottom < 100) return false;
  MapWindowPoints(found, nullptr, reinterpret_cast<POINT*>(&Area), 2);
  return true;
}

// Whether the editor shows as painted with at least Bands bands of ink
// from top to bottom (the ruler is one, each text row one; the empty
// document shows two, the ruler and its end mark's row). Columns inked from
// top to bottom (the line-number bar's edge) are no band; the caret alone is
// one. Painted also means mostly the window colour (white), which an
// unpainted black area is not.
bool ShowsRows(const tarn::testing::TCapture& C, int Bands) {
  constexpr COLORREF kWhite = 0x00FFFFFF;
  std::size_t white = 0;
  for (COLORREF p : C.Pixels) white += p == kWhite;
  if (white * 2 < C.Pixels.size()) return false;
  std::vector<int> inked(static_cast<std::size_t>(C.Width));
  for (int y = 0; y < C.Height; ++y)
    for (int x = 0; x < C.Width; ++x) inked[static_cast<std::size_t>(x)] += C.At(x, y) != kWhite;
  int bands = 0;
  bool inBand = false;
  for (int y = 0; y < C.Height; ++y) {
    bool ink = false;
    for (int x = 0; x < C.Width && !ink; ++x)
      ink = C.At(x, y) != kWhite && inked[static_cast<std::size_t>(x)] * 10 < C.Height * 9;
    if (ink && !inBand) ++bands;
    inBand = ink;
  }
  return bands >= Bands;
}

// From CreateProcess until the screen shows the editor painted with Bands
// bands of ink; the screen as it then was is saved beside
// this program as Shot.bmp. Negative when nothing showed within a minute.
// Shown gets the time until the main window was visible (the start-up's
// documents are read before it shows).
double StartUntilPainted(const std::string& Arguments, int Bands, const std::string& Shot,
                         std::vector<double>& Shown) {
  const double t0 = Now();
  PROCESS_INFORMATION pi = Launch(Exe, Arguments);
  HWND main = nullptr;
  double s = -1;
  while (Now() - t0 < 60) {
    RECT area{};
    if (!main && (main = VisibleMainWindow(pi.dwProcessId))) Shown.push_back(Now() - t0);
    if (!main || !EditorArea(main, area)) {
      Sleep(1);
      continue;
    }
    const tarn::testing::TCapture shown = tarn::testing::CaptureScreen(area);
    if (ShowsRows(shown, Bands)) {
      s = Now() - t0;
      tarn::testing::SaveBitmap(shown, Bin + Shot + ".bmp");
      break;
    }
    Sleep(1);
  }
  if (s < 0) std::printf("%s: the editor did not show its rows\n", Shot.c_str());
  End(pi, main);
  return s;
}

// The mean of the runs that ended (a run that showed nothing is left out);
// negative for none.
double Mean(const std::vector<double>& Seconds) {
  double sum = 0;
  std::size_t runs = 0;
  for (double s : Seconds)
    if (s >= 0) {
      sum += s;
      ++runs;
    }
  return runs ? sum / static_cast<double>(runs) : -1.0;
}

void Report(const char* Name, const std::vector<double>& Seconds) {
  std::size_t runs = 0;
  for (double s : Seconds) runs += s >= 0;
  std::printf("%-24s %8.1f ms   (%zu runs)\n", Name, 1000 * Mean(Seconds), runs);
}

void WriteBigFile(const std::string& Path) {
  static const char* const pieces[] = {
      "\x82\xb1\x82\xea\x82\xcd", "\x93\xfa\x96\x7b\x8c\xea", "\x82\xcc", "editor ", "Shift_JIS ",
      "\xb6\xc0\xb6\xc5"};
  std::mt19937 rng(7);
  std::string text;
  for (int i = 0; i < 1500000; ++i) {
    const std::size_t length = std::uniform_int_distribution<std::size_t>(30, 99)(rng);
    const std::size_t start = text.size();
    while (text.size() - start < length) text += pieces[rng() % 6];
    text += "\r\n";
  }
  HANDLE f = CreateFileA(Path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  for (std::size_t at = 0; at < text.size(); at += 1 << 20) {
    DWORD written = 0;
    WriteFile(f, text.data() + at,
              static_cast<DWORD>(std::min<std::size_t>(1 << 20, text.size() - at)), &written,
              nullptr);
  }
  CloseHandle(f);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--nothing") return 0;
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  Folder = std::string(temp) + "tarn-timing-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(Folder.c_str(), nullptr);
  const std::string here = Here();
  Bin = here.substr(0, here.find_last_of("\\/") + 1);
  Exe = Folder + "\\tarn.exe";
  CopyFileA((Bin + "tarn.exe").c_str(), Exe.c_str(), FALSE);
  const std::string big = Folder + "\\big.txt";
  WriteBigFile(big);
  const std::string small = Folder + "\\small.txt";
  HANDLE f = CreateFileA(small.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  CloseHandle(f);

  std::vector<double> start, start100, handOver, nothing, shown, shown100;
  for (int i = 0; i < 3; ++i) start.push_back(StartUntilPainted("", 2, "timing_start", shown));
  for (int i = 0; i < 3; ++i)
    start100.push_back(StartUntilPainted("\"" + big + "\"", 8, "timing_start100mb", shown100));
  for (int i = 0; i < 3; ++i) {
    PROCESS_INFORMATION first = Launch(Exe, "");
    HWND main = WaitForWindow(first.dwProcessId, 1);
    const double t0 = Now();
    PROCESS_INFORMATION second = Launch(Exe, "\"" + small + "\"");
    WaitForSingleObject(second.hProcess, 20000);
    CloseHandle(second.hThread);
    CloseHandle(second.hProcess);
    while (tarn::testing::RemoteTabCaptions(main) != std::vector<std::string>{"small.txt"})
      Sleep(1);
    handOver.push_back(Now() - t0);
    End(first, main);
  }
  for (int i = 0; i < 3; ++i) {
    const double t0 = Now();
    PROCESS_INFORMATION pi = Launch(here, "--nothing");
    WaitForSingleObject(pi.hProcess, 20000);
    nothing.push_back(Now() - t0);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
  Report("App/Start100MB", start100);
  Report("App/Start/baseline", start);
  std::printf("(the window shown: %.1f ms with the file, %.1f ms without)\n", 1000 * Mean(shown100),
              1000 * Mean(shown));
  Report("App/HandOver", handOver);
  Report("App/HandOver/baseline", nothing);
  DeleteFileA(big.c_str());
  DeleteFileA(small.c_str());
  DeleteFileA(Exe.c_str());
  DeleteFileA((Folder + "\\tarn.INI").c_str());
  RemoveDirectoryA(Folder.c_str());
  return 0;
}
