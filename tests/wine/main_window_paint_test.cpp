// The main window shows the file it opened: its editor's first row read
// back from the screen after the window has painted, each cell in the
// colour its token takes under the configuration's colour line (the text
// colour for Japanese, numbers and strings, the URL colour for a URL),
// blank cells and the rest of the row in the window colour. The capture is
// also saved as build/win/main_window_first_row.bmp.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/core/memory_ini_store.h"
#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "wine/scratch_folder.h"
#include "wine/window_capture.h"

namespace tarn::testing {
namespace {

constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr COLORREF kRed = 0x000000FF;    // the text colour
constexpr COLORREF kBlue = 0x00FF0000;   // the URL colour
constexpr COLORREF kMarks = 0x00808000;  // the end and line-break marks
constexpr char kColors[] =
    "255;16777215;16777215;8388608;8421376;0;0;32768;16711680;8421504;8388608;32768;32896";

class MainWindowPaint : public ::testing::Test {
 protected:
  MainWindowPaint() : Scope(Win32) { Ini.WriteString("General", "Colors", kColors); }

  TWin32Platform Win32;
  TPlatformScope Scope;
  TScratchFolder Folder;
  TMemoryIniStore Ini;
};

bool Reddish(COLORREF P) {
  return Red(P) > Green(P) && Red(P) > Blue(P);
}
bool Bluish(COLORREF P) {
  return Blue(P) > Red(P) && Blue(P) > Green(P);
}

TEST_F(MainWindowPaint, TheLoadedFilesFirstRowShowsItsTokensInTheirColours) {
  // 日本語 (cells 0-5), 1234 (7-10), "文字" (12-17), a URL (19-33), the
  // line-break mark at 34.
  const std::string row = "日本語 1234 \"文字\" http://tarn.jp/";
  const std::string file = Folder.Write("first.txt", row + "\r\n二行目\r\n");
  TU1TarnMain main(&Ini);
  main.FormCreate({file});
  TEditor& editor = main.ActiveEditor();
  ASSERT_EQ(editor.Lines().Strings(0), row);
  // The caret would invert part of the first cell: the focus goes elsewhere.
  SetFocus(HwndOf(main.tbBtns()));
  Win32.ProcessMessages();
  HWND window = HwndOf(editor);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
  Win32.ProcessMessages();
  const TCapture c = Capture(window, "main_window_first_row");
  ASSERT_GT(editor.ColWidth(), 0);
  const int top = editor.TextTop();
  const int bottom = top + editor.FontHeight();
  auto x = [&](int Col) { return editor.TextLeft() + Col * editor.ColWidth(); };
  ASSERT_LE(x(36), c.Width) << "the row fits in the window";
  ASSERT_LE(bottom, c.Height);

  // The pixels of cells [From, To) that are not the window colour, each
  // one of the expected colour.
  auto ink = [&](int From, int To, const std::function<bool(COLORREF)>& Expected) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int px = x(From); px < x(To); ++px) {
        const COLORREF p = c.At(px, y);
        if (p == kWhite) continue;
        ++count;
        EXPECT_TRUE(Expected(p)) << std::hex << p << " at " << std::dec << px << "," << y;
      }
    return count;
  };
  struct TCells {
    const char* What;
    int From, To;
    bool (*Expected)(COLORREF);
  };
  const TCells tokens[] = {{"日本語", 0, 6, Reddish},
                           {"1234", 7, 11, Reddish},
                           {"\"文字\"", 12, 18, Reddish},
                           {"URL", 19, 34, Bluish}};
  for (const TCells& t : tokens) {
    SCOPED_TRACE(t.What);
    // Every character draws: a few pixels per cell at least.
    for (int col = t.From; col < t.To; col += 2)
      EXPECT_GT(ink(col, std::min(col + 2, t.To), t.Expected), 3) << "cells " << col;
  }
  for (int blank : {6, 11, 18}) EXPECT_EQ(ink(blank, blank + 1, Reddish), 0) << "cell " << blank;
  // The line-break mark in its cell, then nothing to the window's right edge.
  EXPECT_GT(ink(34, 35, [](COLORREF p) { return p == kMarks; }), 3);
  for (int y = top; y < bottom; ++y)
    for (int px = x(35); px < c.Width; ++px) ASSERT_EQ(c.At(px, y), kWhite) << px << "," << y;
  // The top margin above the row: the window colour.
  for (int px = x(0); px < c.Width; ++px) EXPECT_EQ(c.At(px, top - 1), kWhite) << px;
}

}  // namespace
}  // namespace tarn::testing
