/*
 * Shows text panels in a system status bar. FPanels holds them whether or not a window exists;
 * UpdateParts and UpdateText send them to the window and do nothing before it is made, so
 * CreateWnd sends them once it is there.
 */
#include "platform/win32/win32_status_bar.h"

#include <commctrl.h>

#include <vector>

#include "platform/win32/win32_window.h"

namespace tarn {

TStatusBar::TStatusBar() : TWin32CommonControl("TStatusBar", STATUSCLASSNAMEA) {}

void TStatusBar::CreateParams(TCreateParams& Params) {
  TWin32CommonControl::CreateParams(Params);
  Params.Style |= CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
}

void TStatusBar::CreateWnd() {
  TWin32CommonControl::CreateWnd();
  UpdateParts();
}

void TStatusBar::AddPanel(TStatusPanel Panel) {
  FPanels.push_back(std::move(Panel));
  UpdateParts();
}

void TStatusBar::SetPanelText(int Index, const std::string& Text) {
  // at() throws for a bad index, before UpdateText uses the unchecked operator[].
  FPanels.at(Index).Text = Text;
  UpdateText(Index);
}

void TStatusBar::UpdateParts() {
  if (!HandleAllocated() || FPanels.empty()) return;
  std::vector<int> edges;
  int right = 0;
  // Widths 100, 50 and 80 give right edges 100, 150 and 230, and the last then becomes -1.
  for (const TStatusPanel& p : FPanels) edges.push_back(right += p.Width);
  edges.back() = -1;  // the last panel reaches the right end
  Send(SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  for (int i = 0; i < PanelCount(); ++i) UpdateText(i);
}

void TStatusBar::UpdateText(int Index) {
  if (!HandleAllocated()) return;
  // The control centres the text after one tab and right-aligns it after two.
  const TStatusPanel& p = FPanels[Index];
  const std::string text = (p.Alignment == taCenter         ? "\t"
                            : p.Alignment == taRightJustify ? "\t\t"
                                                            : "") +
                           p.Text;
  Send(SB_SETTEXTA, Index, reinterpret_cast<LPARAM>(text.c_str()));
}

void TStatusBar::WndProc(TMessage& Message) {
  // The bar handles WM_SIZE first, so the parts are set against its new size.
  TWin32CommonControl::WndProc(Message);
  if (Message.Msg == WM_SIZE) UpdateParts();
}

}  // namespace tarn
