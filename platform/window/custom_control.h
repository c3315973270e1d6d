// The class library's custom control: a windowed control that paints itself
// on its own canvas. WM_PAINT binds the canvas to the paint request and
// calls Paint; outside a paint request the canvas draws straight on the
// window, and without a window it draws nothing.
#pragma once

#include "platform/window/canvas.h"
#include "platform/window/win_control.h"

namespace tarn {

class TCustomControl : public TWinControl {
 public:
  TCustomControl();

  void WndProc(TMessage& Message) override;

  TCanvas& Canvas();
  // True while Paint runs for a paint request.
  bool Painting() const { return FPainting; }

 protected:
  // Draws the control on Canvas, whose ClipRect is the area to paint.
  virtual void Paint() {}

 private:
  void PaintHandler(TMessage& Message);

  TCanvas FCanvas;
  bool FPainting = false;
};

}  // namespace tarn
