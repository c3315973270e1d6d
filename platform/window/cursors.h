// The class library's built-in cursor numbers and the system cursors behind them.
#pragma once

#include "platform/window/graphics_types.h"

namespace tarn {

// The class library's drag cursors, which no system cursor stands for.
constexpr TCursor kDragCursor = -12;
constexpr TCursor kMultiDragCursor = -16;

// The system cursor id (IDC_* number) that shows a built-in cursor number:
// 0 (default) and -2 the arrow, -3 cross, -4 I-beam, -5 and -22 size-all,
// -6 NE-SW, -7 N-S, -8 NW-SE, -9 W-E, -10 up arrow, -11 and -17 hourglass,
// -13 and -18 no-entry, -19 app-starting, -20 help, -21 hand. Returns 0 for
// -1 (no cursor), for the class library's own drawn cursors (-12 drag,
// -14/-15 split, -16 multi-drag), which a backend shows as the arrow unless
// the program supplies them (Win32: the drag cursors from the program's
// cursor resource "DragCursor"), and for positive program slots.
int CursorResourceId(TCursor Cursor);

}  // namespace tarn
