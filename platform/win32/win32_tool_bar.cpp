/*
 * Buttons are kept in a vector, and a button's place in it gives its command number, which ties
 * together the record, the system button and its tooltip. Buttons can be added at any time:
 * CreateWnd puts the stored ones into a new window, and later ones go in at once. Clicks, hover
 * changes and tooltip requests come back to WndProc with that number, which is turned into an
 * index and checked against the range. The numbers stay right because buttons are only appended.
 */
#include "platform/win32/win32_tool_bar.h"

#include <commctrl.h>

#include "platform/portable/exceptions.h"
#include "platform/win32/win32_window.h"
#include "platform/window/control_messages.h"
#include "platform/window/platform.h"

namespace tarn {

TToolBar::TToolBar() : TWin32CommonControl("TToolBar", TOOLBARCLASSNAMEA) {}

void TToolBar::CreateParams(TCreateParams& Params) {
  TWin32CommonControl::CreateParams(Params);
  Params.Style |=
      TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_TOP;
}

void TToolBar::CreateWnd() {
  TWin32CommonControl::CreateWnd();
  // The control learns the size of TBBUTTON from this message, so it must come before any button
  // is added.
  Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  TBADDBITMAP standard{HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
  Send(TB_ADDBITMAP, 0, reinterpret_cast<LPARAM>(&standard));
  Send(TB_SETBUTTONSIZE, 0, MAKELPARAM(ButtonWidth, ButtonHeight));
  for (int i = 0; i < ButtonCount(); ++i) AddToWindow(i);
}

TToolButton& TToolBar::Button(const std::string& Name) {
  for (TToolButton& b : FButtons)
    if (b.Name == Name) return b;
  throw EListError("No tool button " + Name);
}

void TToolBar::AddButton(TToolButton Button) {
  // Growing the vector may move its elements, so references returned by Button must not be kept
  // across this call.
  FButtons.push_back(std::move(Button));
  AddToWindow(ButtonCount() - 1);
}

void TToolBar::AddToWindow(int Index) {
  if (!HandleAllocated()) return;
  const TToolButton& b = FButtons[Index];
  TBBUTTON button{};
  // For a separator the system reads iBitmap as a width, not an image, so the negative ImageIndex
  // must not reach it.
  button.iBitmap = b.Separator() ? 0 : b.ImageIndex;
  button.idCommand = kFirstCommand + Index;
  button.fsState = b.Enabled ? TBSTATE_ENABLED : 0;
  button.fsStyle = b.Separator() ? BTNS_SEP : BTNS_BUTTON;
  Send(TB_ADDBUTTONSA, 1, reinterpret_cast<LPARAM>(&button));
  UpdateTip(Index);
}

void TToolBar::UpdateTip(int Index) {
  HWND tips = reinterpret_cast<HWND>(Send(TB_GETTOOLTIPS));
  if (!tips || FButtons[Index].Separator()) return;
  std::string text = GetShortHint(FButtons[Index].Hint);
  TOOLINFOA info{};
  info.cbSize = sizeof(info);
  // The tooltip finds its tool by window and id together, so both must match what the tool bar
  // registered when the button was added.
  info.hwnd = HwndOf(*this);
  info.uId = static_cast<UINT_PTR>(kFirstCommand + Index);
  info.lpszText = text.data();
  SendMessageA(tips, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&info));
}

void TToolBar::SetEnabled(const std::string& Name, bool Enabled) {
  TToolButton& b = Button(Name);
  b.Enabled = Enabled;
  // The distance from the start of the vector is the index: the third button gives 2, hence
  // command 0x7E02.
  Send(TB_ENABLEBUTTON, kFirstCommand + static_cast<int>(&b - FButtons.data()), Enabled);
}

void TToolBar::SetHint(const std::string& Name, const std::string& Hint) {
  TToolButton& b = Button(Name);
  b.Hint = Hint;
  if (HandleAllocated()) UpdateTip(static_cast<int>(&b - FButtons.data()));
}

void TToolBar::WndProc(TMessage& Message) {
  if (Message.Msg == CN_COMMAND) {
    // Command 0x7E01 gives index 1; a number below kFirstCommand gives a negative index and is
    // ignored.
    const int index = LOWORD(Message.WParam) - kFirstCommand;
    Message.Result = 0;
    if (index >= 0 && index < ButtonCount() && FButtons[index].Enabled && FButtons[index].OnClick)
      FButtons[index].OnClick(this);
    return;
  }
  if (Message.Msg == CN_NOTIFY) {
    // The tooltip asks for a text the window did not keep.
    auto* header = reinterpret_cast<NMHDR*>(Message.LParam);
    if (header->code == static_cast<UINT>(TBN_HOTITEMCHANGE)) {
      // The button under the mouse shows its hint, as a menu item does.
      const auto* hot = reinterpret_cast<const NMTBHOTITEM*>(Message.LParam);
      // When the mouse leaves the buttons the index is -1, which clears the hint shown.
      const int index = hot->dwFlags & HICF_LEAVING ? -1 : hot->idNew - kFirstCommand;
      Platform().SetHint(index >= 0 && index < ButtonCount() ? FButtons[index].Hint : "");
    } else if (header->code == TTN_GETDISPINFOA) {
      auto* info = reinterpret_cast<NMTTDISPINFOA*>(Message.LParam);
      const int index = static_cast<int>(header->idFrom) - kFirstCommand;
      if (index >= 0 && index < ButtonCount()) {
        // The tooltip reads the text after this handler has returned, so it needs storage that
        // outlives the call; the next request overwrites it.
        static std::string text;
        text = GetShortHint(FButtons[index].Hint);
        info->lpszText = text.data();
      }
    }
    Message.Result = 0;
    return;
  }
  TWin32CommonControl::WndProc(Message);
}

}  // namespace tarn
