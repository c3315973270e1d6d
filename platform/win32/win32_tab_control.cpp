/*
 * The captions and the selected index live in this object and are mirrored to the system control
 * by messages. CreateWnd replays them all into a new window, so what was set earlier shows up
 * there. A selection by the user travels the other way: WndProc reads the index back from the
 * window, then calls OnChange.
 */
#include "platform/win32/win32_tab_control.h"

#include <commctrl.h>

#include "platform/portable/exceptions.h"
#include "platform/win32/win32_window.h"
#include "platform/window/control_messages.h"

namespace tarn {
namespace {

TCITEMA Item(const std::string& Caption) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  // The item points into Caption without copying it, so the string must outlive the Send that uses
  // the item.
  item.pszText = const_cast<char*>(Caption.c_str());
  return item;
}

}  // namespace

TTabControl::TTabControl() : TWin32CommonControl("TTabControl", WC_TABCONTROLA) {}

void TTabControl::CreateParams(TCreateParams& Params) {
  TWin32CommonControl::CreateParams(Params);
  Params.Style |= TCS_FOCUSNEVER | WS_CLIPCHILDREN;
}

void TTabControl::CreateWnd() {
  TWin32CommonControl::CreateWnd();
  // The tab control draws with the system's GUI font unless told otherwise.
  Send(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  for (int i = 0; i < TabCount(); ++i) {
    TCITEMA item = Item(FTabs[i]);
    Send(TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
  if (FTabIndex >= 0) Send(TCM_SETCURSEL, FTabIndex, 0);
}

void TTabControl::SetTabCaption(int Index, const std::string& Caption) {
  FTabs.at(Index) = Caption;
  TCITEMA item = Item(Caption);
  Send(TCM_SETITEMA, Index, reinterpret_cast<LPARAM>(&item));
}

void TTabControl::InsertTab(int Index, const std::string& Caption) {
  if (Index < 0 || Index > TabCount())
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  FTabs.insert(FTabs.begin() + Index, Caption);
  TCITEMA item = Item(Caption);
  Send(TCM_INSERTITEMA, Index, reinterpret_cast<LPARAM>(&item));
  // The same tab stays selected when one is put at or before it: with index 2 selected, inserting
  // at 1 makes it 3. With nothing selected, the index goes from -1 to 0.
  if (FTabIndex >= Index) ++FTabIndex;
  if (FTabIndex < 0) FTabIndex = 0;
  Send(TCM_SETCURSEL, FTabIndex, 0);
}

void TTabControl::DeleteTab(int Index) {
  FTabs.erase(FTabs.begin() + Index);
  Send(TCM_DELETEITEM, Index, 0);
  // Deleting the selected last of three tabs moves the index from 2 to 1; deleting the only tab
  // gives -1, and no selection is sent.
  if (FTabIndex >= TabCount()) FTabIndex = TabCount() - 1;
  if (FTabIndex >= 0) Send(TCM_SETCURSEL, FTabIndex, 0);
}

void TTabControl::SetTabIndex(int Index) {
  if (Index < -1 || Index >= TabCount())
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  FTabIndex = Index;
  Send(TCM_SETCURSEL, Index, 0);
}

TRect TTabControl::DisplayRect() const {
  HWND window = HwndOf(*this);
  if (!window) return ClientRect();
  RECT r{};
  GetClientRect(window, &r);
  SendMessageA(window, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return Rect(r.left, r.top, r.right, r.bottom);
}

void TTabControl::WndProc(TMessage& Message) {
  if (Message.Msg == CN_NOTIFY) {
    const auto* header = reinterpret_cast<const NMHDR*>(Message.LParam);
    if (header->code == static_cast<UINT>(TCN_SELCHANGE)) {
      // The control has already switched tabs when it sends this, so the index is stored first and
      // OnChange sees the new one.
      FTabIndex = static_cast<int>(Send(TCM_GETCURSEL));
      if (OnChange) OnChange(this);
    }
    Message.Result = 0;
    return;
  }
  TWin32CommonControl::WndProc(Message);
}

}  // namespace tarn
