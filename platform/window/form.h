// A minimal top-level window that parents controls: a caption, a frame, and
// visibility under the program's control (a new form starts hidden).
#pragma once

#include "platform/window/win_control.h"

namespace tarn {

class TForm : public TWinControl {
 public:
  TForm();

  // After the client area changed size (WM_SIZE), so that a descendant or
  // the owner can lay out its children.
  TNotifyEvent OnResize;

  void WndProc(TMessage& Message) override;

 protected:
  // WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, no parent window, class "TForm" unless changed.
  void CreateParams(TCreateParams& Params) override;
  // Fires OnResize.
  virtual void Resize();
};

}  // namespace tarn
