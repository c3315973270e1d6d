// The main window's font: "MS UI Gothic", 12 pixels high, Shift_JIS, on
// the controls that show the window's texts (the tool bar, the close
// button, the tabs and the status bar); the editors have their own.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"

namespace tarn::testing {
namespace {

struct TShownFont {
  std::string Face;
  LONG Height = 0;
  BYTE Charset = 0;
};

TShownFont FontOf(HWND Window) {
  TShownFont shown;
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(Window, WM_GETFONT, 0, 0));
  LOGFONTA log{};
  if (!font || !GetObjectA(font, sizeof(log), &log)) return shown;
  shown.Face = log.lfFaceName;
  shown.Height = log.lfHeight;
  shown.Charset = log.lfCharSet;
  return shown;
}

TEST(MainWindowFont, IsMsUiGothicTwelvePixelsOnTheBarsAndTheTabs) {
  TWin32Platform win32;
  TPlatformScope scope(win32);
  TU1TarnMain main;
  main.FormCreate({});
  struct TPart {
    const char* Name;
    HWND Window;
  };
  const TPart parts[] = {{"tool bar", HwndOf(main.tbBtns())},
                         {"close button", HwndOf(main.SpeedButton1())},
                         {"tabs", HwndOf(main.PageControl())},
                         {"status bar", HwndOf(main.StatusBar())}};
  for (const TPart& p : parts) {
    SCOPED_TRACE(p.Name);
    const TShownFont f = FontOf(p.Window);
    EXPECT_EQ(f.Face, "MS UI Gothic");
    EXPECT_EQ(f.Height, -12);
    EXPECT_EQ(f.Charset, SHIFTJIS_CHARSET);
  }
  // The editors have a font of their own.
  EXPECT_EQ(main.ActiveEditor().Font().Name(), "ＭＳ ゴシック");
}

}  // namespace
}  // namespace tarn::testing
