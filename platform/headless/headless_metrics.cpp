/*
 * Builds the system metrics and system colours that a headless platform starts with, in arrays
 * indexed by the Windows SM_ and COLOR_ constants. Each call returns a fresh array, so a platform
 * that changes its own values does not disturb another one.
 */
#include "platform/headless/headless_metrics.h"

#include "platform/portable/messages.h"

namespace tarn::headless {

std::array<int, 100> DefaultSystemMetrics() {
  // The braces set every entry to 0, which is what an index without an assignment below reports.
  std::array<int, 100> m{};
  m[SM_CXSCREEN] = kScreenWidth;
  m[SM_CYSCREEN] = kScreenHeight;
  m[SM_CXVSCROLL] = kScrollBarSize;
  m[SM_CYHSCROLL] = kScrollBarSize;
  m[SM_CYVSCROLL] = kScrollBarSize;
  m[SM_CXHSCROLL] = kScrollBarSize;
  m[SM_CYVTHUMB] = kScrollBarSize;
  m[SM_CXHTHUMB] = kScrollBarSize;
  m[SM_CYCAPTION] = 20;
  m[SM_CYMENU] = 20;
  m[SM_CXBORDER] = 1;
  m[SM_CYBORDER] = 1;
  m[SM_CXDLGFRAME] = 3;
  m[SM_CYDLGFRAME] = 3;
  m[SM_CXFRAME] = 4;
  m[SM_CYFRAME] = 4;
  m[SM_CXEDGE] = 2;
  m[SM_CYEDGE] = 2;
  m[SM_CXCURSOR] = 32;
  m[SM_CYCURSOR] = 32;
  m[SM_CXDOUBLECLK] = 4;
  m[SM_CYDOUBLECLK] = 4;
  m[SM_CXDRAG] = 4;
  m[SM_CYDRAG] = 4;
  m[SM_DBCSENABLED] = 1;
  m[SM_IMMENABLED] = 1;
  return m;
}

std::array<TColorRef, 31> DefaultSystemColors() {
  // Colours have red in the lowest byte and blue in the third, so 0x800000 is navy, and 0xE1FFFF
  // is a pale yellow with red 0xFF, green 0xFF and blue 0xE1. Entries not assigned stay 0, black.
  std::array<TColorRef, 31> c{};
  c[COLOR_SCROLLBAR] = 0xC0C0C0;
  c[COLOR_BACKGROUND] = 0x808000;
  c[COLOR_ACTIVECAPTION] = 0x800000;
  c[COLOR_INACTIVECAPTION] = 0x808080;
  c[COLOR_MENU] = 0xC0C0C0;
  c[COLOR_WINDOW] = 0xFFFFFF;
  c[COLOR_WINDOWFRAME] = 0x000000;
  c[COLOR_MENUTEXT] = 0x000000;
  c[COLOR_WINDOWTEXT] = 0x000000;
  c[COLOR_CAPTIONTEXT] = 0xFFFFFF;
  c[COLOR_ACTIVEBORDER] = 0xC0C0C0;
  c[COLOR_INACTIVEBORDER] = 0xC0C0C0;
  c[COLOR_APPWORKSPACE] = 0x808080;
  c[COLOR_HIGHLIGHT] = 0x800000;
  c[COLOR_HIGHLIGHTTEXT] = 0xFFFFFF;
  c[COLOR_BTNFACE] = 0xC0C0C0;
  c[COLOR_BTNSHADOW] = 0x808080;
  c[COLOR_GRAYTEXT] = 0x808080;
  c[COLOR_BTNTEXT] = 0x000000;
  c[COLOR_INACTIVECAPTIONTEXT] = 0xC0C0C0;
  c[COLOR_BTNHIGHLIGHT] = 0xFFFFFF;
  c[COLOR_3DDKSHADOW] = 0x000000;
  c[COLOR_3DLIGHT] = 0xC0C0C0;
  c[COLOR_INFOTEXT] = 0x000000;
  c[COLOR_INFOBK] = 0xE1FFFF;
  return c;
}

}  // namespace tarn::headless
