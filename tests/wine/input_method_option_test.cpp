// The configuration's input-method switch: with Ime=1 every editor the main
// window makes starts with its input method open, read back from the
// system's input context; without it the input method stays closed.
#include <windows.h>

#include <imm.h>

#include <gtest/gtest.h>

#include <string>

#include "app/core/memory_ini_store.h"
#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"

namespace tarn::testing {
namespace {

bool InputMethodOpen(HWND Window) {
  HIMC context = ImmGetContext(Window);
  const bool open = context && ImmGetOpenStatus(context);
  ImmReleaseContext(Window, context);
  return open;
}

// Closes the input method of a window of this thread's own (under Wine the
// windows of a thread share one input context, which stays as it was left).
void CloseInputMethod() {
  HWND window =
      CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  HIMC context = ImmGetContext(window);
  if (context) ImmSetOpenStatus(context, FALSE);
  ImmReleaseContext(window, context);
  DestroyWindow(window);
}

TEST(InputMethodOption, EveryNewEditorOpensItsInputMethodWhenSet) {
  TWin32Platform win32;
  TPlatformScope scope(win32);
  for (const char* value : {"1", "0"}) {
    SCOPED_TRACE(std::string("Ime=") + value);
    CloseInputMethod();
    const bool on = std::string(value) == "1";
    TMemoryIniStore ini;
    ini.WriteString("General", "Ime", value);
    TU1TarnMain main(&ini);
    main.FormCreate({});
    EXPECT_EQ(main.UseIme, on);
    EXPECT_EQ(InputMethodOpen(HwndOf(main.ActiveEditor())), on) << "the first document";
    main.file_newClick();
    ASSERT_EQ(main.Documents().Count(), 2);
    EXPECT_EQ(InputMethodOpen(HwndOf(main.ActiveEditor())), on) << "a new one";
  }
}

}  // namespace
}  // namespace tarn::testing
