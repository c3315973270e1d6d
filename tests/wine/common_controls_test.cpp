// The platform's thin common controls and the menu bar on a real form,
// read back through the controls' own messages as any program would.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/win32/win32_main_menu.h"
#include "platform/win32/win32_status_bar.h"
#include "platform/win32/win32_tab_control.h"
#include "platform/win32/win32_tool_bar.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

// The fixture adds nothing of its own; the form and the message pump the tests use come from
// Win32Test.
class CommonControls : public Win32Test {};

// Asks the control itself for a caption, copied into a local buffer. A failed request, such as an
// index past the last tab, gives "?", so a missing tab can't be mistaken for one with an empty
// caption.
std::string TabText(HWND Tabs, int Index) {
  char text[256] = {};
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = text;
  item.cchTextMax = sizeof(text);
  if (!SendMessageA(Tabs, TCM_GETITEMA, Index, reinterpret_cast<LPARAM>(&item))) return "?";
  return text;
}

TEST_F(CommonControls, TabsKeepTheirCaptionsAndTheSelectionAndNeverTakeTheFocus) {
  TTabControl tabs;
  tabs.InsertTab(0, "a.txt");  // before the window: kept and added later
  tabs.SetParent(&Form);
  tabs.SetBounds(0, 0, 300, 200);
  tabs.HandleNeeded();
  HWND window = HwndOf(tabs);
  ASSERT_NE(window, nullptr);
  // Inserted once the window exists, so this caption must reach the live control, while the first
  // one had to wait for the window.
  tabs.InsertTab(1, "無題 1");
  tabs.SetTabIndex(1);
  // Renames the tab that isn't selected; the selection must stay on tab 1.
  tabs.SetTabCaption(0, "a.txt *");
  EXPECT_EQ(SendMessageA(window, TCM_GETITEMCOUNT, 0, 0), 2);
  EXPECT_EQ(TabText(window, 0), "a.txt *");
  EXPECT_EQ(TabText(window, 1), "無題 1");
  EXPECT_EQ(SendMessageA(window, TCM_GETCURSEL, 0, 0), 1);
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_NE(style & TCS_FOCUSNEVER, 0);
  EXPECT_EQ(style & TCS_TOOLTIPS, 0);
  const TRect display = tabs.DisplayRect();
  EXPECT_GT(display.Top, 10) << "below the tabs";
  EXPECT_LT(display.Bottom, 200);

  // A click on a tab selects it and reports the change.
  int changes = 0;
  // Set only now, so the count covers the click and none of the calls above.
  tabs.OnChange = [&](TObject*) { ++changes; };
  RECT r{};
  SendMessageA(window, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  // The middle of tab 0 in client coordinates, which is what the mouse messages carry.
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(window, WM_LBUTTONUP, 0, at);
  Win32.ProcessMessages();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(tabs.TabIndex(), 0);
  // Deletes the selected tab: the other one moves down from index 1 to 0 and must become the
  // selected one.
  tabs.DeleteTab(0);
  EXPECT_EQ(TabText(window, 0), "無題 1");
  EXPECT_EQ(tabs.TabIndex(), 0);
}

TEST_F(CommonControls, ToolButtonsCarryTheirImagesTooltipsAndClicks) {
  TToolBar bar;
  bar.SetParent(&Form);
  bar.SetBounds(0, 0, 300, 26);
  int clicks = 0;
  bar.AddButton({"tb_new", STD_FILENEW, "新規作成|新規にファイルを作成します。", true,
                 [&](TObject*) { ++clicks; }});
  // No image, hint or handler: this entry must come out as a separator. It still takes an index,
  // so tb_cut is button 2.
  bar.AddButton({"tb_line01", -1, "", true, nullptr});
  bar.HandleNeeded();
  bar.AddButton({"tb_cut", STD_CUT, "切り取り|選択範囲を切り取ります。", false, nullptr});
  HWND window = HwndOf(bar);
  ASSERT_EQ(SendMessageA(window, TB_BUTTONCOUNT, 0, 0), 3);
  const LONG style = GetWindowLongA(window, GWL_STYLE);
  EXPECT_NE(style & TBSTYLE_FLAT, 0);
  TBBUTTON b{};
  SendMessageA(window, TB_GETBUTTON, 0, reinterpret_cast<LPARAM>(&b));
  EXPECT_EQ(b.iBitmap, STD_FILENEW);
  EXPECT_NE(b.fsState & TBSTATE_ENABLED, 0);
  SendMessageA(window, TB_GETBUTTON, 1, reinterpret_cast<LPARAM>(&b));
  EXPECT_NE(b.fsStyle & BTNS_SEP, 0);
  SendMessageA(window, TB_GETBUTTON, 2, reinterpret_cast<LPARAM>(&b));
  EXPECT_EQ(b.fsState & TBSTATE_ENABLED, 0) << "tb_cut starts disabled";
  bar.SetEnabled("tb_cut", true);
  // Command ids follow the button's position, separators included: tb_cut at index 2 answers to
  // kFirstCommand + 2.
  EXPECT_NE(SendMessageA(window, TB_ISBUTTONENABLED, TToolBar::kFirstCommand + 2, 0), 0);

  // The tooltip shows the short part of the hint.
  HWND tips = reinterpret_cast<HWND>(SendMessageA(window, TB_GETTOOLTIPS, 0, 0));
  ASSERT_NE(tips, nullptr);
  char text[256] = {};
  TOOLINFOA info{};
  info.cbSize = sizeof(info);
  // A tooltip control finds a tool by its window and id together; for a toolbar button these are
  // the toolbar and the button's command.
  info.hwnd = window;
  info.uId = TToolBar::kFirstCommand;
  info.lpszText = text;
  SendMessageA(tips, TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&info));
  // Only the part of the hint before the bar character is expected here.
  EXPECT_STREQ(text, "新規作成");

  // A click on a button runs its handler.
  RECT r{};
  SendMessageA(window, TB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(window, WM_LBUTTONUP, 0, at);
  Win32.ProcessMessages();
  EXPECT_EQ(clicks, 1);
}

TEST_F(CommonControls, StatusPanelsHaveTheirWidthsAlignmentAndTexts) {
  TStatusBar status;
  status.SetParent(&Form);
  status.SetBounds(0, 200, 400, 20);
  status.AddPanel({80, taCenter, "1 : 1"});
  status.AddPanel({120, taLeftJustify, ""});
  status.AddPanel({50, taLeftJustify, ""});
  status.HandleNeeded();
  status.SetPanelText(1, "Shift JIS [CR+LF]");
  HWND window = HwndOf(status);
  int parts[8] = {};
  // The status bar reports right edges, not widths: panels of 80 and 120 give 80 and 80 + 120 =
  // 200. An edge of -1 means up to the window's right border, so the last panel's 50 isn't used.
  ASSERT_EQ(SendMessageA(window, SB_GETPARTS, 8, reinterpret_cast<LPARAM>(parts)), 3);
  EXPECT_EQ(parts[0], 80);
  EXPECT_EQ(parts[1], 200);
  EXPECT_EQ(parts[2], -1) << "the last panel takes the rest";
  char text[256] = {};
  SendMessageA(window, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
  // A leading tab is how a status bar is told to centre a text, so taCenter shows up as part of
  // the string read back.
  EXPECT_STREQ(text, "\t1 : 1") << "centred";
  SendMessageA(window, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(text));
  EXPECT_STREQ(text, "Shift JIS [CR+LF]");
}

TEST_F(CommonControls, TheMenuBarRunsOpeningHandlersAndShowsTheStatesTheySet) {
  TMainMenu menu;
  auto file = std::make_unique<TMenuItem>();
  file->SetCaption("ファイル(&F)");
  auto save = std::make_unique<TMenuItem>();
  save->SetCaption("上書き保存(&S)");
  save->SetShortCut(TextToShortCut("Ctrl+S"));
  save->SetHint("上書き保存|ファイルを保存します。");
  auto hidden = std::make_unique<TMenuItem>();
  hidden->SetCaption("Dummy");
  hidden->SetShortCut(TextToShortCut("Ctrl+Insert"));
  hidden->SetVisible(false);
  int hiddenClicks = 0;
  hidden->OnClick = [&](TObject*) { ++hiddenClicks; };
  // Add takes over ownership and hands back a plain pointer, which the opening handler and the
  // checks below use after the unique_ptr has been moved from.
  TMenuItem* saveItem = file->Add(std::move(save));
  file->Add(std::move(hidden));
  int openings = 0;
  // Changes the item while its menu is opening, so the new states must reach the Windows menu
  // before it is shown.
  file->OnClick = [&](TObject*) {
    ++openings;
    saveItem->SetEnabled(false);
    saveItem->SetChecked(true);
  };
  TMenuItem* fileItem = menu.Items().Add(std::move(file));
  Form.HandleNeeded();
  menu.Attach(Form);
  HWND form = HwndOf(Form);
  ASSERT_EQ(GetMenu(form), menu.Handle());
  HMENU sub = menu.SubmenuOf(*fileItem);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(GetMenuItemCount(sub), 1) << "the hidden item is not shown";

  TMessage init{WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(sub), 0, 0};
  // The message is handed straight to the menu, so the handler runs without a menu opening on
  // screen.
  EXPECT_TRUE(menu.HandleMessage(init));
  EXPECT_EQ(openings, 1);
  char text[128] = {};
  MENUITEMINFOA info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STATE | MIIM_STRING | MIIM_ID;
  info.dwTypeData = text;
  info.cch = sizeof(text);
  // TRUE looks the item up by position, not by command id.
  ASSERT_TRUE(GetMenuItemInfoA(sub, 0, TRUE, &info));
  // The shortcut follows the caption after a tab, which Windows draws as a separate column.
  EXPECT_STREQ(text, "上書き保存(&S)\tCtrl+S");
  EXPECT_NE(info.fState & MFS_DISABLED, 0u);
  EXPECT_NE(info.fState & MFS_CHECKED, 0u);

  // Highlighting an item makes its hint the application's.
  TMessage select{WM_MENUSELECT, MAKEWPARAM(saveItem->Command(), MF_STRING),
                  reinterpret_cast<LPARAM>(sub), 0};
  // The low word of wParam names the item by its command. The whole hint is expected, both parts,
  // unlike a tool button's tooltip.
  menu.HandleMessage(select);
  EXPECT_EQ(Win32.Hint(), "上書き保存|ファイルを保存します。");

  // A hidden item's shortcut works; a disabled one's does nothing.
  EXPECT_TRUE(menu.IsShortCut(VK_INSERT, ssCtrl));
  EXPECT_EQ(hiddenClicks, 1);
  // Relies on the opening message sent above: until that handler ran, the save item was enabled.
  EXPECT_FALSE(menu.IsShortCut('S', ssCtrl)) << "the opening handler disabled it";
  // The form outlives the local menu, so the bar is taken off before the menu is destroyed.
  SetMenu(form, nullptr);
}

}  // namespace
}  // namespace tarn::testing
