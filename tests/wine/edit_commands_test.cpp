// The Edit commands in process, as the user meets them: the Edit menu's,
// the tool bar's and the context menu's states after they open (a
// selection, something to undo), the clipboard shortcuts through the menu's
// accelerators and the system clipboard, and the editor's right-click menu
// being the window's context menu.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "wine/clipboard_text.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

struct TShownItem {
  std::string Text;
  bool Enabled;
};

std::vector<TShownItem> Entries(HMENU Menu) {
  std::vector<TShownItem> items;
  for (int i = 0; i < GetMenuItemCount(Menu); ++i) {
    char text[256] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_STRING | MIIM_FTYPE;
    info.dwTypeData = text;
    info.cch = sizeof(text);
    GetMenuItemInfoA(Menu, i, TRUE, &info);
    items.push_back({(info.fType & MFT_SEPARATOR) ? "-" : text, !(info.fState & MFS_DISABLED)});
  }
  return items;
}

// The enabled entries' texts up to the tab before the shortcut.
std::vector<std::string> EnabledOf(const std::vector<TShownItem>& Items) {
  std::vector<std::string> names;
  for (const TShownItem& i : Items)
    if (i.Enabled && i.Text != "-") names.push_back(i.Text.substr(0, i.Text.find('\t')));
  return names;
}

class EditCommands : public ::testing::Test {
 protected:
  EditCommands() : Scope(Win32) {}

