// Starts tarn.exe, finds its main window, and closes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace {

std::string ProgramPath() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path, n);
  return s.substr(0, s.find_last_of("\\/") + 1) + "tarn.exe";
}

HWND WaitForWindow(const char* cls, DWORD timeoutMs) {
  for (DWORD waited = 0; waited < timeoutMs; waited += 50) {
    if (HWND w = FindWindowA(cls, nullptr)) return w;
    Sleep(50);
  }
  return nullptr;
}

TEST(ProgramStart, RunsUnderJapaneseCodePage) {
  EXPECT_EQ(GetACP(), 932u);
  // A Japanese literal must arrive as Shift_JIS bytes.
  EXPECT_EQ(std::string("あ"), std::string("\x82\xa0"));
}

TEST(ProgramStart, MainWindowOpensAndClosesWithExitCodeZero) {
  std::string cmd = "\"" + ProgramPath() + "\"";
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &si, &pi))
      << "cannot start " << cmd;
  HWND main = WaitForWindow("TU1TarnMain", 20000);
  ASSERT_NE(main, nullptr) << "no window of class TU1TarnMain";
  char title[64] = {};
  GetWindowTextA(main, title, sizeof(title));
  EXPECT_STREQ(title, "Tarn");
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
  DWORD code = 1234;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

}  // namespace
