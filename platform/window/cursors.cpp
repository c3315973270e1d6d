/*
 * Maps built-in cursor numbers to system cursor ids in one switch, where several numbers may share
 * an id.
 */
#include "platform/window/cursors.h"

#include "platform/portable/messages.h"

namespace tarn {

int CursorResourceId(TCursor Cursor) {
  switch (Cursor) {
    case 0:
    case -2:
      return IDC_ARROW;
    case -3:
      return IDC_CROSS;
    case -4:
      return IDC_IBEAM;
    case -5:
    case -22:
      return IDC_SIZEALL;
    case -6:
      return IDC_SIZENESW;
    case -7:
      return IDC_SIZENS;
    case -8:
      return IDC_SIZENWSE;
    case -9:
      return IDC_SIZEWE;
    case -10:
      return IDC_UPARROW;
    case -11:
    case -17:
      return IDC_WAIT;
    case -13:
    case -18:
      return IDC_NO;
    case -19:
      return IDC_APPSTARTING;
    case -20:
      return IDC_HELP;
    case -21:
      return IDC_HAND;
    default:
      // The caller must choose what to show for 0: -12 ends here, while -22 gives the same id as
      // -5.
      return 0;
  }
}

}  // namespace tarn