  void Start(const std::string& Text) {
    const std::string file = Folder.Write("a.txt", Text);
    Main.FormCreate({file});
    SetForegroundWindow(HwndOf(Main));
    Win32.ProcessMessages();
  }
  TEditor& Editor() { return Main.ActiveEditor(); }
  // The Edit menu opened as the system does before showing it.
  std::vector<TShownItem> OpenEdit() {
    HMENU menu = Main.MainMenu().SubmenuOf(Main.Item("medit"));
    SendMessageA(HwndOf(Main), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    Win32.ProcessMessages();
    return Entries(menu);
  }
  bool ButtonEnabled(int Index) {
    return SendMessageA(HwndOf(Main.tbBtns()), TB_ISBUTTONENABLED, TToolBar::kFirstCommand + Index,
                        0) != 0;
  }
  // The keys typed into the active editor: the held keys' state set for the
  // thread, the last key queued to the editor (see main_window_test.cpp).
  void Type(std::vector<WORD> Keys) {
    BYTE state[256] = {};
    for (std::size_t i = 0; i + 1 < Keys.size(); ++i) state[Keys[i]] = 0x80;
    SetKeyboardState(state);
    HWND editor = HwndOf(Editor());
    PostMessageA(editor, WM_KEYDOWN, Keys.back(), 1);
    PostMessageA(editor, WM_KEYUP, Keys.back(), 0xC0000001);
    Win32.ProcessMessages();
    BYTE none[256] = {};
    SetKeyboardState(none);
  }

  TWin32Platform Win32;
  TPlatformScope Scope;
  TScratchFolder Folder;
  TU1TarnMain Main;
};

TEST_F(EditCommands, MenuButtonsAndContextMenuFollowSelectionAndUndo) {
  Start("alpha\r\nbeta\r\n");
  const std::vector<std::string> always = {"貼り付け(&P)", "すべて選択(&A)", "検索・置換(&F)...",
                                           "日付と時刻(&D)"};
  EXPECT_EQ(EnabledOf(OpenEdit()), always) << "nothing selected, nothing to undo";
  for (int i : {6, 7, 9, 10}) EXPECT_FALSE(ButtonEnabled(i)) << i;
  EXPECT_TRUE(ButtonEnabled(8)) << "paste";

  Type({VK_CONTROL, 'A'});  // すべて選択
  ASSERT_TRUE(Editor().Selected());
  EXPECT_EQ(EnabledOf(OpenEdit()),
            (std::vector<std::string>{"切り取り(&T)", "コピー(&C)", "貼り付け(&P)", "削除(&L)",
                                      "すべて選択(&A)", "検索・置換(&F)...", "日付と時刻(&D)"}));
  EXPECT_TRUE(ButtonEnabled(6));
  EXPECT_TRUE(ButtonEnabled(7));
  EXPECT_FALSE(ButtonEnabled(9)) << "still nothing to undo";
  for (const char* name : {"pm_cut", "pm_copy", "pm_delete"})
    EXPECT_TRUE(Main.Item(name).Enabled()) << name;
  EXPECT_FALSE(Main.Item("pm_undo").Enabled());

  // 削除 from the menu: the text goes, undo becomes available, the
  // selection's commands go grey again.
  Main.Item("edit_delete").Click();
  Win32.ProcessMessages();
  EXPECT_EQ(Editor().Lines().Text(), "");
  std::vector<std::string> afterDelete = {"元に戻す(&U)"};
  afterDelete.insert(afterDelete.end(), always.begin(), always.end());
  EXPECT_EQ(EnabledOf(OpenEdit()), afterDelete);
  EXPECT_TRUE(ButtonEnabled(9));
  EXPECT_FALSE(ButtonEnabled(6));
  EXPECT_TRUE(Main.Item("pm_undo").Enabled());

  Type({VK_CONTROL, 'Z'});
  EXPECT_EQ(Editor().Lines().Text(), "alpha\r\nbeta\r\n");
  EXPECT_TRUE(Main.Item("edit_redo").Enabled());
  EXPECT_TRUE(ButtonEnabled(10));
}

TEST_F(EditCommands, ClipboardShortcutsCopyCutAndPasteThroughTheSystemClipboard) {
  Start("alpha\r\n");
  PutText("old");
  Type({VK_CONTROL, 'A'});
  Type({VK_CONTROL, 'C'});
  EXPECT_EQ(ClipboardText(), "alpha\r\n");
  EXPECT_EQ(Editor().Lines().Text(), "alpha\r\n") << "a copy leaves the text";

  PutText("x\x8a\xbf");  // x and a kanji's Shift_JIS bytes
  Type({VK_CONTROL, 'A'});
  Type({VK_CONTROL, 'V'});
  EXPECT_EQ(Editor().Lines().Text(), "x\x8a\xbf") << "the selection replaced";
  EXPECT_TRUE(Editor().Modified());

  // The hidden Ctrl+Insert and Shift+Insert items, and Ctrl+X.
  Type({VK_CONTROL, 'A'});
  Type({VK_CONTROL, VK_INSERT});
  EXPECT_EQ(ClipboardText(), "x\x8a\xbf");
  Type({VK_CONTROL, 'X'});
  EXPECT_EQ(Editor().Lines().Text(), "");
  EXPECT_EQ(ClipboardText(), "x\x8a\xbf");
  Type({VK_SHIFT, VK_INSERT});
  Type({VK_SHIFT, VK_INSERT});
  EXPECT_EQ(Editor().Lines().Text(), "x\x8a\xbfx\x8a\xbf");
  EXPECT_FALSE(Editor().OverwriteMode()) << "Shift+Insert is not Insert";
}

TEST_F(EditCommands, AReadOnlyEditorCopiesButKeepsItsText) {
  Start("alpha\r\n");
  Editor().SetReadOnly(true);
  PutText("new");
  Type({VK_CONTROL, 'A'});
  Type({VK_CONTROL, 'X'});
  EXPECT_EQ(ClipboardText(), "alpha\r\n") << "cutting a read-only text copies it";
  Type({VK_CONTROL, 'V'});
  Main.Item("edit_delete").Click();
  EXPECT_EQ(Editor().Lines().Text(), "alpha\r\n");
  EXPECT_FALSE(Editor().Modified());
}

TEST_F(EditCommands, InsertSwitchesToOverwritingOnceAndBack) {
  Start("ab\r\n");
  HWND status = HwndOf(Main.StatusBar());
  auto panel = [&] {
    char text[64] = {};
    SendMessageA(status, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(text));
    std::string s = text;
    s.erase(0, s.find_first_not_of('\t'));
    return s;
  };
  Type({VK_INSERT});
  EXPECT_TRUE(Editor().OverwriteMode()) << "one switch, not one by the menu and one by the editor";
  EXPECT_EQ(panel(), "上書");
  Type({VK_INSERT});
  EXPECT_FALSE(Editor().OverwriteMode());
  EXPECT_EQ(panel(), "挿入");
}

// The right-click menu the editor opens is the window's pm_editor, shown
// with its states: read from another thread while it is open, then closed.
TEST_F(EditCommands, TheRightClickMenuIsTheWindowsContextMenu) {
  Start("alpha\r\n");
  EXPECT_EQ(Editor().PopupMenu(), &Main.pm_editor());
  Type({VK_CONTROL, 'A'});

  std::vector<TShownItem> shown;
  std::atomic<bool> done{false};
  std::thread reader([&] {
    for (int waited = 0; waited < 10000 && !done; waited += 20) {
      HWND popup = FindWindowA("#32768", nullptr);
      HMENU menu =
          popup ? reinterpret_cast<HMENU>(SendMessageA(popup, MN_GETHMENU, 0, 0)) : nullptr;
      if (menu && GetMenuItemCount(menu) > 0) {
        shown = Entries(menu);
        PostMessageA(popup, WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessageA(popup, WM_KEYUP, VK_ESCAPE, 0xC0000001);
        return;
      }
      Sleep(20);
    }
  });
  HWND editor = HwndOf(Editor());
  RECT r{};
  GetWindowRect(editor, &r);
  SendMessageA(editor, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(editor),
               MAKELPARAM(r.left + 30, r.top + 30));
  done = true;
  reader.join();
  ASSERT_EQ(shown.size(), 10u) << "no menu was shown";
  std::vector<std::string> texts;
  for (const TShownItem& i : shown) texts.push_back(i.Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"元に戻す(&U)", "やり直し(&R)", "-", "切り取り(&T)",
                                             "コピー(&C)", "貼り付け(&P)", "削除(&L)",
                                             "すべて選択(&A)", "-", "日付と時刻(&D)"}));
  EXPECT_FALSE(shown[0].Enabled) << "nothing to undo";
  EXPECT_TRUE(shown[3].Enabled) << "a selection to cut";
}

}  // namespace
}  // namespace tarn::testing
