// Ending the program from its main window: Exit and the window's close
// write the configuration first, then close every document, asking about
// a changed one; Cancel there keeps the program running, No ends it with
// the file untouched. The window takes files dropped on it.
#include <windows.h>

#include <gtest/gtest.h>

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

class MainWindowClose : public ::testing::Test {
 protected:
  MainWindowClose() : Scope(Win32) {
    SetSaveFileSystem(&Files);
    Win32.OnMessageBox = [this](const std::string& Text, const std::string&, uint32_t) {
      // The configuration is written before any question.
      WrittenBeforeAsking.push_back(Ini.ReadString("General", "TabSize", "") == "8");
      Asked.push_back(Text);
      return Answer;
    };
  }
  ~MainWindowClose() override { SetSaveFileSystem(nullptr); }

  TWin32Platform Win32;
  TPlatformScope Scope;
  TWin32SaveFileSystem Files;
  TScratchFolder Folder;
  TMemoryIniStore Ini;
  std::vector<std::string> Asked;
  std::vector<bool> WrittenBeforeAsking;
  int Answer = IDCANCEL;
};

TEST_F(MainWindowClose, ExitAsksAboutAChangedDocumentAndCancelKeepsTheProgram) {
  const std::string file = Folder.Write("a.txt", "alpha\r\n");
  TU1TarnMain main(&Ini);
  main.FormCreate({file});
  main.ActiveEditor().Lines().SetText("beta\r\n");
  main.ActiveEditor().SetModified(true);
  main.NewEditorChange();

  main.Item("file_exit").Click();
  Win32.ProcessMessages();
  EXPECT_EQ(Asked, std::vector<std::string>{file + "\nへの変更を保存しますか？"});
  EXPECT_EQ(WrittenBeforeAsking, std::vector<bool>{true});
  ASSERT_TRUE(main.HandleAllocated()) << "Cancel keeps the program";
  EXPECT_TRUE(IsWindowVisible(HwndOf(main)));
  ASSERT_EQ(main.Documents().Count(), 1);
  EXPECT_EQ(main.Documents().Active().Name(), file);
  EXPECT_TRUE(main.ActiveEditor().Modified());

  // No: the program ends, its loop with 0, and the file keeps its bytes.
  Answer = IDNO;
  main.Item("file_exit").Click();
  EXPECT_EQ(Win32.Run(), 0);
  EXPECT_FALSE(main.HandleAllocated());
  EXPECT_EQ(Asked.size(), 2u);
  EXPECT_EQ(TScratchFolder::Read(file), "alpha\r\n");
}

TEST_F(MainWindowClose, AnUnchangedProgramEndsWithoutAQuestion) {
  TU1TarnMain main(&Ini);
  main.FormCreate({Folder.Write("a.txt", "a\r\n")});
  PostMessageA(HwndOf(main), WM_CLOSE, 0, 0);
  EXPECT_EQ(Win32.Run(), 0);
  EXPECT_TRUE(Asked.empty());
  EXPECT_FALSE(main.HandleAllocated());
  EXPECT_EQ(Ini.ReadString("General", "TabSize", ""), "8") << "the configuration was written";
}

TEST_F(MainWindowClose, TheWindowTakesDroppedFiles) {
  TU1TarnMain main(&Ini);
  main.FormCreate({});
  EXPECT_NE(GetWindowLongA(HwndOf(main), GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0);
}

}  // namespace
}  // namespace tarn::testing
