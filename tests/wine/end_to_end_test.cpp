// tarn.exe driven from outside as a user drives it, on a private copy in a
// scratch folder: its tabs and status bar read across processes, a file
// saved by a typed Ctrl+S, a second start's file arriving as a new tab.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wine/program_process.h"
#include "wine/remote_read.h"
#include "wine/system_input.h"

namespace tarn::testing {
namespace {

using TTexts = std::vector<std::string>;

// The first visible child window of a class (the active document's editor
// for "TEditor").
HWND VisibleChild(HWND Main, const std::string& Class) {
  struct TFind {
    const std::string& Class;
    HWND Found = nullptr;
  } find{Class};
  EnumChildWindows(
      Main,
      [](HWND Child, LPARAM Data) -> BOOL {
        auto* f = reinterpret_cast<TFind*>(Data);
        char name[64] = {};
        GetClassNameA(Child, name, sizeof(name));
        if (name != f->Class || !IsWindowVisible(Child)) return TRUE;
        f->Found = Child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&find));
  return find.Found;
}

TEST_F(ProgramStart, AnEucLfFileSavedUneditedKeepsEveryByte) {
  // ASCII, kanji and half-width katakana (8E xx), LF line breaks, a final break.
  const std::string euc = "abc \xb4\xc1\xbb\xfa\n\x8e\xb6\x8e\xc5 def\n\n\xa4\xa2\n";
  const std::string file = Folder.Write("euc.txt", euc);
  Start("\"" + file + "\"");
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(WindowTitle(main), file + " - Tarn");
  EXPECT_EQ(RemoteTabCaptions(main), TTexts{"euc.txt"});
  EXPECT_EQ(RemoteStatusTexts(main), (TTexts{"1 : 1", "挿入", "EUC [LF]", ""}));
  // Nothing selected, nothing to undo: cut, copy, undo and redo are grey.
  HWND bar = VisibleChild(main, "TToolBar");
  ASSERT_NE(bar, nullptr);
  for (int i : {6, 7, 9, 10})
    EXPECT_EQ(SendMessageA(bar, TB_ISBUTTONENABLED, 0x7E00 + i, 0), 0) << "button " << i;
  EXPECT_NE(SendMessageA(bar, TB_ISBUTTONENABLED, 0x7E00 + 8, 0), 0) << "paste";

  const FILETIME before = [&] {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data);
    return data.ftLastWriteTime;
  }();
  Sleep(20);
  SetForegroundWindow(main);
  PressCtrl('S');
  // Saved once the write time moves (the program writes a new file in its place).
  bool saved = false;
  for (int waited = 0; waited < 10000 && !saved; waited += 50) {
    Sleep(50);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data);
    saved = CompareFileTime(&data.ftLastWriteTime, &before) != 0;
  }
  EXPECT_TRUE(saved) << "Ctrl+S wrote nothing";
  EXPECT_EQ(TScratchFolder::Read(file), euc);
  EXPECT_EQ(Close(main), 0u);
  EXPECT_EQ(TScratchFolder::Read(file), euc);
}

// Bytes typed as the system delivers them to an ANSI window: one WM_CHAR
// per byte, a double-byte character as its lead and trail bytes.
void PostChars(HWND Editor, const std::string& Bytes) {
  for (unsigned char c : Bytes) PostMessageA(Editor, WM_CHAR, c, 1);
}

TEST_F(ProgramStart, TextTypedIntoAnEucLfFileIsSavedAsEucLf) {
  const std::string euc = "abc \xb4\xc1\xbb\xfa\n\x8e\xb6\x8e\xc5 def\n\n\xa4\xa2\n";
  const std::string file = Folder.Write("euc.txt", euc);
  Start("\"" + file + "\"");
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  HWND editor = VisibleChild(main, "TEditor");
  ASSERT_NE(editor, nullptr);
  // ASCII, 漢 (Shift_JIS 8A BF) and ｶ (half-width, B6), typed at the start.
  PostChars(editor, "Hi \x8a\xbf\xb6");
  // Typed once the change mark shows.
  bool typed = false;
  for (int waited = 0; waited < 10000 && !typed; waited += 50) {
    Sleep(50);
    typed = RemoteTabCaptions(main) == TTexts{"euc.txt *"};
  }
  ASSERT_TRUE(typed) << "the typed characters did not arrive";
  SetForegroundWindow(main);
  PressCtrl('S');
  const std::string expected = "Hi \xb4\xc1\x8e\xb6" + euc;  // in EUC, before the first line
  bool saved = false;
  for (int waited = 0; waited < 10000 && !saved; waited += 50) {
    Sleep(50);
    saved = TScratchFolder::Read(file) == expected;
  }
  EXPECT_TRUE(saved) << "Ctrl+S did not write the typed text";
  EXPECT_EQ(RemoteTabCaptions(main), TTexts{"euc.txt"});
  EXPECT_EQ(Close(main), 0u);
  EXPECT_EQ(TScratchFolder::Read(file), expected);
}

TEST_F(ProgramStart, ASecondStartsFileBecomesATabOfTheFirst) {
  const std::string a = Folder.Write("a.txt", "a\r\n");
  const std::string b = Folder.Write("b.txt", "b\n");
  Start("\"" + a + "\"");
  HWND main = WaitForMainWindow();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(RunSecond("\"" + b + "\"", Folder.Path()), 0u);
  DWORD_PTR result = 0;
  SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
  EXPECT_EQ(RemoteTabCaptions(main), (TTexts{"a.txt", "b.txt"}));
  EXPECT_EQ(RemoteStatusTexts(main)[2], "Shift JIS [LF]");
  EXPECT_EQ(WindowTitle(main), b + " - Tarn");
  EXPECT_EQ(Close(main), 0u);
}

}  // namespace
}  // namespace tarn::testing
