// The Open and Save As dialogs of the main window answered as a user
// answers them: the real system dialogs, read while they are shown (the
// folder they start in) and filled in (file names typed into the name
// field, OK or Cancel pressed). The last folder in the configuration:
// where the menu's Open and Save As start, what a confirmed dialog writes
// back, that a cancelled one writes nothing and that the tool bar's Open
// starts where the dialog was last used.
#include <windows.h>

#include <commdlg.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/core/memory_ini_store.h"
#include "app/win/main_form.h"
#include "app/win/win32_save_file_system.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

// What to do with the next file dialog of this thread, and what it showed.
struct TAnswer {
  std::string Names;   // typed into the name field; empty: Cancel
  std::string Folder;  // the folder the dialog showed
  bool Seen = false;
  int Ticks = 0;
};
TAnswer* Pending = nullptr;

HWND ThreadDialog() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND Window, LPARAM Data) -> BOOL {
        char name[16] = {};
        GetClassNameA(Window, name, sizeof(name));
        if (std::string(name) != "#32770" || !IsWindowVisible(Window)) return TRUE;
        *reinterpret_cast<HWND*>(Data) = Window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

HWND FirstEdit(HWND Dialog) {
  HWND found = nullptr;
  EnumChildWindows(
      Dialog,
      [](HWND Child, LPARAM Data) -> BOOL {
        char name[16] = {};
        GetClassNameA(Child, name, sizeof(name));
        if (std::string(name) != "Edit" || !IsWindowVisible(Child)) return TRUE;
        *reinterpret_cast<HWND*>(Data) = Child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

// Runs inside the dialog's own loop.
void CALLBACK Answer(HWND, UINT, UINT_PTR Timer, DWORD) {
  TAnswer& a = *Pending;
  HWND dialog = ThreadDialog();
  if (!dialog) {
    if (++a.Ticks > 200) KillTimer(nullptr, Timer);  // none came
    return;
  }
  KillTimer(nullptr, Timer);
  a.Seen = true;
  char folder[MAX_PATH] = {};
  SendMessageA(dialog, CDM_GETFOLDERPATH, sizeof(folder), reinterpret_cast<LPARAM>(folder));
  a.Folder = folder;
  HWND name = FirstEdit(dialog);
  if (a.Names.empty() || !name) {
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    return;
  }
  SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(a.Names.c_str()));
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

class FileDialogFolders : public ::testing::Test {
 protected:
  FileDialogFolders() : Scope(Win32) {
    // An earlier main window's end left its quit message, which would end
    // a dialog's loop at once.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    SetSaveFileSystem(&Files);
    CreateDirectoryA(First.c_str(), nullptr);
    CreateDirectoryA(Second.c_str(), nullptr);
    Main.FormCreate({});
    Win32.ProcessMessages();
  }
  ~FileDialogFolders() override { SetSaveFileSystem(nullptr); }

  // Runs a command that shows a file dialog, answered with Names (empty:
  // Cancel); what the dialog showed.
  TAnswer Run(const std::string& Names, const std::function<void()>& Command) {
    TAnswer answer;
    answer.Names = Names;
    Pending = &answer;
    SetTimer(nullptr, 0, 50, Answer);
    try {
      Command();
    } catch (...) {
      Win32.HandleException(std::current_exception());  // a cancelled dialog aborts
    }
    Win32.ProcessMessages();
    Pending = nullptr;
    return answer;
  }
  std::string LastDir() { return Ini.ReadString("General", "LastDir", "(none)"); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int i = 0; i < Main.Documents().Count(); ++i)
      names.push_back(Main.Documents().Tab(i).Name());
    return names;
  }

  TWin32Platform Win32;
  TPlatformScope Scope;
  TWin32SaveFileSystem Files;
  TScratchFolder Folder;
  std::string First = Folder.Path("first");
  std::string Second = Folder.Path("second");
  TMemoryIniStore Ini;
  TU1TarnMain Main{&Ini};
};

TEST_F(FileDialogFolders, OpenFromTheMenuStartsInTheLastFolderAndOpensEveryFileChosen) {
  const std::string a = Folder.Write("first\\a.txt", "a\r\n");
  const std::string b = Folder.Write("first\\b.txt", "b\r\n");
  Ini.WriteString("General", "LastDir", First);
  const TAnswer shown = Run("\"b.txt\" \"a.txt\"", [&] { Main.Item("file_open").Click(); });
  ASSERT_TRUE(shown.Seen);
  EXPECT_EQ(shown.Folder, First);
  std::vector<std::string> names = Names();
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{a, b})) << "both files in tabs of their own";
  EXPECT_EQ(LastDir(), First);
  EXPECT_TRUE(Main.OpenDialog().FileName.empty()) << "the next use proposes no file";

  // A cancelled Open writes no folder.
  Ini.WriteString("General", "LastDir", Second);
  const TAnswer cancelled = Run("", [&] { Main.Item("file_open").Click(); });
  ASSERT_TRUE(cancelled.Seen);
  EXPECT_EQ(cancelled.Folder, Second);
  EXPECT_EQ(LastDir(), Second);
  EXPECT_EQ(Main.Documents().Count(), 2);
}

TEST_F(FileDialogFolders, TheToolBarsOpenStartsWhereTheDialogWasLastUsed) {
  const std::string a = Folder.Write("first\\a.txt", "a\r\n");
  Ini.WriteString("General", "LastDir", First);
  Run("a.txt", [&] { Main.Item("file_open").Click(); });
  ASSERT_EQ(Main.Documents().Active().Name(), a);
  Ini.WriteString("General", "LastDir", Second);
  const TAnswer shown = Run("", [&] { Main.file_openClick(false); });
  ASSERT_TRUE(shown.Seen);
  EXPECT_EQ(shown.Folder, First) << "not the configuration's folder";
}

TEST_F(FileDialogFolders, SaveAsStartsInTheDocumentsFolderOrTheLastOneAndWritesItBack) {
  // An untitled document: the dialog starts in the last folder.
  Ini.WriteString("General", "LastDir", First);
  Main.ActiveEditor().Lines().SetText("<p>x</p>\r\n");
  const TAnswer untitled = Run("page.html", [&] { Main.file_saveasClick(); });
  ASSERT_TRUE(untitled.Seen);
  EXPECT_EQ(untitled.Folder, First);
  const std::string page = First + "\\page.html";
  EXPECT_EQ(Main.Documents().Active().Name(), page);
  EXPECT_EQ(TScratchFolder::Read(page), "<p>x</p>\r\n");
  EXPECT_EQ(LastDir(), First);

  // A document with a file: its own folder, written back as the last one.
  const std::string b = Folder.Write("second\\b.txt", "b\r\n");
  Main.OpenDocument(b);
  const TAnswer named = Run("c.txt", [&] { Main.file_saveasClick(); });
  ASSERT_TRUE(named.Seen);
  EXPECT_EQ(named.Folder, Second);
  EXPECT_EQ(TScratchFolder::Read(Second + "\\c.txt"), "b\r\n");
  EXPECT_EQ(LastDir(), Second);

  // Cancelled: nothing is written, the name stays.
  Ini.WriteString("General", "LastDir", First);
  Run("", [&] { Main.file_saveasClick(); });
  EXPECT_EQ(LastDir(), First);
  EXPECT_EQ(Main.Documents().Active().Name(), Second + "\\c.txt");
}

}  // namespace
}  // namespace tarn::testing
