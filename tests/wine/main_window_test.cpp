// The main window in process, read back as its user meets it: the layout of
// tool bar, tabs and status bar, the buttons and their tooltips, the status
// panels, the tab captions, the menus' texts and states after they open,
// shortcuts pressed in the editor, the save question answered through
// the platform's message-box seam.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win/application_window.h"
#include "app/win/main_form.h"
#include "app/win/single_instance.h"
#include "app/win/win32_save_file_system.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/text/lead_bytes.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

// Screen coordinates let the edges of windows with different parents be compared directly; a
// position inside a client area must go through ClientToScreen before it is compared with these.
RECT ScreenRect(HWND Window) {
  RECT r{};
  GetWindowRect(Window, &r);
  return r;
}

// The tab control writes into the buffer named by pszText, at most cchTextMax bytes. The buffer
// starts zeroed, so an index without a tab gives an empty string.
std::string TabText(HWND Tabs, int Index) {
  char text[512] = {};
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof(text);
  SendMessageA(Tabs, TCM_GETITEMA, Index, reinterpret_cast<LPARAM>(&item));
  return text;
}

// SB_GETTEXTA is given no buffer length, so the buffer has to be larger than the longest text a
// panel can hold in these tests.
std::string PanelText(HWND Status, int Index) {
  char text[512] = {};
  SendMessageA(Status, SB_GETTEXTA, Index, reinterpret_cast<LPARAM>(text));
  std::string s = text;
  // Leading tabs tell a status bar to centre or right-align the text that follows, so "\t1 : 1"
  // becomes "1 : 1". For an empty or all-tab text the search returns npos and everything is
  // erased, which gives an empty string.
  s.erase(0, s.find_first_not_of('\t'));  // the alignment marks
  return s;
}

// One menu entry at its position. Text is the raw menu string: it keeps the & of the mnemonic and,
// after a tab, the shortcut. Callers look at Separator first and write "-" for a line.
struct TShownItem {
  std::string Text;
  bool Enabled;
  bool Checked;
  bool Separator;
};

// A submenu's entries as the system shows them.
std::vector<TShownItem> Entries(HMENU Menu) {
  std::vector<TShownItem> items;
  // GetMenuItemCount returns -1 for an invalid handle, so the loop does not run and the list stays
  // empty.
  for (int i = 0; i < GetMenuItemCount(Menu); ++i) {
    char text[256] = {};
    MENUITEMINFOA info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STATE | MIIM_STRING | MIIM_FTYPE;
    info.dwTypeData = text;
    // The call reads cch as the buffer size and writes the text length back into it, so the
    // structure is built afresh for each entry.
    info.cch = sizeof(text);
    // TRUE makes the second argument a position; with FALSE it would be taken as a command
    // identifier.
    GetMenuItemInfoA(Menu, i, TRUE, &info);
    items.push_back({text, !(info.fState & MFS_DISABLED), (info.fState & MFS_CHECKED) != 0,
                     (info.fType & MFT_SEPARATOR) != 0});
  }
  return items;
}

// Runs the real main window inside the test process. A test writes its files into Folder, calls
// Start, acts through messages, item clicks or direct calls, and reads the result back from the
// controls. The message-box hook stores each question in Asked and returns Answer, so a save
// question never waits for a user.
class MainWindow : public ::testing::Test {
 protected:
  // The body runs once all members exist, Main included, but before FormCreate, so the file system
  // and the message-box hook are in place before a document is opened.
  MainWindow() : Scope(Win32) {
    SetSaveFileSystem(&Files);
    Win32.OnMessageBox = [this](const std::string& Text, const std::string&, uint32_t) {
      Asked.push_back(Text);
      // Answer is read when the question comes, so a test can change it between two steps without
      // setting a new hook.
      return Answer;
    };
  }

