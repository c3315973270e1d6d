// Typing into a real editor in a real form under Wine: SendInput key
// strokes insert and delete text and Shift with the arrows selects; a
// double-byte character arriving as a lead and a trail WM_CHAR goes in
// whole; a composition committed through the input method goes in once,
// and a key typed after it still goes in.
#include <windows.h>

#include <gtest/gtest.h>
#include <imm.h>

#include <string>
#include <vector>

#include "wine/editor_form_fixture.h"

namespace tarn::testing {
namespace {

const std::string Kan = "\x8A\xBF";  // 漢
const std::string Ji = "\x8E\x9A";   // 字

class EditorTyping : public EditorOnForm {
 protected:
  EditorTyping() : EditorOnForm({.ScrollBars = ssNone, .Text = "abc\r\ndef\r\n"}) {}

  std::string Text() const { return Editor->Lines().Text(); }
  // The text's bytes in hex, for a failure's message.
  std::string Hex() const {
    std::string out;
    char b[4];
    for (unsigned char c : Text()) {
      wsprintfA(b, "%02X ", c);
      out += b;
    }
    return out;
  }
};

TEST_F(EditorTyping, KeysChangeTheText) {
  ASSERT_EQ(GetFocus(), Hwnd());
  Editor->SetRowCol(0, 3);
  Strokes({'X', 'Y'});
  ASSERT_TRUE(PumpUntil([&] { return Text() == "abcxy\r\ndef\r\n"; })) << Text();
  Strokes({VK_BACK});
  ASSERT_TRUE(PumpUntil([&] { return Text() == "abcx\r\ndef\r\n"; })) << Text();
  Strokes({VK_RETURN});
  ASSERT_TRUE(PumpUntil([&] { return Text() == "abcx\r\n\r\ndef\r\n"; })) << Text();
  Strokes({VK_HOME, VK_UP, VK_DELETE});
  ASSERT_TRUE(PumpUntil([&] { return Text() == "bcx\r\n\r\ndef\r\n"; })) << Text();
  // Read-only: keys change nothing.
  Editor->SetReadOnly(true);
  Strokes({'Z', VK_DELETE, VK_BACK});
  Pump();
  EXPECT_EQ(Text(), "bcx\r\n\r\ndef\r\n");
}

TEST_F(EditorTyping, ShiftWithTheArrowsSelects) {
  Editor->SetRowCol(0, 1);
  Strokes({VK_RIGHT, VK_DOWN}, VK_SHIFT);
  ASSERT_TRUE(PumpUntil([&] { return Editor->SelText() == "bc\r\nde"; })) << Editor->SelText();
  Strokes({VK_LEFT}, VK_SHIFT);
  ASSERT_TRUE(PumpUntil([&] { return Editor->SelText() == "bc\r\nd"; })) << Editor->SelText();
  // Typing replaces it; an arrow without Shift ends a selection.
  Strokes({'Q'});
  ASSERT_TRUE(PumpUntil([&] { return Text() == "aqef\r\n"; })) << Text();
  EXPECT_FALSE(Editor->Selected());
  Strokes({VK_LEFT}, VK_SHIFT);
  ASSERT_TRUE(PumpUntil([&] { return Editor->Selected(); }));
  Strokes({VK_LEFT});
  EXPECT_TRUE(PumpUntil([&] { return !Editor->Selected(); }));
}

TEST_F(EditorTyping, ALeadAndATrailCharInsertAKanji) {
  Editor->SetRowCol(1, 0);
  PostMessageA(Hwnd(), WM_CHAR, 0x8A, 1);
  PostMessageA(Hwnd(), WM_CHAR, 0xBF, 1);
  // (A lead byte posted before a byte that is no trail byte is merged by
  // the system's own conversion into a replacement character before it
  // reaches the editor, so the dropped lead is seen in the headless tests.)
  PostMessageA(Hwnd(), WM_CHAR, '1', 1);
  ASSERT_TRUE(PumpUntil([&] { return Text() == "abc\r\n" + Kan + "1def\r\n"; })) << Hex();
}

TEST_F(EditorTyping, ACompositionGoesInOnce) {
  Editor->SetRowCol(1, 3);
  HIMC context = ImmGetContext(Hwnd());
  ASSERT_NE(context, nullptr);
  wchar_t composed[] = L"漢字";
  ASSERT_TRUE(ImmSetCompositionStringW(context, SCS_SETSTR, composed,
                                       sizeof(composed) - sizeof(wchar_t), nullptr, 0));
  ASSERT_TRUE(ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_COMPLETE, 0));
  ImmReleaseContext(Hwnd(), context);
  ASSERT_TRUE(PumpUntil([&] { return Text() == "abc\r\ndef" + Kan + Ji + "\r\n"; })) << Text();
  Pump();
  EXPECT_EQ(Text(), "abc\r\ndef" + Kan + Ji + "\r\n") << "the echo is skipped";
  EXPECT_EQ(Editor->ImeCharSkip(), 0);
  Strokes({'K'});
  EXPECT_TRUE(PumpUntil([&] { return Text() == "abc\r\ndef" + Kan + Ji + "k\r\n"; })) << Text();
}

}  // namespace
}  // namespace tarn::testing
