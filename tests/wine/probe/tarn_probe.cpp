// tarn-probe.exe: prints what a running Tarn shows, read from outside its
// process: the title, each tab's caption and each status panel's text, one
// per line ("title: ...", "tab N: ...", "status N: ..."), in the system
// code page. Exit code 1 when no main window is found.
#include <windows.h>

#include <cstdio>

#include "wine/remote_read.h"

int main() {
  HWND main = FindWindowA("TU1TarnMain", nullptr);
  if (!main) {
    std::fprintf(stderr, "no Tarn window\n");
    return 1;
  }
  char title[1024] = {};
  GetWindowTextA(main, title, sizeof(title));
  std::printf("title: %s\n", title);
  int i = 0;
  for (const std::string& caption : tarn::testing::RemoteTabCaptions(main))
    std::printf("tab %d: %s\n", i++, caption.c_str());
  i = 0;
  for (const std::string& text : tarn::testing::RemoteStatusTexts(main))
    std::printf("status %d: %s\n", i++, text.c_str());
  return 0;
}
