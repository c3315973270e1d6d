// A minimal top-level window that parents controls: a caption, a frame, and
// visibility under the program's control (a new form starts hidden).
#pragma once

#include "platform/window/win_control.h"

namespace tarn {

class TForm : public TWinControl {
 public:
  TForm();

 protected:
  // WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, no parent window, class "TForm" unless changed.
  void CreateParams(TCreateParams& Params) override;
};

}  // namespace tarn
