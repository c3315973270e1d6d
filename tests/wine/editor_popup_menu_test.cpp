// The editor's own context menu on the real system under Wine: a real editor
// in a real form, a right click through the system's input opens the menu,
// and a timer callback reads its entries (GetMenuItemInfo on the open menu)
// inside the system's menu loop before it types a mnemonic or ends the menu.
// The entries' enabled states and the box-mode mark follow the editor and
// the real clipboard; a chosen item acts; the shortcuts, typed through the
// system's input, act with the states of that moment.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

// Reads the menu on screen from a timer callback in its menu loop: each
// entry as "text" ("-" for a line) with " disabled" and " checked"; then
// types Choose (or ends the menu when it is 0).
class TMenuReader {
 public:
  explicit TMenuReader(char Choose) : FChoose(Choose) {
    FCurrent = this;
    FTimer = SetTimer(nullptr, 0, 40, &TMenuReader::Tick);
  }
  ~TMenuReader() {
    KillTimer(nullptr, FTimer);
    FCurrent = nullptr;
  }
  TMenuReader(const TMenuReader&) = delete;
  TMenuReader& operator=(const TMenuReader&) = delete;

  std::vector<std::string> Lines;
  bool Shown = false;

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TMenuReader* self = FCurrent;
    if (!self) return;
    HWND menu = FindWindowA("#32768", nullptr);
    if (!menu || !IsWindowVisible(menu)) return;
    if (self->Shown) {
      EndMenu();  // the choice did not close it
      return;
    }
    self->Shown = true;
    const HMENU items = reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0));
    for (int i = 0; i < GetMenuItemCount(items); ++i) {
      char text[256] = {};
      MENUITEMINFOA info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE;
      info.dwTypeData = text;
      info.cch = sizeof(text) - 1;
      if (!GetMenuItemInfoA(items, i, TRUE, &info)) {
        self->Lines.push_back("?");
      } else if (info.fType & MFT_SEPARATOR) {
        self->Lines.push_back("-");
      } else {
        self->Lines.push_back(std::string(text) + (info.fState & MFS_DISABLED ? " disabled" : "") +
                              (info.fState & MFS_CHECKED ? " checked" : ""));
      }
    }
    if (self->FChoose)
      PostMessageA(menu, WM_CHAR, static_cast<unsigned char>(self->FChoose), 1);
    else
      EndMenu();
  }

  char FChoose;
  UINT_PTR FTimer = 0;
  static inline TMenuReader* FCurrent = nullptr;
};

class EditorPopupMenu : public Win32Test {
 protected:
  EditorPopupMenu() : Editor(TEditor::Create<TEditor>()) {
    Editor->SetBounds(10, 10, 500, 300);
    Editor->SetParent(&Form);
    Editor->Lines().SetText("abc\r\ndef\r\n");
    Editor->Rows()->UndoObj().Clear();
    Editor->SetFocus();
    EmptyTheClipboard();
    Win32.ProcessMessages();
  }
  ~EditorPopupMenu() override { EmptyTheClipboard(); }
  HWND Hwnd() const { return HwndOf(*Editor); }
  std::string Text() const { return Editor->Rows()->DocumentText(); }

  template <typename F>
  bool PumpUntil(F Done) {
    for (int i = 0; i < 200; ++i) {
      Win32.ProcessMessages();
      if (Done()) return true;
      Sleep(5);
    }
    return false;
  }
  void Pump() {
    PumpUntil([] { return false; });
  }

  static void Mouse(POINT Screen, DWORD Flags) {
    INPUT i{};
    i.type = INPUT_MOUSE;
    i.mi.dx = static_cast<LONG>((Screen.x * 65536 + GetSystemMetrics(SM_CXSCREEN) - 1) /
                                GetSystemMetrics(SM_CXSCREEN));
    i.mi.dy = static_cast<LONG>((Screen.y * 65536 + GetSystemMetrics(SM_CYSCREEN) - 1) /
                                GetSystemMetrics(SM_CYSCREEN));
    i.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE | Flags;
    ASSERT_EQ(SendInput(1, &i, sizeof(i)), 1u);
  }
  // A right click over the text, then the menu read by Reader.
  void RightClick(TMenuReader& Reader) {
    Pump();
    POINT p{Editor->TextLeft() + 60, Editor->TextTop() + 40};
    ClientToScreen(Hwnd(), &p);
    Mouse(p, 0);
    Mouse(p, MOUSEEVENTF_RIGHTDOWN);
    Mouse(p, MOUSEEVENTF_RIGHTUP);
    ASSERT_TRUE(PumpUntil([&] { return Reader.Shown; })) << "the menu opened";
    Pump();
  }
  // A key typed with Ctrl held, through the system's input.
  void CtrlStroke(WORD Key) {
    std::vector<INPUT> in;
    auto key = [&in](WORD Vk, bool Up) {
      INPUT i{};
      i.type = INPUT_KEYBOARD;
      i.ki.wVk = Vk;
      i.ki.wScan = static_cast<WORD>(MapVirtualKeyA(Vk, MAPVK_VK_TO_VSC));
      if (Up) i.ki.dwFlags |= KEYEVENTF_KEYUP;
      in.push_back(i);
    };
    key(VK_CONTROL, false);
    key(Key, false);
    key(Key, true);
    key(VK_CONTROL, true);
    ASSERT_EQ(SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT)), in.size());
    Pump();
  }

  static void EmptyTheClipboard() {
    if (!OpenClipboard(nullptr)) return;
    EmptyClipboard();
    CloseClipboard();
  }
  static void PutText(const std::string& Text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, Text.size() + 1);
    char* p = static_cast<char*>(GlobalLock(block));
    std::memcpy(p, Text.c_str(), Text.size() + 1);
    GlobalUnlock(block);
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
  }
  static std::string ClipboardText() {
    if (!OpenClipboard(nullptr)) return "<not open>";
    std::string text = "<none>";
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
      text = static_cast<const char*>(GlobalLock(data));
      GlobalUnlock(data);
    }
    CloseClipboard();
    return text;
  }

  std::unique_ptr<TEditor> Editor;
};

