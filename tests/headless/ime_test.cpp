// The input-method context of a headless window and the echo of a result.
#include <string>

#include "headless_fixture.h"

namespace tarn::testing {
namespace {

using InputMethod = HeadlessTest;

TEST_F(InputMethod, CompositionWindowFontAndOpenStatusAreKept) {
  TRecordingControl control;
  Place(control, 0, 0, 200, 100);
  THeadlessWindow& w = Window(control);
  TCompositionForm form;
  form.dwStyle = CFS_POINT;
  form.ptCurrentPos = {38, 21};
  // The same form goes in twice on purpose: the count below must reach 2 although the second call
  // changes nothing, so the window counts calls and not changes of position.
  control.ImmSetCompositionWindow(form);
  control.ImmSetCompositionWindow(form);
  EXPECT_EQ(w.CompositionForm(), form);
  EXPECT_EQ(w.CompositionWindowCount(), 2);
  TFont font;
  font.SetName("ＭＳ ゴシック");
  font.SetHeight(-15);
  control.ImmSetCompositionFontA(font);
  // Fonts are compared by their key, so name and height both have to arrive unchanged.
  EXPECT_EQ(w.CompositionFont(), font.Key());
  EXPECT_EQ(w.CompositionFontCount(), 1);
  EXPECT_FALSE(control.ImmGetOpenStatus());
  control.ImmSetOpenStatus(true);
  EXPECT_TRUE(control.ImmGetOpenStatus());
}

TEST_F(InputMethod, AResultIsReadAndItsDefaultHandlingEchoesOneCharPerByte) {
  TRecordingControl control;
  Place(control, 0, 0, 200, 100);
  THeadlessWindow& w = Window(control);
  // Five bytes make up three characters, two double-byte pairs around a single-byte x. The
  // handling therefore yields three WM_IME_CHAR messages but five WM_CHAR messages, one for each
  // byte.
  w.SetCompositionString(GCS_RESULTSTR, "\x82\xa0x\x88\x9f");  // あ x 亜
  EXPECT_EQ(control.ImmGetCompositionStringA(GCS_RESULTSTR), "\x82\xa0x\x88\x9f");
  EXPECT_EQ(control.ImmGetCompositionStringA(GCS_COMPSTR), "");
  w.Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(control.Count(WM_CHAR), 0) << "the echo is posted, after the handler";
  Headless.ProcessMessages();
  EXPECT_EQ(control.Count(WM_IME_CHAR), 3);
  std::string echoed;
  // Collecting the bytes in order of arrival also shows that each lead byte comes before its trail
  // byte.
  for (const TMessage& m : control.Received)
    if (m.Msg == WM_CHAR) echoed.push_back(static_cast<char>(m.WParam));
  EXPECT_EQ(echoed, "\x82\xa0x\x88\x9f");

  // A composition without a result produces nothing.
  control.Received.clear();
  // The test leaves the result string set above in place. The flags in LParam name just
  // GCS_COMPSTR here, and they decide whether there is an echo.
  w.Send(WM_IME_COMPOSITION, 0, GCS_COMPSTR);
  Headless.ProcessMessages();
  EXPECT_EQ(control.Count(WM_IME_CHAR), 0);
}

}  // namespace
}  // namespace tarn::testing