  // The parameter hides the member Files, which is the save file system; here the name means the
  // paths to open. The window is created in this step, not in the constructor, so that a test can
  // write its files first.
  void Start(const std::vector<std::string>& Files = {}) {
    Main.FormCreate(Files);
    SetForegroundWindow(HwndOf(Main));
    // Draining the queue handles the messages left from creation, so that later reads find a
    // settled window.
    Win32.ProcessMessages();
  }
  // Opens a submenu as the system does before showing it.
  std::vector<TShownItem> Open(const std::string& Name) {
    HMENU menu = Main.MainMenu().SubmenuOf(Main.Item(Name));
    // The entries are read only after this message has been handled, because the menu's states are
    // brought up to date on opening. The returned list is a snapshot: after a command the submenu
    // has to be opened again to see the change.
    SendMessageA(HwndOf(Main), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    Win32.ProcessMessages();
    return Entries(menu);
  }
  // Presses the last key with the others held, as typed into the active
  // editor: the key state is set for the thread (what GetKeyState reads
  // while the loop handles the key) and the key is queued to the editor.
  // (SendInput reaches only the window holding the X focus, which a test's
  // fresh window does not get reliably; from outside it is typed for real.)
  void Type(std::vector<WORD> Keys) {
    // Keys needs at least one entry, since the last one is posted and those before it are only
    // marked as held. For {VK_CONTROL, 'S'} the loop sets state[VK_CONTROL] to 0x80, the high bit
    // that means down, and 'S' is queued to the editor.
    BYTE state[256] = {};
    for (std::size_t i = 0; i + 1 < Keys.size(); ++i) state[Keys[i]] = 0x80;
    SetKeyboardState(state);
    HWND editor = HwndOf(Main.ActiveEditor());
    PostMessageA(editor, WM_KEYDOWN, Keys.back(), 1);
    // The low part is a repeat count of 1; the two top bits say that the key was down before and
    // is now being released.
    PostMessageA(editor, WM_KEYUP, Keys.back(), 0xC0000001);
    // As the loop does: a cancelled command (EAbort) ends silently.
    try {
      Win32.ProcessMessages();
    } catch (...) {
      // Handling the exception here, and not letting it leave the method, also lets the code below
      // release the held keys.
      Win32.HandleException(std::current_exception());
    }
    // Without this the thread would still see Ctrl or Shift as held during a mouse click or
    // command later in the same test.
    BYTE none[256] = {};
    SetKeyboardState(none);
  }

  // A destructor's body runs before the members are destroyed, so the registered pointer is
  // withdrawn while Files still exists.
  ~MainWindow() override { SetSaveFileSystem(nullptr); }

  // The order of these members matters. Win32 must exist before Scope, which is built from it, and
  // both must outlive Main; destruction goes in the reverse order.
  TWin32Platform Win32;
  TPlatformScope Scope;
  TWin32SaveFileSystem Files;
  TScratchFolder Folder;
  std::vector<std::string> Asked;
  // Cancel is the default, so a question that a test did not prepare for keeps the document open.
  int Answer = IDCANCEL;
  // Declared last, so the window goes first on destruction, while the platform, the save file
  // system and the scratch folder are still there.
  TU1TarnMain Main;
};

// The three parts must fill the client area without gaps or overlap: the tool bar takes 26 of the
// 313 pixels and the status bar 20, which leaves 267 for the tabs. The edges are compared with
// each other, so a gap of one pixel fails.
TEST_F(MainWindow, ToolBarTabsAndStatusBarStackFromTopToBottom) {
  Start();
  HWND main = HwndOf(Main);
  RECT client{};
  GetClientRect(main, &client);
  EXPECT_EQ(client.right, 470);
  EXPECT_EQ(client.bottom, 313);
  // The client area starts below the caption and inside the frame, so its corner is converted
  // before it is compared with the screen rectangles.
  POINT origin{0, 0};
  ClientToScreen(main, &origin);
  const RECT bar = ScreenRect(HwndOf(Main.tbBtns()));
  const RECT tabs = ScreenRect(HwndOf(Main.PageControl()));
  const RECT status = ScreenRect(HwndOf(Main.StatusBar()));
  const RECT close = ScreenRect(HwndOf(Main.SpeedButton1()));
  EXPECT_EQ(bar.top, origin.y);
  EXPECT_EQ(bar.bottom - bar.top, 26);
  EXPECT_EQ(tabs.top, bar.bottom);
  EXPECT_EQ(tabs.bottom, status.top);
  EXPECT_EQ(status.bottom - status.top, 20);
  EXPECT_EQ(status.bottom, origin.y + 313);
  EXPECT_EQ(close.right - close.left, 16);
  EXPECT_GT(close.left, bar.right - 30) << "the close button sits at the right end";
  char caption[16] = {};
  GetWindowTextA(HwndOf(Main.SpeedButton1()), caption, sizeof(caption));
  EXPECT_STREQ(caption, "×");

  // Without the tool bar and the status bar the tabs take their room.
  Main.view_toolbarClick();
  Main.view_statusbarClick();
  EXPECT_FALSE(IsWindowVisible(HwndOf(Main.tbBtns())));
  EXPECT_FALSE(IsWindowVisible(HwndOf(Main.StatusBar())));
  // No messages are processed between the two clicks and this read, so hiding a bar has to lay the
  // window out at once.
  const RECT alone = ScreenRect(HwndOf(Main.PageControl()));
  EXPECT_EQ(alone.top, origin.y);
  EXPECT_EQ(alone.bottom, origin.y + 313);
}

TEST_F(MainWindow, ButtonsComeInOrderWithTheMenuItemsHintsAsTooltips) {
  Start();
  HWND bar = HwndOf(Main.tbBtns());
  // TB_BUTTONCOUNT counts separators too: the 11 entries are nine buttons and the lines at
  // positions 3 and 5.
  ASSERT_EQ(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0), 11);
  const int separators[] = {3, 5};
  for (int i = 0; i < 11; ++i) {
    TBBUTTON b{};
    SendMessageA(bar, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&b));
    const bool separator = i == separators[0] || i == separators[1];
    EXPECT_EQ((b.fsStyle & BTNS_SEP) != 0, separator) << i;
  }
  HWND tips = reinterpret_cast<HWND>(SendMessageA(bar, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tips, nullptr);
  // A tooltip belongs to the pair of tool bar window and command identifier. Identifiers follow
  // the position and separators use one up, so the button between the two lines is kFirstCommand +
  // 4. If no tool matches, the zeroed buffer gives an empty string.
  auto tip = [&](int Index) {
    char text[256] = {};
    TOOLINFOA info{};
    info.cbSize = sizeof(info);
    info.hwnd = bar;
    info.uId = TToolBar::kFirstCommand + Index;
    info.lpszText = text;
    SendMessageA(tips, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&info));
    return std::string(text);
  };
  EXPECT_EQ(tip(0), "新規作成");
  EXPECT_EQ(tip(2), "上書き保存");
  EXPECT_EQ(tip(4), "検索・置換");
  EXPECT_EQ(tip(10), "やり直し");
  // Nothing to undo, nothing selected: those buttons start disabled.
  for (int i : {6, 7, 9, 10})
    EXPECT_EQ(SendMessageA(bar, TB_ISBUTTONENABLED, TToolBar::kFirstCommand + i, 0), 0) << i;
  EXPECT_NE(SendMessageA(bar, TB_ISBUTTONENABLED, TToolBar::kFirstCommand + 8, 0), 0)
      << "paste stays enabled";
}