TEST_F(EditorPopupMenu, ARightClickShowsTheTwelveEntriesWithTheEditorsStates) {
  TMenuReader reader(0);
  RightClick(reader);
  EXPECT_EQ(reader.Lines, (std::vector<std::string>{
                              "元に戻す(&U)\tCtrl+Z disabled",
                              "やり直し(&R)\tCtrl+A disabled",
                              "-",
                              "切り取り(&T)\tCtrl+X disabled",
                              "コピー(&C)\tCtrl+C disabled",
                              "貼り付け(&P)\tCtrl+V disabled",
                              "Box貼り付け(&B)\tCtrl+B disabled",
                              "削除(&D) disabled",
                              "-",
                              "すべて選択(&A)",
                              "-",
                              "Box選択モード(&K)\tCtrl+K",
                          }));
}

TEST_F(EditorPopupMenu, ASelectionAndClipboardTextEnableTheirEntries) {
  Editor->SetRowCol(0, 1);
  Editor->StartSelection();
  Editor->SetRowCol(1, 2);
  Editor->UpdateSelection();
  PutText("zz");
  TMenuReader reader(0);
  RightClick(reader);
  ASSERT_EQ(reader.Lines.size(), 12u);
  EXPECT_EQ(reader.Lines[3], "切り取り(&T)\tCtrl+X");
  EXPECT_EQ(reader.Lines[4], "コピー(&C)\tCtrl+C");
  EXPECT_EQ(reader.Lines[5], "貼り付け(&P)\tCtrl+V");
  EXPECT_EQ(reader.Lines[6], "Box貼り付け(&B)\tCtrl+B");
  EXPECT_EQ(reader.Lines[7], "削除(&D)");
}

TEST_F(EditorPopupMenu, ReadOnlyLeavesCopyAndTheBoxMarkShows) {
  Editor->Lines().Add("more");  // something to undo
  Editor->SetSelectionMode(smBox);
  Editor->SetRowCol(0, 0);
  Editor->StartSelection();
  Editor->SetRowCol(1, 2);
  Editor->UpdateSelection();
  ASSERT_TRUE(Editor->CanUndo());
  Editor->SetReadOnly(true);
  PutText("zz");
  TMenuReader reader(0);
  RightClick(reader);
  EXPECT_EQ(reader.Lines, (std::vector<std::string>{
                              "元に戻す(&U)\tCtrl+Z disabled",
                              "やり直し(&R)\tCtrl+A disabled",
                              "-",
                              "切り取り(&T)\tCtrl+X disabled",
                              "コピー(&C)\tCtrl+C",
                              "貼り付け(&P)\tCtrl+V disabled",
                              "Box貼り付け(&B)\tCtrl+B disabled",
                              "削除(&D) disabled",
                              "-",
                              "すべて選択(&A)",
                              "-",
                              "Box選択モード(&K)\tCtrl+K checked",
                          }));
}

TEST_F(EditorPopupMenu, AChosenEntryActs) {
  Editor->SetRowCol(0, 1);
  Editor->StartSelection();
  Editor->SetRowCol(1, 2);
  Editor->UpdateSelection();
  TMenuReader cut('t');
  RightClick(cut);
  EXPECT_EQ(Text(), "af\r\n");
  EXPECT_EQ(ClipboardText(), "bc\r\nde");
  TMenuReader undo('u');
  RightClick(undo);
  ASSERT_EQ(undo.Lines.size(), 12u);
  EXPECT_EQ(undo.Lines[0], "元に戻す(&U)\tCtrl+Z") << "the cut is there to undo";
  EXPECT_EQ(Text(), "abc\r\ndef\r\n");
}

TEST_F(EditorPopupMenu, ShortcutsActWithTheStatesOfTheirMoment) {
  // The menu opens while there is nothing to undo or paste ...
  TMenuReader first(0);
  RightClick(first);
  ASSERT_EQ(first.Lines.size(), 12u);
  ASSERT_EQ(first.Lines[0], "元に戻す(&U)\tCtrl+Z disabled");
  // ... and the keys come after an edit and a copy by another program.
  Editor->SetRowCol(0, 3);
  Editor->InsertTypedText("x");
  CtrlStroke('Z');
  EXPECT_EQ(Text(), "abc\r\ndef\r\n") << "Ctrl+Z undid the edit";
  CtrlStroke('A');
  EXPECT_EQ(Text(), "abcx\r\ndef\r\n") << "Ctrl+A redid it";
  PutText("12");
  Editor->SetRowCol(1, 0);
  CtrlStroke('V');
  EXPECT_EQ(Text(), "abcx\r\n12def\r\n");
  CtrlStroke('K');
  EXPECT_EQ(Editor->SelectionMode(), smBox);
  Editor->SetReadOnly(true);
  CtrlStroke('Z');
  EXPECT_EQ(Text(), "abcx\r\n12def\r\n") << "read-only now";
}

}  // namespace
}  // namespace tarn::testing
