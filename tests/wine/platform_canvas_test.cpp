// The Windows backend under Wine: real fonts and text output in code page
// 932, the input method context and the clipboard.
#include <windows.h>

#include <imm.h>  // needs <windows.h> first

#include <gtest/gtest.h>

#include <string>

#include "headless/recording_control.h"
#include "platform/window/bitmap.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

using Win32Canvas = Win32Test;

// Changes the font of one live canvas step by step; each change has to show in the next
// TextMetrics call, with no new canvas in between.
TEST_F(Win32Canvas, JapaneseFontHasRealMetrics) {
  TRecordingControl control;
  control.SetBounds(0, 0, 100, 50);
  control.SetParent(&Form);
  TCanvas& canvas = control.Canvas();
  ASSERT_TRUE(canvas.HandleAllocated());
  canvas.Font().SetName("ＭＳ ゴシック");
  canvas.Font().SetCharset(SHIFTJIS_CHARSET);
  struct TCase {
    // A negative height asks for the character height alone. The cell adds the internal leading to
    // it, so -12 must give a cell of at least 12 pixels.
    int Height;
    int MinCell;
  };
  // Starting from 0 lets the first size pass the comparison; after that each larger request must
  // give a taller cell, which a fixed substitute font would not.
  int previous = 0;
  for (const TCase c : {TCase{-12, 12}, TCase{-15, 15}, TCase{-20, 20}}) {
    SCOPED_TRACE(c.Height);
    canvas.Font().SetHeight(c.Height);
    const TTextMetric tm = canvas.TextMetrics();
    EXPECT_GE(tm.tmHeight, c.MinCell) << "a character height excludes the internal leading";
    EXPECT_GT(tm.tmHeight, previous);
    EXPECT_GT(tm.tmAveCharWidth, 0);
    EXPECT_LT(tm.tmAveCharWidth, tm.tmHeight);
    EXPECT_GE(tm.tmExternalLeading, 0);
    EXPECT_EQ(tm.tmCharSet, SHIFTJIS_CHARSET);
    // The name of this bit is misleading: Windows sets TMPF_FIXED_PITCH for variable-pitch fonts,
    // so a clear bit means fixed pitch.
    EXPECT_EQ(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0) << "a fixed-pitch face";
    previous = tm.tmHeight;
  }
  canvas.Font().SetStyleBits(kFontItalic);
  EXPECT_TRUE(canvas.TextMetrics().tmItalic);
}

TEST_F(Win32Canvas, AdvanceArrayPutsEveryByteOnTheGrid) {
  // A double-byte character and a bar, each byte advancing 10 pixels: the
  // character takes 20 pixels and the bar is drawn in the cell from 20 to 30.
  TBitmap image;
  image.SetSize(64, 24);
  TCanvas& canvas = image.Canvas();
  canvas.Font().SetName("ＭＳ ゴシック");
  canvas.Font().SetCharset(SHIFTJIS_CHARSET);
  canvas.Font().SetHeight(-16);
  canvas.Font().SetColor(0);
  // With a clear brush the text leaves its background alone, so a pixel that is no longer white
  // belongs to a glyph.
  canvas.Brush().SetStyle(bsClear);
  const int dx[] = {10};
  canvas.ExtTextOutA(0, 0, 0, nullptr, "\x82\xa0|", dx);
  // Looks through columns from up to, but not including, to over the full height of 24 and stops
  // at the first pixel that is not white.
  auto inkIn = [&](int from, int to) {
    for (int x = from; x < to; ++x)
      for (int y = 0; y < 24; ++y)
        if (canvas.Pixel(x, y) != kWhiteRef) return true;
    return false;
  };
  EXPECT_TRUE(inkIn(0, 20)) << "the double-byte character";
  EXPECT_TRUE(inkIn(20, 30)) << "the bar, after two advances";
  EXPECT_FALSE(inkIn(30, 64)) << "nothing beyond the third cell";

  // Opaque output over a rectangle fills it with the brush colour.
  canvas.Brush().SetColor(0x00FF0000);
  const TRect box = Rect(40, 4, 60, 20);
  // The empty string draws no glyph, yet ETO_OPAQUE still fills the rectangle. Its left edge is
  // 40, so the pixel at 45 is blue and the one at 39 stays white.
  canvas.ExtTextOutA(40, 4, ETO_OPAQUE | ETO_CLIPPED, &box, "");
  EXPECT_EQ(canvas.Pixel(45, 10), 0x00FF0000u);
  EXPECT_EQ(canvas.Pixel(39, 10), kWhiteRef);
}

using Win32InputMethod = Win32Test;