TEST_F(MainWindow, StatusPanelsAndTitleDescribeTheActiveDocument) {
  const std::string euc = Folder.Write("euc.txt", "\xa4\xa2\n\xa4\xa4\n");  // あ い in EUC, LF
  Start({euc});
  HWND status = HwndOf(Main.StatusBar());
  int parts[8] = {};
  // SB_GETPARTS returns the number of panels and fills in their right edges, not their widths:
  // edges at 80, 160 and 280 mean panels of 80, 80 and 120 pixels. The edge of the last panel is
  // not checked.
  ASSERT_EQ(SendMessageA(status, SB_GETPARTS, 8, reinterpret_cast<LPARAM>(parts)), 4);
  EXPECT_EQ(parts[0], 80);
  EXPECT_EQ(parts[1], 160);
  EXPECT_EQ(parts[2], 280);
  EXPECT_EQ(PanelText(status, 0), "1 : 1");
  EXPECT_EQ(PanelText(status, 1), "挿入");
  EXPECT_EQ(PanelText(status, 2), "EUC [LF]");
  char title[512] = {};
  GetWindowTextA(HwndOf(Main), title, sizeof(title));
  EXPECT_EQ(std::string(title), euc + " - Tarn");

  // Insert (a hidden item's shortcut) switches to overwriting.
  Type({VK_INSERT});
  EXPECT_EQ(PanelText(status, 1), "上書");
  EXPECT_TRUE(Main.ActiveEditor().OverwriteMode());

  // A menu hint reaches the last panel; a tab's own name does not.
  Win32.SetHint("上書き保存|ファイルを保存します。");
  EXPECT_EQ(PanelText(status, 3), "ファイルを保存します。");
  Win32.SetHint(euc);
  EXPECT_EQ(PanelText(status, 3), "");
}

