// The editor and the real clipboard under Wine: a box copy read back through
// the Windows API (plain text and the box format, the same bytes and a
// terminating zero), text put by the API pasted into an editor, a box
// copied in one editor pasted as a rectangle in another after the first is
// gone, and a clipboard held open elsewhere making Cut delete nothing.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "platform/portable/exceptions.h"
#include "wine/clipboard_text.h"
#include "wine/editors_on_form.h"

namespace tarn::testing {
namespace {

class Clipboard : public EditorsOnForm {};

TEST_F(Clipboard, BoxCopyReadThroughTheApi) {
  auto editor = NewEditor("abc\r\nde\r\nfghi");
  editor->SetSelectionMode(smBox);
  Select(*editor, 0, 1, 2, 3);
  editor->CopyToClipboard();
  const std::string text = ClipboardBytes(CF_TEXT);
  // The system may round the block up; the text ends at its zero.
  ASSERT_GE(text.size(), 12u);
  EXPECT_EQ(text.substr(0, 12), std::string("bc\r\ne\r\ngh\r\n\0", 12));
  const UINT box = RegisterClipboardFormatA("TEditor Box Type");
  EXPECT_EQ(box, TEditor::BoxFormat());
  const std::string boxBytes = ClipboardBytes(box);
  ASSERT_GE(boxBytes.size(), 12u);
  EXPECT_EQ(boxBytes.substr(0, 12), std::string("bc\r\ne\r\ngh\r\n\0", 12));
}

TEST_F(Clipboard, ABoxOutlivesTheEditorAndPastesAsARectangle) {
  {
    auto source = NewEditor("12\r\n34");
    source->SetSelectionMode(smBox);
    Select(*source, 0, 0, 1, 1);
    source->CopyToClipboard();
  }
  auto target = NewEditor("ab\r\nxyz");
  target->SetRowCol(0, 1);
  target->PasteFromClipboard();
  EXPECT_EQ(target->Rows()->DocumentText(), "a1b\r\nx3yz");
}

TEST_F(Clipboard, TextFromTheApiPastesAsAStream) {
  PutText("x\r\ny");
  auto editor = NewEditor("ab\r\ncd");
  editor->SetSelectionMode(smBox);
  editor->SetRowCol(0, 1);
  editor->PasteFromClipboard();
  EXPECT_EQ(editor->Rows()->DocumentText(), "ax\r\nyb\r\ncd");
}

TEST_F(Clipboard, CopyInOneEditorPasteInAnother) {
  auto one = NewEditor("hello world");
  auto two = NewEditor("[]");
  Select(*one, 0, 6, 0, 11);
  one->CopyToClipboard();
  two->SetRowCol(0, 1);
  two->PasteFromClipboard();
  EXPECT_EQ(two->Rows()->DocumentText(), "[world]");
}

TEST_F(Clipboard, CutWhileTheClipboardIsHeldDeletesNothing) {
  auto editor = NewEditor("keep me");
  Select(*editor, 0, 0, 0, 4);
  ASSERT_TRUE(OpenClipboard(HwndOf(Form)));
  EXPECT_THROW(editor->CutToClipboard(), Exception);
  CloseClipboard();
  EXPECT_EQ(editor->Rows()->DocumentText(), "keep me");
  EXPECT_TRUE(editor->Selected());
}

}  // namespace
}  // namespace tarn::testing
