// Editors and other programs exchanging text through the real clipboard
// under Wine: Unicode text put by another program pastes as its Shift_JIS
// bytes, a box pasted from another editor lands as a rectangle and copies
// back the same bytes, and a clipboard another thread holds open makes Cut
// say so and delete nothing, until it is let go.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "platform/portable/exceptions.h"
#include "wine/clipboard_text.h"
#include "wine/editors_on_form.h"

namespace tarn::testing {
namespace {

class ClipboardExchange : public EditorsOnForm {
 protected:
  // The bytes of a format up to and with its first zero; "<none>" without it.
  static std::string Read(UINT Format) {
    std::string bytes = ClipboardBytes(Format);
    const size_t zero = bytes.find('\0');
    if (zero != std::string::npos) bytes.resize(zero + 1);
    return bytes;
  }
};

TEST_F(ClipboardExchange, UnicodeTextFromAnotherProgramPastesAsShiftJis) {
  // あい漢 and an ASCII letter, as a Unicode program puts them: only CF_UNICODETEXT.
  const wchar_t text[] = L"\x3042\x3044\x6F22x";
  ASSERT_TRUE(OpenTheClipboard());
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof(text));
  memcpy(GlobalLock(block), text, sizeof(text));
  GlobalUnlock(block);
  ASSERT_TRUE(SetClipboardData(CF_UNICODETEXT, block));
  CloseClipboard();
  auto editor = NewEditor("[]");
  editor->SetRowCol(0, 1);
  editor->PasteFromClipboard();
  EXPECT_EQ(Text(*editor), "[\x82\xa0\x82\xa2\x8a\xbfx]");
  EXPECT_EQ(editor->Col(), 8);
}

TEST_F(ClipboardExchange, ABoxCopiedInOneEditorPastesAsARectangleInAnother) {
  // Row 0: a, あ over columns 1-2, b; row 1: c d e f.
  auto source = NewEditor(
      "a\x82\xa0"
      "b\r\ncdef");
  source->SetSelectionMode(smBox);
  Select(*source, 0, 1, 1, 3);
  source->CopyToClipboard();
  const std::string box = "\x82\xa0\r\nde\r\n";
  EXPECT_EQ(Read(CF_TEXT), box + std::string(1, '\0'));
  EXPECT_EQ(Read(RegisterClipboardFormatA("TEditor Box Type")), box + std::string(1, '\0'));
  auto target = NewEditor("12345\r\n12345\r\n12345");
  target->SetRowCol(1, 2);
  target->PasteFromClipboard();
  EXPECT_EQ(Text(*target),
            "12345\r\n12\x82\xa0"
            "345\r\n12de345");
  // Copied back out of the rectangle, the same bytes.
  target->SetSelectionMode(smBox);
  Select(*target, 1, 2, 2, 4);
  target->CopyToClipboard();
  EXPECT_EQ(Read(CF_TEXT), box + std::string(1, '\0'));
}

// Holds the clipboard open on a thread of its own until let go.
class TClipboardHolder {
 public:
  TClipboardHolder()
      : FOpened(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
        FRelease(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
        FThread([this] {
          FHeld = OpenTheClipboard();
          SetEvent(FOpened);
          WaitForSingleObject(FRelease, 20000);
          if (FHeld) CloseClipboard();
        }) {
    WaitForSingleObject(FOpened, 20000);
  }
  ~TClipboardHolder() {
    Release();
    CloseHandle(FOpened);
    CloseHandle(FRelease);
  }
  TClipboardHolder(const TClipboardHolder&) = delete;
  TClipboardHolder& operator=(const TClipboardHolder&) = delete;
  bool Held() const { return FHeld; }
  void Release() {
    SetEvent(FRelease);
    if (FThread.joinable()) FThread.join();
  }

 private:
  HANDLE FOpened;
  HANDLE FRelease;
  bool FHeld = false;
  std::thread FThread;
};

TEST_F(ClipboardExchange, ACutWhileAnotherThreadHoldsTheClipboardDeletesNothing) {
  auto editor = NewEditor("keep me");
  Select(*editor, 0, 0, 0, 4);
  TClipboardHolder holder;
  ASSERT_TRUE(holder.Held());
  std::string said;
  try {
    editor->CutToClipboard();
  } catch (const Exception& e) {
    said = e.Message();
  }
  EXPECT_EQ(said, "クリップボードに書き込めませんでした。");
  EXPECT_EQ(Text(*editor), "keep me");
  EXPECT_TRUE(editor->Selected());
  EXPECT_FALSE(editor->CanUndo());
  // A paste meanwhile changes nothing either.
  editor->PasteFromClipboard();
  EXPECT_EQ(Text(*editor), "keep me");
  // Let go, the same cut goes through.
  holder.Release();
  editor->CutToClipboard();
  EXPECT_EQ(Text(*editor), " me");
  EXPECT_EQ(Read(CF_TEXT), std::string("keep\0", 5));
}

}  // namespace
}  // namespace tarn::testing
