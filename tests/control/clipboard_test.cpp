// The clipboard and box paste over the headless clipboard: the formats and
// bytes of a copy, box round trips, pasting plain text, box paste over a
// selection and to the end of the text, and a clipboard that will not open.
#include "busy_clipboard_editor.h"
#include "edit_fixture.h"
#include "platform/headless/headless_clipboard.h"

namespace tarn::test {
namespace {

// Tests act on the fixture's editor and check the text, the caret, the undo count and the bytes on
// the headless clipboard. A test that needs a clipboard that will not open makes its own editor,
// since that one brings its own clipboard.
class Clipboard : public EditTest {
 protected:
  THeadlessClipboard& Board() { return Headless.HeadlessClipboard(); }
  // The box mode stays set after the selection; a test that goes on in normal mode has to set
  // smNormal itself.
  void BoxSelect(int R1, int C1, int R2, int C2) {
    Editor->SetSelectionMode(smBox);
    Select(R1, C1, R2, C2);
  }
};

TEST_F(Clipboard, NormalCopyPutsTextOnly) {
  Load("abc\r\ndef");
  Select(0, 1, 1, 2);
  Editor->CopyToClipboard();
  EXPECT_EQ(Board().AsText(), "bc\r\nde");
  EXPECT_FALSE(Board().HasFormat(TEditor::BoxFormat()));
  EXPECT_FALSE(Board().IsOpen());
}

TEST_F(Clipboard, BoxCopyPutsBothFormatsWithTheSameBytes) {
  Load("a\r\nb");
  BoxSelect(0, 0, 1, 1);
  Editor->CopyToClipboard();
  // The length 7 makes the closing NUL count: two letters, two line breaks of two bytes, and the
  // NUL.
  EXPECT_EQ(Board().GetBuffer(CF_TEXT), std::string("a\r\nb\r\n\0", 7));
  EXPECT_EQ(Board().GetBuffer(TEditor::BoxFormat()), std::string("a\r\nb\r\n\0", 7));
  EXPECT_EQ(Board().Formats().size(), 2u);
}

TEST_F(Clipboard, BoxPasteInsertsARectangle) {
  Load("a\r\nb");
  BoxSelect(0, 0, 1, 1);
  Editor->CopyToClipboard();
  Editor->CancelSelection();
  Editor->SetSelectionMode(smNormal);
  Apply({.FreeCaret = true});
  // FreeCaret lets the caret stand at column 3 of the two-column row "ab". The paste fills column
  // 2 with a space, and "b" goes to column 3 of the next row, its end.
  Load("ab\r\nxyz", 0, 3);
  Editor->PasteFromClipboard();
  EXPECT_EQ(Text(), "ab a\r\nxyzb");
  EXPECT_EQ(Editor->Row(), 1);
  EXPECT_EQ(Editor->Col(), 4);
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(Text(), "ab\r\nxyz");
}

TEST_F(Clipboard, BoxPastePastTheEndMakesRowsOfSpaces) {
  // Rows 2 and 3 do not exist yet; each is made with one space so that its line starts at the
  // box's column 1.
  Load("abc\r\nxyz", 1, 1);
  Editor->InsertBox("1\r\n2\r\n3\r\n");
  // No line break is added after the text's last row.
  EXPECT_EQ(Text(), "abc\r\nx1yz\r\n 2\r\n 3");
  EXPECT_EQ(Editor->Row(), 3);
  EXPECT_EQ(Editor->Col(), 2);
}

TEST_F(Clipboard, BoxPasteKeepsADoubleByteCharacterWhole) {
  // The character covers columns 0 and 1, so column 1 falls inside it and Y goes in after it.
  Load("ab\r\n" + kA + "c", 0, 1);
  Editor->InsertBox("X\r\nY");
  EXPECT_EQ(Text(), "aXb\r\n" + kA + "Yc");
}

TEST_F(Clipboard, BoxPasteOverANormalSelectionDuplicatesNothing) {
  Load("abc\r\ndef\r\nghi\r\njkl");
  Select(0, 1, 2, 1);
  Editor->InsertBox("1\r\n2");
  // The three selected rows became one remainder row: line 1 goes there,
  // line 2 into the next row; the rest stays once.
  EXPECT_EQ(Text(), "a1hi\r\nj2kl");
  EXPECT_EQ(UndoAll(), 1);
  EXPECT_EQ(Text(), "abc\r\ndef\r\nghi\r\njkl");
}

TEST_F(Clipboard, BoxPasteAfterATabPutsTheCaretAfterTheLastLine) {
  Apply({.TabSpaceCount = 4});
  // With tabs of four columns, column 4 is the place just after the tab. The caret ends at column
  // 5, counted in cells and not in bytes.
  Load("\tab\r\n\tcd", 0, 4);
  Editor->InsertBox("X\r\nY");
  EXPECT_EQ(Text(), "\tXab\r\n\tYcd");
  EXPECT_EQ(Editor->Row(), 1);
  EXPECT_EQ(Editor->Col(), 5);
}

TEST_F(Clipboard, PlainTextPastesAsAStreamEvenInBoxMode) {
  Board().SetAsText("1\n2");
  Load("ab\r\ncd", 0, 1);
  Editor->SetSelectionMode(smBox);
  Editor->PasteFromClipboard();
  EXPECT_EQ(Text(), "a1\r\n2b\r\ncd");
  EXPECT_EQ(Editor->Row(), 1);
  EXPECT_EQ(Editor->Col(), 1);
}

TEST_F(Clipboard, CrOnlyTextPastesWithCrLf) {
  // Each CR becomes one CR LF, the last one too, so the caret ends at the start of row 2, before
  // the "b".
  Board().SetAsText("x\ry\r");
  Load("ab", 0, 1);
  Editor->PasteFromClipboard();
  EXPECT_EQ(Text(), "ax\r\ny\r\nb");
  EXPECT_EQ(Editor->Row(), 2);
  EXPECT_EQ(Editor->Col(), 0);
}

TEST_F(Clipboard, PasteWithoutTextDoesNothing) {
  Board().SetBuffer(TEditor::BoxFormat(), std::string("a\0", 2));
  // Clear drops the box format just put, so the paste finds no format at all.
  Board().Clear();
  Load("ab", 0, 1);
  Editor->PasteFromClipboard();
  EXPECT_EQ(Text(), "ab");
  EXPECT_FALSE(Editor->CanUndo());
}

TEST_F(Clipboard, CutDeletesWhatWasCopied) {
  Load("abc\r\ndef");
  Select(0, 1, 1, 1);
  Editor->CutToClipboard();
  EXPECT_EQ(Board().AsText(), "bc\r\nd");
  EXPECT_EQ(Text(), "aef");
  EXPECT_EQ(UndoAll(), 1);
}

TEST_F(Clipboard, BoxCutAndPasteRoundTrip) {
  Load("abcd\r\nef\r\nghij");
  BoxSelect(0, 1, 2, 3);
  Editor->CutToClipboard();
  EXPECT_EQ(Text(), "ad\r\ne\r\ngj");
  EXPECT_EQ(Board().AsText(), "bc\r\nf\r\nhi\r\n");
  // The cut closed the gap, so pasting at the box's top left corner puts each piece back. The line
  // break after "hi" makes no fourth line.
  Editor->SetRowCol(0, 1);
  Editor->PasteFromClipboard();
  EXPECT_EQ(Text(), "abcd\r\nef\r\nghij");
}

TEST_F(Clipboard, CutThatCannotCopyDeletesNothing) {
  auto editor = TEditor::Create<TBusyClipboardEditor>();
  PlaceFocused(*editor);
  SetText(*editor, "abc");
  // The selection is made by hand, as the fixture's helpers work on its own editor: the anchor at
  // column 0, then the caret moved and the selection updated to it.
  editor->SetRowCol(0, 0);
  editor->StartSelection();
  editor->SetRowCol(0, 2);
  editor->UpdateSelection();
  EXPECT_THROW(editor->CutToClipboard(), Exception);
  EXPECT_EQ(editor->Rows()->DocumentText(), "abc");
  EXPECT_TRUE(editor->Selected());
}

TEST_F(Clipboard, CutOfTextWithAZeroByteDeletesNothing) {
  // Text under CF_TEXT ends at its first NUL, so a copy would lose the "b"; the cut throws before
  // it deletes. The length 3 keeps the NUL in the string.
  Load(std::string("a\0b", 3));
  Select(0, 0, 0, 3);
  EXPECT_THROW(Editor->CutToClipboard(), Exception);
  EXPECT_EQ(Text(), std::string("a\0b", 3));
}

TEST_F(Clipboard, ReadOnlyCutOnlyCopies) {
  Load("abc");
  Select(0, 0, 0, 2);
  Editor->SetReadOnly(true);
  Editor->CutToClipboard();
  EXPECT_EQ(Board().AsText(), "ab");
  EXPECT_EQ(Text(), "abc");
}

}  // namespace
}  // namespace tarn::test
