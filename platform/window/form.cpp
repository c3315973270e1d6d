/*
 * Sets up a hidden top-level window and reports size changes to its owner.
 */
#include "platform/window/form.h"

#include "platform/portable/messages.h"

namespace tarn {

TForm::TForm() {
  SetVisible(false);
  SetColor(static_cast<TColor>(0x80000000u | COLOR_BTNFACE));
  SetParentFont(false);
  SetWinClassName("TForm");
  SetBounds(0, 0, 320, 240);
}

void TForm::WndProc(TMessage& Message) {
  TWinControl::WndProc(Message);
  // The inherited handling comes first, so OnResize runs after it.
  if (Message.Msg == WM_SIZE) Resize();
}

void TForm::CreateParams(TCreateParams& Params) {
  TWinControl::CreateParams(Params);
  // Assigns rather than adds, so style bits set by the inherited method are discarded.
  Params.Style = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | (Visible() ? WS_VISIBLE : 0u);
}

void TForm::Resize() {
  if (OnResize) OnResize(this);
}

}  // namespace tarn
