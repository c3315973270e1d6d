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

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

const std::string Kan = "\x8A\xBF";  // 漢
const std::string Ji = "\x8E\x9A";   // 字

class EditorTyping : public Win32Test {
 protected:
  EditorTyping() : Editor(TEditor::Create<TEditor>()) {
    Editor->Font().SetName("ＭＳ ゴシック");
    Editor->Font().SetHeight(-15);
    Editor->Font().SetCharset(SHIFTJIS_CHARSET);
    Editor->SetBounds(10, 10, 500, 300);
    Editor->SetParent(&Form);
    Editor->Lines().SetText("abc\r\ndef\r\n");
    Editor->Caret().FreeCaret = false;
    Editor->SetFocus();
    Win32.ProcessMessages();
  }
  HWND Hwnd() const { return HwndOf(*Editor); }

  template <typename F>
  bool PumpUntil(F Done) {
    for (int i = 0; i < 200; ++i) {
      Win32.ProcessMessages();
      if (Done()) return true;
      Sleep(5);
    }
    return false;
  }
  void Pump() {
    PumpUntil([] { return false; });
  }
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

  // Key strokes through the system's input, Shift held around them when asked.
  static void Strokes(const std::vector<WORD>& Keys, bool Shift = false) {
    std::vector<INPUT> in;
    auto key = [&in](WORD Vk, bool Up) {
      INPUT i{};
      i.type = INPUT_KEYBOARD;
      i.ki.wVk = Vk;
      i.ki.wScan = static_cast<WORD>(MapVirtualKeyA(Vk, MAPVK_VK_TO_VSC));
      if (Vk >= VK_PRIOR && Vk <= VK_DOWN) i.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
      if (Vk == VK_DELETE) i.ki.dwFlags |= KEYEVENTF_EXTENDEDKEY;
      if (Up) i.ki.dwFlags |= KEYEVENTF_KEYUP;
      in.push_back(i);
    };
    if (Shift) key(VK_SHIFT, false);
    for (WORD k : Keys) {
      key(k, false);
      key(k, true);
    }
    if (Shift) key(VK_SHIFT, true);
    ASSERT_EQ(SendInput(static_cast<UINT>(in.size()), in.data(), sizeof(INPUT)), in.size());
  }

  std::unique_ptr<TEditor> Editor;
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
  Strokes({VK_RIGHT, VK_DOWN}, true);
  ASSERT_TRUE(PumpUntil([&] { return Editor->SelText() == "bc\r\nde"; })) << Editor->SelText();
  Strokes({VK_LEFT}, true);
  ASSERT_TRUE(PumpUntil([&] { return Editor->SelText() == "bc\r\nd"; })) << Editor->SelText();
  // Typing replaces it; an arrow without Shift ends a selection.
  Strokes({'Q'});
  ASSERT_TRUE(PumpUntil([&] { return Text() == "aqef\r\n"; })) << Text();
  EXPECT_FALSE(Editor->Selected());
  Strokes({VK_LEFT}, true);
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
