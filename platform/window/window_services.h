// Value types passed between a control and its window: scroll-bar state,
// the input-method composition window, window creation parameters.
#pragma once

#include <cstdint>
#include <string>

#include "platform/window/geometry.h"

namespace tarn {

// SCROLLINFO without its size field: fMask names the fields that are set or read.
struct TScrollInfo {
  uint32_t fMask = 0;  // SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL | SIF_TRACKPOS
  int nMin = 0;
  int nMax = 0;
  unsigned nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;

  friend bool operator==(const TScrollInfo&, const TScrollInfo&) = default;
};

// COMPOSITIONFORM: where the input method shows its composition window.
struct TCompositionForm {
  uint32_t dwStyle = 0;  // CFS_DEFAULT, CFS_POINT, CFS_RECT
  TPoint ptCurrentPos;
  TRect rcArea;

  friend bool operator==(const TCompositionForm&, const TCompositionForm&) = default;
};

// What CreateWindowEx gets; a control fills it in CreateParams.
struct TCreateParams {
  std::string Caption;
  uint32_t Style = 0;
  uint32_t ExStyle = 0;
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
  uint32_t ClassStyle = 0;   // CS_* of the window class
  std::string WinClassName;  // the window class, registered on first use
  // A system class (a common control) WinClassName is made from: the same
  // window and its own procedure underneath, which the default handling calls.
  std::string SystemClassName;
};

}  // namespace tarn
