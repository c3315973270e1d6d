// Checks at compile time that every Windows constant of
// platform/portable/messages.h has the value <windows.h> gives it.
#include "platform/portable/messages.h"

#include <windows.h>

#include <imm.h>  // needs <windows.h> first

// The built-in cursor ids are resource pointers in <windows.h>; read them as numbers.
#undef MAKEINTRESOURCE
#define MAKEINTRESOURCE(i) (i)

#define TARN_CHECK_CONSTANT(name, value) \
  static_assert((value) == (name), #name " differs from <windows.h>");

TARN_WINUSER_MESSAGES(TARN_CHECK_CONSTANT)
TARN_WINUSER_STYLES(TARN_CHECK_CONSTANT)
TARN_WINUSER_KEYS(TARN_CHECK_CONSTANT)
TARN_WINUSER_SYSTEM(TARN_CHECK_CONSTANT)
TARN_WINUSER_CURSORS(TARN_CHECK_CONSTANT)
TARN_WINGDI(TARN_CHECK_CONSTANT)
TARN_IMM(TARN_CHECK_CONSTANT)

// The component messages stay in the application range, clear of the system's.
static_assert(tarn::CM_BASE >= WM_APP && tarn::CM_CTL3DCHANGED < 0xC000);
