/*
 * Routes WM_PAINT to Paint with the canvas bound to the paint surface, and binds it to the window
 * surface at other times. FPainting tells Canvas which of the two applies.
 */
#include "platform/window/custom_control.h"

#include "platform/portable/messages.h"

namespace tarn {

TCustomControl::TCustomControl() {
  SetWinClassName("TCustomControl");
}

TCanvas& TCustomControl::Canvas() {
  // During painting the binding must stay; otherwise it is renewed on each call, as the window may
  // have come or gone.
  if (!FPainting) {
    TWindowHandle* handle = WindowHandle();
    FCanvas.SetSurface(handle ? &handle->WindowSurface() : nullptr);
  }
  return FCanvas;
}

void TCustomControl::WndProc(TMessage& Message) {
  if (Message.Msg == WM_PAINT) {
    PaintHandler(Message);
    return;
  }
  TWinControl::WndProc(Message);
}

void TCustomControl::PaintHandler(TMessage& Message) {
  TWindowHandle* handle = WindowHandle();
  if (!handle) {
    Message.Result = 0;
    return;
  }
  TRect area;
  TDrawSurface& surface = handle->BeginPaint(area);
  // Ends the paint request and unbinds the canvas also when Paint throws.
  struct TPaintScope {
    TCustomControl& Control;
    TWindowHandle& Handle;
    ~TPaintScope() {
      Control.FPainting = false;
      // Unbinds before EndPaint, so the canvas never points at a finished paint request.
      Control.FCanvas.SetSurface(nullptr);
      Handle.EndPaint();
    }
  } scope{*this, *handle};
  FPainting = true;
  FCanvas.SetSurface(&surface);
  Paint();
  Message.Result = 0;
}

}  // namespace tarn
