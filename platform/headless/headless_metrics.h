// The fixed numbers of the headless backend, chosen so that geometry formulas
// give exact, easily checked results in tests.
//
// Fonts (any face name): let c = |Height|, or 16 when Height is 0. Then
//   tmHeight = c, tmInternalLeading = 0, tmExternalLeading = the platform's
//   ExternalLeading (0 unless a test sets it), tmAveCharWidth = c div 2,
//   tmMaxCharWidth = c, tmAscent = c - c div 4, tmDescent = c div 4,
//   tmWeight 700 when bold else 400, tmItalic from the style,
//   tmPitchAndFamily TMPF_FIXED_PITCH (meaning variable pitch) only for
//   fpVariable, tmCharSet the font's character set.
// So a "20-pixel font" (Height -20 or 20) has cells 20 high and 10 wide, and
// the default 16 x 8. Text output without an advance array advances by
// tmAveCharWidth per byte.
//
// System metrics: screen 1024 x 768; scroll bars 16 wide and high (arrows and
// thumbs 16 as well); border 1, dialog frame 3, sizing frame 4, client edge 2;
// caption 20, menu 20; cursor 32 x 32; double-click area 4 x 4; drag
// threshold 4 x 4; double-byte characters and an input method enabled.
//
// Window frames: a window's client area is its outer size less, on every
// side, the frame (sizing frame when WS_THICKFRAME, else dialog frame when
// WS_DLGFRAME, else border when WS_BORDER) plus the client edge when
// WS_EX_CLIENTEDGE, less the caption at the top when WS_CAPTION, less each
// visible scroll bar (right, bottom).
//
// System colours: the classic Windows scheme; window white, window text
// black, button face 0xC0C0C0, button text black, highlight navy (0x800000),
// highlight text white, gray text 0x808080 (see headless_metrics.cpp for all).
#pragma once

#include <array>

#include "platform/window/graphics_types.h"

namespace tarn::headless {

inline constexpr int kDefaultCellHeight = 16;
inline constexpr int kScreenWidth = 1024;
inline constexpr int kScreenHeight = 768;
inline constexpr int kScrollBarSize = 16;

// GetSystemMetrics values by index (0 for indexes not listed above).
std::array<int, 100> DefaultSystemMetrics();
// GetSysColor values by index 0..30.
std::array<TColorRef, 31> DefaultSystemColors();

}  // namespace tarn::headless
