// Starts tarn.exe as a user does, finds its main window and the editor
// inside it from outside, and closes it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

std::string ProgramPath() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path, n);
  return s.substr(0, s.find_last_of("\\/") + 1) + "tarn.exe";
}

std::string ClassOf(HWND Window) {
  char name[64] = {};
  GetClassNameA(Window, name, sizeof(name));
  return name;
}

// A copy of tarn.exe in a scratch folder of its own (it keeps its INI file
// beside itself), started with a command line and ended in each test.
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

TEST(ProgramEnvironment, RunsUnderJapaneseCodePage) {
  EXPECT_EQ(GetACP(), 932u);
  // A Japanese literal must arrive as Shift_JIS bytes.
  EXPECT_EQ(std::string("あ"), std::string("\x82\xa0"));
}

TEST_F(ProgramStart, TheMainWindowHoldsAnEditorFillingItAndClosesWithExitCodeZero) {
  Start();
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr) << "no window of class TU1TarnMain";
  char title[64] = {};
  GetWindowTextA(main, title, sizeof(title));
  EXPECT_STREQ(title, "Tarn");
  EXPECT_TRUE(IsWindowVisible(main));

  HWND editor = FindWindowExA(main, nullptr, "TEditor", nullptr);
  ASSERT_NE(editor, nullptr) << "no editor window inside the main window";
  EXPECT_EQ(GetParent(editor), main);
  EXPECT_NE(GetWindowLongA(editor, GWL_STYLE) & WS_CHILD, 0);
  EXPECT_TRUE(IsWindowVisible(editor));
  RECT client{}, bounds{};
  GetClientRect(main, &client);
  GetWindowRect(editor, &bounds);
  MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&bounds), 2);
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.right, client.right) << "the editor fills the client area";
  EXPECT_EQ(bounds.bottom, client.bottom);

  // Every child, however deep: exactly one editor, the one found above.
  struct TFound {
    int Editors = 0;
    HWND Editor = nullptr;
  } found;
  EnumChildWindows(
      main,
      [](HWND child, LPARAM data) -> BOOL {
        auto* f = reinterpret_cast<TFound*>(data);
        if (ClassOf(child) == "TEditor") {
          ++f->Editors;
          f->Editor = child;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&found));
  EXPECT_EQ(found.Editors, 1);
  EXPECT_EQ(found.Editor, editor);

  EXPECT_EQ(Close(main), 0u);
}

TEST_F(ProgramStart, FilesOnTheCommandLineKeepOneEditorShown) {
  const std::string first = Folder.Write("first.txt", "first\r\n");
  const std::string second = Folder.Write("second.txt", "second\n");
  Start("\"" + first + "\" missing.txt \"" + second + "\"");
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  // Two documents (the first file took over the untitled one, the missing
  // name opened nothing); only the active one's editor is shown.
  int shown = 0;
  for (HWND e = FindWindowExA(main, nullptr, "TEditor", nullptr); e;
       e = FindWindowExA(main, e, "TEditor", nullptr))
    shown += IsWindowVisible(e) ? 1 : 0;
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(Close(main), 0u);
}

// The message box of the process, once it is there; null after 20 s.
HWND WaitForMessageBox(DWORD ProcessId) {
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
std::string StaticTexts(HWND Dialog) {
  std::string texts;
  for (HWND c = FindWindowExA(Dialog, nullptr, "Static", nullptr); c;
       c = FindWindowExA(Dialog, c, "Static", nullptr)) {
    char text[512] = {};
    SendMessageA(c, WM_GETTEXT, sizeof(text), reinterpret_cast<LPARAM>(text));
    texts += text;
  }
  return texts;
}

TEST_F(ProgramStart, AFileThatCannotBeReadIsReportedAndAnUntitledDocumentTakesItsPlace) {
  const std::string locked = Folder.Write("locked.txt", "text\r\n");
  // Open without sharing: the program finds the file but cannot read it.
  HANDLE hold = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(hold, INVALID_HANDLE_VALUE);
  Start("\"" + locked + "\"");
  HWND box = WaitForMessageBox(Process.dwProcessId);
  CloseHandle(hold);
  ASSERT_NE(box, nullptr) << "no message box";
  char caption[64] = {};
  GetWindowTextA(box, caption, sizeof(caption));
  EXPECT_STREQ(caption, "Tarn");
  EXPECT_NE(StaticTexts(box).find(locked + " を開くことができませんでした。"), std::string::npos)
      << StaticTexts(box);
  PostMessageA(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);

  // Then the program goes on to its window, with an untitled document.
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND editor = FindWindowExA(main, nullptr, "TEditor", nullptr);
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(IsWindowVisible(editor));
  EXPECT_EQ(Close(main), 0u);
}

}  // namespace
}  // namespace tarn::testing