TEST_F(Win32InputMethod, CompositionWindowAndFontReachTheContext) {
  TRecordingControl control;
  control.SetBounds(0, 0, 200, 100);
  control.SetParent(&Form);
  HWND hwnd = HwndOf(control);
  TCompositionForm form;
  form.dwStyle = CFS_POINT;
  form.ptCurrentPos = {48, 34};
  // The position and the font are set through the control but read back below with the system's
  // own calls on its window, so they must have reached that window's real context.
  control.ImmSetCompositionWindow(form);
  TFont font;
  font.SetName("ＭＳ ゴシック");
  font.SetHeight(-15);
  control.ImmSetCompositionFontA(font);

  HIMC context = ImmGetContext(hwnd);
  ASSERT_NE(context, nullptr);
  COMPOSITIONFORM got{};
  ASSERT_TRUE(ImmGetCompositionWindow(context, &got));
  EXPECT_EQ(got.dwStyle, static_cast<DWORD>(CFS_POINT));
  EXPECT_EQ(got.ptCurrentPos.x, 48);
  EXPECT_EQ(got.ptCurrentPos.y, 34);
  LOGFONTA lf{};
  ASSERT_TRUE(ImmGetCompositionFontA(context, &lf));
  EXPECT_EQ(lf.lfHeight, -15);
  EXPECT_EQ(std::string(lf.lfFaceName), std::string("ＭＳ ゴシック"));
  // The context is given back before the control's open status is used.
  ImmReleaseContext(hwnd, context);

  control.ImmSetOpenStatus(true);
  EXPECT_TRUE(control.ImmGetOpenStatus());
  control.ImmSetOpenStatus(false);
  EXPECT_FALSE(control.ImmGetOpenStatus());
}

TEST_F(Win32InputMethod, ResultStringIsReadAndEchoedAsCharacterBytes) {
  TRecordingControl control;
  control.SetBounds(0, 0, 200, 100);
  control.SetParent(&Form);
  control.SetFocus();
  HWND hwnd = HwndOf(control);
  std::string result;
  // The result string is fetched while the message is being handled, as a control would do it.
  // Other composition messages, without GCS_RESULTSTR, are passed over.
  control.OnMessage = [&](const TMessage& m) {
    if (m.Msg == WM_IME_COMPOSITION && (m.LParam & GCS_RESULTSTR))
      result = control.ImmGetCompositionStringA(GCS_RESULTSTR);
  };
  HIMC context = ImmGetContext(hwnd);
  ASSERT_NE(context, nullptr);
  const wchar_t text[] = L"\u3042\u3044";  // あい
  ImmSetOpenStatus(context, TRUE);
  // The length is in bytes and leaves out the terminator: three wide characters of two bytes make
  // 6, less 2 is 4, the two letters.
  ImmSetCompositionStringW(context, SCS_SETSTR, const_cast<wchar_t*>(text), sizeof(text) - 2,
                           nullptr, 0);
  // Completing the composition turns the text into a result, which the control is told of by
  // WM_IME_COMPOSITION.
  ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0);
  ImmReleaseContext(hwnd, context);
  Win32.ProcessMessages();
  // The handler refers to a local variable, so it is removed once the queue has been drained.
  control.OnMessage = nullptr;

  EXPECT_EQ(result, "\x82\xa0\x82\xa2");
  std::string echoed;
  for (const TMessage& m : control.Received)
    if (m.Msg == WM_CHAR) echoed.push_back(static_cast<char>(m.WParam));
  EXPECT_EQ(echoed, "\x82\xa0\x82\xa2") << "one WM_CHAR per byte, lead byte first";
}

using Win32Clipboard = Win32Test;

TEST_F(Win32Clipboard, TextAndAPrivateFormatTravelTogether) {
  TClipboard& clipboard = Win32.Clipboard();
  // Registering the same name again returns the same number, so the system call on the next line
  // must agree. Registered formats lie from 0xC000 upwards.
  const uint32_t box = clipboard.RegisterFormat("TEditor Box Type");
  EXPECT_EQ(box, RegisterClipboardFormatA("TEditor Box Type"));
  EXPECT_GE(box, 0xC000u);

  // Open and Close put both formats into one session. SetAsText outside such a pair replaces the
  // whole content, as the last part of this test shows.
  clipboard.Open();
  clipboard.SetAsText("a\r\nb\r\n");
  // The text has six characters; the length 7 takes in the terminating zero as well, so the
  // private format must carry zero bytes unchanged.
  clipboard.SetBuffer(box, std::string("a\r\nb\r\n", 7));
  clipboard.Close();
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_TRUE(IsClipboardFormatAvailable(box));
  EXPECT_EQ(clipboard.AsText(), "a\r\nb\r\n");
  // Only the first 7 bytes are compared, because a global memory block can be larger than the size
  // asked for.
  EXPECT_EQ(clipboard.GetBuffer(box).substr(0, 7), std::string("a\r\nb\r\n", 7));

  // Text put on its own replaces everything, the private format included.
  clipboard.SetAsText("\x82\xa0");
  EXPECT_FALSE(clipboard.HasFormat(box));
  ASSERT_TRUE(OpenClipboard(nullptr));
  // The handle still belongs to the clipboard, so it is locked and unlocked for reading but not
  // freed.
  HANDLE data = GetClipboardData(CF_TEXT);
  ASSERT_NE(data, nullptr);
  EXPECT_STREQ(static_cast<const char*>(GlobalLock(data)), "\x82\xa0");
  GlobalUnlock(data);
  CloseClipboard();
}

}  // namespace
}  // namespace tarn::testing