TEST_F(MainWindow, TabsShowFileNamesAndTheChangeMark) {
  const std::string a = Folder.Write("a.txt", "a\r\n");
  // In Shift_JIS the second byte of 表 is 0x5C, the same as a backslash, so this name shows whether
  // the path is cut at a real separator. Cut byte by byte, the caption would begin after the first
  // half of the character.
  const std::string b = Folder.Write("表.html", "<p>b</p>\r\n");
  Start({a, b});
  HWND tabs = HwndOf(Main.PageControl());
  ASSERT_EQ(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(TabText(tabs, 0), "a.txt");
  EXPECT_EQ(TabText(tabs, 1), "表.html");
  // The file opened last becomes the active one, so tab 1 is selected at the start.
  EXPECT_EQ(SendMessageA(tabs, TCM_GETCURSEL, 0, 0), 1);
  Main.Documents().Active().Editor().SetModified(true);
  // The flag was set from code and not by typing, so the change notification is called by hand
  // before the caption is read.
  Main.NewEditorChange();
  EXPECT_EQ(TabText(tabs, 1), "表.html *");

  // Choosing a tab with the mouse shows its document.
  RECT r{};
  SendMessageA(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  // The tab's rectangle is in the control's client coordinates, as mouse messages expect, so its
  // centre can be sent without conversion.
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(tabs, WM_LBUTTONUP, 0, at);
  Win32.ProcessMessages();
  EXPECT_EQ(Main.Documents().ActiveIndex(), 0);
  EXPECT_TRUE(IsWindowVisible(HwndOf(Main.Documents().Tab(0).Editor())));
  EXPECT_FALSE(IsWindowVisible(HwndOf(Main.Documents().Tab(1).Editor())));
  char title[512] = {};
  GetWindowTextA(HwndOf(Main), title, sizeof(title));
  EXPECT_EQ(std::string(title), a + " - Tarn");
}

TEST_F(MainWindow, TheFileMenuShowsItsItemsAndEnablesTheAllCommandsForSeveralTabs) {
  Start();
  // The positions used below count separators but not hidden items: 7 is Save All, 10 Close All
  // and 13 Reload All. An entry added or hidden above them moves these numbers.
  std::vector<TShownItem> file = Open("mfile");
  std::vector<std::string> texts;
  for (const TShownItem& i : file) texts.push_back(i.Separator ? "-" : i.Text);
  EXPECT_EQ(texts,
            (std::vector<std::string>{
                "新規作成(&N)\tCtrl+N", "開く(&O)...\tCtrl+O", "開きなおす(&R)", "お気に入り(&F)",
                "-", "上書き保存(&S)\tCtrl+S", "名前をつけて保存(&A)...", "すべて保存(&V)", "-",
                "閉じる(&C)\tCtrl+W", "すべて閉じる(&L)", "-", "読み直し(&D)\tCtrl+R",
                "すべて読み直し(&E)", "-", "文字/改行コード(&J)", "-", "終了(&X)"}))
      << "the preview item is hidden";
  EXPECT_FALSE(file[7].Enabled) << "Save All with one tab";
  EXPECT_FALSE(file[10].Enabled);
  EXPECT_FALSE(file[13].Enabled);
  Main.file_newClick();
  // The menu is opened again because the states of the first list date from when there was one
  // tab.
  file = Open("mfile");
  EXPECT_TRUE(file[7].Enabled);
  EXPECT_TRUE(file[10].Enabled);
  EXPECT_TRUE(file[13].Enabled);

  const std::vector<TShownItem> edit = Open("medit");
  EXPECT_EQ(edit[0].Text, "元に戻す(&U)\tCtrl+Z");
  EXPECT_FALSE(edit[0].Enabled) << "nothing to undo";
  EXPECT_EQ(edit.size(), 14u) << "the dummy and three shortcut-only items are left out";
}

TEST_F(MainWindow, TheCodeSubmenuMarksTheFormatAndChoosingChangesIt) {
  const std::string jis = Folder.Write("jis.txt", "\x1b$B$\"\x1b(B\r\n");  // あ in JIS, CR+LF
  Start({jis});
  std::vector<TShownItem> code = Open("file_code");
  ASSERT_EQ(code.size(), 7u);
  // Two entries are marked at the same time, 1 for JIS and 4 for CR+LF: the character code and the
  // line break are separate choices in one submenu.
  const bool expected[] = {false, true, false, false, true, false, false};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(code[i].Checked, expected[i]) << i;
  Main.Item("file_euc").Click();
  Main.Item("file_lf").Click();
  // Both choices are kept in one number. EUC and LF together give 8, so each click has to change
  // its own half and keep the other.
  EXPECT_EQ(Main.Documents().Active().FormatCode.Value(), 8);
  EXPECT_FALSE(Main.ActiveEditor().Modified()) << "the new format applies at the next save";
  EXPECT_EQ(PanelText(HwndOf(Main.StatusBar()), 2), "EUC [LF]");
  code = Open("file_code");
  EXPECT_TRUE(code[2].Checked);
  EXPECT_TRUE(code[6].Checked);
  EXPECT_FALSE(code[1].Checked);
}

TEST_F(MainWindow, CtrlSTypedSavesAndCtrlWAsksBeforeClosingAChangedDocument) {
  const std::string file = Folder.Write("a.txt", "alpha\n");
  Start({file});
  // The text is set with CR+LF although the file uses LF alone. Saving has to convert it, so the
  // file holds the five bytes "beta\n".
  Main.ActiveEditor().Lines().SetText("beta\r\n");
  Main.ActiveEditor().SetModified(true);
  Main.NewEditorChange();
  Type({VK_CONTROL, 'S'});
  EXPECT_EQ(TScratchFolder::Read(file), "beta\n") << "saved in its own line-break style";
  EXPECT_FALSE(Main.ActiveEditor().Modified());
  EXPECT_EQ(TabText(HwndOf(Main.PageControl()), 0), "a.txt");

  // The save cleared the flag, and without it Ctrl+W would close the document with no question.
  Main.ActiveEditor().SetModified(true);
  Answer = IDCANCEL;
  Type({VK_CONTROL, 'W'});
  // Asked holds exactly one text, which also proves that Ctrl+S saved without a question.
  EXPECT_EQ(Asked, std::vector<std::string>{file + "\nへの変更を保存しますか？"});
  EXPECT_EQ(Main.Documents().Count(), 1);
  EXPECT_EQ(Main.Documents().Active().Name(), file) << "Cancel keeps the document";
  Answer = IDNO;
  Type({VK_CONTROL, 'W'});
  // Closing the last document leaves an untitled one in its place, so the window still has an
  // active editor.
  EXPECT_EQ(Main.Documents().Active().Name(), "無題 1");
}

TEST_F(MainWindow, StayOnTopIsSwitchedOffAroundTheSaveQuestion) {
  Start();
  Main.view_stayontopClick();
  HWND main = HwndOf(Main);
  // (Wine 8 here refuses SetWindowPos with HWND_TOPMOST, error 1400, so
  // WS_EX_TOPMOST cannot be read back: the switch and its mark are.)
  (void)main;
  EXPECT_TRUE(Main.StayOnTop());
  EXPECT_TRUE(Main.Item("view_stayontop").Checked());
  // Starts as true so that the test fails if the question is never asked; only the hook can set it
  // to false.
  bool onWhileAsked = true;
  Win32.OnMessageBox = [&](const std::string&, const std::string&, uint32_t) {
    // The switch and the menu mark must both be off while the question is open; either one still
    // on makes this true.
    onWhileAsked = Main.StayOnTop() || Main.Item("view_stayontop").Checked();
    return IDNO;
  };
  Main.ActiveEditor().SetModified(true);
  Main.file_closeClick();
  EXPECT_FALSE(onWhileAsked);
  EXPECT_TRUE(Main.StayOnTop()) << "on again afterwards";
  EXPECT_TRUE(Main.Item("view_stayontop").Checked());
}

TEST_F(MainWindow, WrapModesApplyToTheActiveEditorAndTheWindowEdgeFollowsResizing) {
  Start();
  TEditor& editor = Main.ActiveEditor();
  Main.Item("view_wrap2").Click();
  EXPECT_TRUE(editor.WordWrap());
  EXPECT_EQ(editor.ScrollBars(), ssVertical);
  // A lower bound on the width, so that the equality below cannot hold merely because both values
  // are zero.
  EXPECT_GT(editor.VisibleCols(), 20);
  EXPECT_EQ(editor.WrapOption().WrapByte(), editor.VisibleCols());
  EXPECT_TRUE(Main.Item("view_wrap2").Checked());
  EXPECT_FALSE(Main.Item("view_wrap0").Checked());
  const int narrow = editor.VisibleCols();
  // SWP_NOMOVE and SWP_NOZORDER make the call ignore the position and the null window, so only the
  // outer size changes, to 800 by 400.
  SetWindowPos(HwndOf(Main), nullptr, 0, 0, 800, 400, SWP_NOZORDER | SWP_NOMOVE);
  Win32.ProcessMessages();
  EXPECT_GT(editor.VisibleCols(), narrow);
  EXPECT_EQ(editor.WrapOption().WrapByte(), editor.VisibleCols()) << "re-wrapped to the new width";

  Main.Item("view_wrap1").Click();
  // In this mode the wrap width comes from the editor settings and not from the window. It may be
  // wider than the window, so the horizontal scroll bar is back.
  EXPECT_EQ(editor.WrapOption().WrapByte(), Main.EditorProp().WrapOption().WrapByte());
  EXPECT_EQ(editor.ScrollBars(), ssBoth);
  Main.Item("view_wrap0").Click();
  EXPECT_FALSE(editor.WordWrap());
  EXPECT_TRUE(Main.Item("view_wrap0").Checked());
}

TEST_F(MainWindow, TheCaretPanelCountsColumnsOrBytes) {
  Start();
  TEditor& editor = Main.ActiveEditor();
  editor.Lines().SetText("a\r\n\tx\r\n");
  // The arguments count from 0 and the panel from 1. Row 1, column 8 is therefore shown as "2 :
  // 9"; by bytes the tab is the first and the x the second, which gives "2 : 2".
  editor.SetRowCol(1, 8);  // on the x, after a tab to column 8
  Main.NewEditorCaretMoved();
  HWND status = HwndOf(Main.StatusBar());
  EXPECT_EQ(PanelText(status, 0), "2 : 9") << "display row and column";
  Main.LineNumberMode = true;
  Main.NewEditorCaretMoved();
  EXPECT_EQ(PanelText(status, 0), "2 : 2") << "logical line and byte (the tab counts one)";
}

TEST_F(MainWindow, TheNewButtonAddsATabAndTheCloseButtonClosesTheActiveOne) {
  Start();
  HWND bar = HwndOf(Main.tbBtns());
  RECT r{};
  // TB_GETITEMRECT takes a position, unlike TB_ISBUTTONENABLED, which takes a command identifier.
  SendMessageA(bar, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(bar, WM_LBUTTONUP, 0, at);
  Win32.ProcessMessages();
  ASSERT_EQ(Main.Documents().Count(), 2);
  EXPECT_EQ(Main.Documents().Active().Name(), "無題 2");
  // BM_CLICK makes the button act as if it had been pressed and released. The new document is
  // unchanged, so it closes without a question and the first one becomes active again.
  SendMessageA(HwndOf(Main.SpeedButton1()), BM_CLICK, 0, 0);
  Win32.ProcessMessages();
  ASSERT_EQ(Main.Documents().Count(), 1);
  EXPECT_EQ(Main.Documents().Active().Name(), "無題 1");
  EXPECT_EQ(SendMessageA(HwndOf(Main.PageControl()), TCM_GETITEMCOUNT, 0, 0), 1);
}

TEST_F(MainWindow, TheViewAndHelpMenusAndTheContextMenuHaveTheirItems) {
  Start();
  std::vector<std::string> view;
  for (const TShownItem& i : Open("mview")) view.push_back(i.Separator ? "-" : i.Text);
  EXPECT_EQ(view, (std::vector<std::string>{
                      "次のファイル(&N)\tCtrl+Tab", "前のファイル(&P)\tShift+Ctrl+Tab", "-",
                      "折り返さない(&R)\tCtrl+1", "指定文字数で折り返す(&C)\tCtrl+2",
                      "ウィンドウの右端で折り返す(&W)\tCtrl+3", "-", "ツールバー(&T)",
                      "ステータスバー(&S)", "-", "常に手前に表示(&Y)", "オプション(&O)..."}));
  // The loop above kept only the texts, so the submenu is opened again for its marks. Positions 3,
  // 7 and 10 count the separators.
  const std::vector<TShownItem> shown = Open("mview");
  EXPECT_TRUE(shown[3].Checked) << "no wrap";
  EXPECT_TRUE(shown[7].Checked) << "the tool bar is shown";
  EXPECT_FALSE(shown[10].Checked);
  std::vector<std::string> help;
  for (const TShownItem& i : Open("mhelp")) help.push_back(i.Separator ? "-" : i.Text);
  EXPECT_EQ(help, (std::vector<std::string>{"ホームページ(&H)", "-", "バージョン情報(&A)"}));

  std::vector<std::string> popup;
  // The context menu is read from its item objects and not from a system menu, so the captions
  // carry no shortcut text after a tab.
  const TMenuItem& root = Main.pm_editor().Items();
  for (int i = 0; i < root.Count(); ++i) popup.push_back(root.Items(i)->Caption());
  EXPECT_EQ(popup, (std::vector<std::string>{"元に戻す(&U)", "やり直し(&R)", "-", "切り取り(&T)",
                                             "コピー(&C)", "貼り付け(&P)", "削除(&L)",
                                             "すべて選択(&A)", "-", "日付と時刻(&D)"}));
  EXPECT_EQ(Main.Item("pm_undo").Hint(), "直前の操作を元に戻します。") << "the long part only";
  EXPECT_EQ(Main.Item("pm_delete").Hint(), "選択範囲を削除します。");
  EXPECT_EQ(Main.Item("file_crlf").Tag(), 1);
  EXPECT_EQ(Main.Item("file_euc").Tag(), 0);
  EXPECT_EQ(Main.Item("view_wrap2").Tag(), 2);
}

// This test works without the fixture, so its locals follow the same rule of order: the platform
// and the application window come before the main window and outlive it. The application window is
// handed over before FormCreate, since it has to own the window created there.
TEST(ApplicationWindow, OwnsTheMainWindowAndItsTaskbarTitleNamesTheFileOnly) {
  TWin32Platform win32;
  TPlatformScope scope(win32);
  TScratchFolder folder;
  const std::string file = folder.Write("a.txt", "a\r\n");
  TApplicationWindow application;
  TU1TarnMain main;
  main.SetApplicationWindow(&application);
  main.FormCreate({file});
  EXPECT_EQ(GetWindow(HwndOf(main), GW_OWNER), application.Handle());
  EXPECT_EQ(application.Title(), "a.txt - Tarn");
  char caption[512] = {};
  GetWindowTextA(HwndOf(main), caption, sizeof(caption));
  EXPECT_EQ(std::string(caption), file + " - Tarn") << "the caption names the full path";

  // Minimised, the main window comes back through the application window.
  ShowWindow(HwndOf(main), SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(HwndOf(main)));
  main.ActivateMainWindow();
  EXPECT_FALSE(IsIconic(HwndOf(main)));
}

// Compares the installed table with the system's answer for all 256 byte values, so both ends of
// each lead-byte range are covered. In code page 932, for example, 0x82 is a lead byte and 0x41 is
// not.
TEST(SystemLeadBytes, AreThoseOfTheCodePage) {
  InstallSystemLeadBytes();
  CPINFO info{};
  ASSERT_TRUE(GetCPInfo(CP_ACP, &info));
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(IsLeadByte(static_cast<unsigned char>(c)), IsDBCSLeadByte(static_cast<BYTE>(c)) != 0)
        << c;
}

}  // namespace
}  // namespace tarn::testing
