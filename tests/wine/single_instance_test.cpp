// A second start of tarn.exe hands its file to the running one and ends:
// started from outside on a private copy, as a user double-clicks a file.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "wine/program_process.h"

namespace tarn::testing {
namespace {

class SecondStart : public ProgramStart {
 protected:
  void SetUp() override {
    Start();
    Main = WaitForMainWindow();
    ASSERT_NE(Main, nullptr);
    ASSERT_EQ(EditorCount(Main), 1);
  }
  void TearDown() override {
    if (Main) {
      EXPECT_EQ(Close(Main), 0u);
    }
  }

  // Runs a second start and checks it ended at once, with 0 and no window.
  void HandOver(const std::string& Arguments, const std::string& Directory) {
    int windows = -1;
    EXPECT_EQ(RunSecond(Arguments, Directory, &windows), 0u) << Arguments;
    EXPECT_EQ(windows, 0) << "the second start showed a window";
    // The first instance handled the record before the send returned.
    DWORD_PTR result = 0;
    SendMessageTimeoutA(Main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
  }

  HWND Main = nullptr;
};

TEST_F(SecondStart, ItsFileOpensInANewTabOfTheFirstAndTheTitleFollows) {
  const std::string file = Folder.Write("second.txt", "second\r\n");
  HandOver("\"" + file + "\"", Folder.Path());
  // The untitled document was unchanged: the file takes it over.
  EXPECT_EQ(WindowTitle(Main), file + " - Tarn");
  const std::string other = Folder.Write("other.txt", "other\r\n");
  HandOver("\"" + other + "\"", Folder.Path());
  EXPECT_EQ(EditorCount(Main), 2);
  EXPECT_EQ(WindowTitle(Main), other + " - Tarn");
}

TEST_F(SecondStart, ARelativeNameIsResolvedInTheSecondStartsFolder) {
  const std::string sub = Folder.Path("sub");
  CreateDirectoryA(sub.c_str(), nullptr);
  Folder.Write("sub\\only-here.txt", "x\r\n");
  HandOver("only-here.txt", sub);
  EXPECT_EQ(WindowTitle(Main), sub + "\\only-here.txt - Tarn");
}

TEST_F(SecondStart, ANameWithA5CTrailByteArrivesWhole) {
  // 表 is 95 5C and ソ 83 5C: a trail byte just before the closing quote
  // must not escape it, and no trail byte may end a folder.
  const std::string folder = Folder.Path("ソフト");
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string file = Folder.Write("ソフト\\予定表", "x\r\n");
  HandOver("\"" + file + "\"", Folder.Path());
  EXPECT_EQ(WindowTitle(Main), file + " - Tarn");
}

TEST_F(SecondStart, NoArgumentOrTwoArgumentsOnlyBringTheWindowForward) {
  const std::string a = Folder.Write("a.txt", "a\r\n");
  const std::string b = Folder.Write("b.txt", "b\r\n");
  HandOver("", Folder.Path());
  HandOver("\"" + a + "\" \"" + b + "\"", Folder.Path());
  EXPECT_EQ(EditorCount(Main), 1);
  EXPECT_EQ(WindowTitle(Main), "無題 1 - Tarn");
}

}  // namespace
}  // namespace tarn::testing
