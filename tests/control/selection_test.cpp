// The selection: its state machine, range and rectangle in normal mode, the
// text and length of a selection, selection by offsets, select-all, row
// selection from the left margin, and edits over a selection.
#include <functional>
#include <random>

#include "edit_fixture.h"
#include "editor/text/dbcs_text.h"

namespace tarn::test {
namespace {

using Selection = EditTest;

// StartSelection alone only puts the editor in state 1, with Selected false and no text. The first
// UpdateSelection makes it a selection even though the caret has not moved, so Selected is true
// while SelLength is 0. Selected therefore does not imply that there are any bytes to act on.
TEST_F(Selection, AClickWithoutMovingSelectsNothing) {
  Load("abc", 0, 1);
  Editor->StartSelection();
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Editor->SelectionState(), 1);
  EXPECT_EQ(Editor->SelText(), "");
  Editor->UpdateSelection();
  EXPECT_TRUE(Editor->Selected());
  EXPECT_EQ(Editor->SelLength(), 0);
}

// SelEndIndex is inclusive: it names the last byte taken, not the one after it. A caret at column
// 0 has no byte before it on its row, so the index is -1 while the end row stays the caret's. The
// line break before that row counts as two bytes, which makes "def" plus the break 5.
TEST_F(Selection, EndingAtARowStartSelectsTheLineBreak) {
  Load("abcdef\r\nxyz");
  Select(0, 3, 1, 0);
  EXPECT_EQ(Editor->SelStartIndex(), 3);
  EXPECT_EQ(Editor->SelEndIndex(), -1);
  EXPECT_EQ(Editor->SelText(), "def\r\n");
  EXPECT_EQ(Editor->SelLength(), 5);
}

// In normal mode the left and right columns belong to the start and the end of the range; they are
// not a minimum and a maximum. From column 10 of "abcd" to column 2 of the last row they are 4 and
// 2, so left may be greater than right. The start index 4 is one past d, so the text begins with
// the line break.
TEST_F(Selection, RangeAndRectangleInEveryOrder) {
  Apply({.FreeCaret = true});
  Load("abcd\r\nxy\r\nlmnopq");
  struct TCase {
    int R1, C1, R2, C2;
    int StartRow, StartIndex, EndRow, EndIndex, Left, Right;
    std::string Text;
  } cases[] = {
      {0, 1, 0, 3, 0, 1, 0, 2, 1, 3, "bc"},
      {0, 3, 0, 1, 0, 1, 0, 2, 1, 3, "bc"},
      {0, 10, 2, 2, 0, 4, 2, 1, 4, 2, "\r\nxy\r\nlm"},  // the anchor column clipped to 4
      {2, 2, 0, 10, 0, 4, 2, 1, 4, 2, "\r\nxy\r\nlm"},
      {1, 1, 2, 0, 1, 1, 2, -1, 1, 0, "y\r\n"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.R1 << "," << c.C1 << " -> " << c.R2 << "," << c.C2);
    Select(c.R1, c.C1, c.R2, c.C2);
    EXPECT_EQ(Editor->SelStartRow(), c.StartRow);
    EXPECT_EQ(Editor->SelStartIndex(), c.StartIndex);
    EXPECT_EQ(Editor->SelEndRow(), c.EndRow);
    EXPECT_EQ(Editor->SelEndIndex(), c.EndIndex);
    EXPECT_EQ(Editor->SelLeftCol(), c.Left);
    EXPECT_EQ(Editor->SelRightCol(), c.Right);
    EXPECT_EQ(Editor->SelText(), c.Text);
    EXPECT_EQ(Editor->SelLength(), static_cast<int>(c.Text.size()));
    Editor->CancelSelection();
  }
}

// At 20 bytes a row the alphabet fills row 0 up to t, row 1 holds "uvwxyz" and "next" becomes row
// 2. The selection takes "st", all of row 1 and "ne": nothing is put between t and u, while the
// real line break after z stays.
TEST_F(Selection, WrappedRowsJoinWithoutALineBreak) {
  Apply({.WrapByte = 20});
  Load("abcdefghijklmnopqrstuvwxyz\r\nnext");
  // If the line did not wrap there would be no row 2 to select to, so the test stops here.
  ASSERT_EQ(Editor->RowEnd(0), ekWrapped);
  Select(0, 18, 2, 2);
  EXPECT_EQ(Editor->SelText(), "stuvwxyz\r\nne");
  EXPECT_EQ(Editor->SelStart(), 18);
}

// The length is counted in bytes from the caret, with a line break as two. From offset 2, five
// bytes are c, d, the two of the break, and x, which leaves the caret after x.
TEST_F(Selection, SelLengthWalksOverALineBreak) {
  Load("abcd\r\nxyz", 0, 2);
  Editor->SetSelLength(5);
  EXPECT_EQ(Editor->SelText(), "cd\r\nx");
  EXPECT_EQ(Editor->Row(), 1);
  EXPECT_EQ(Editor->Col(), 1);
  // Landing inside the line break: the end of that row.
  Editor->SetSelStart(2);
  // The break occupies offsets 4 and 5, so 2 + 3 ends between its two bytes. The selection stops
  // after d and never takes half a break.
  Editor->SetSelLength(3);
  EXPECT_EQ(Editor->SelText(), "cd");
  // Past the end: to the end of the text.
  Editor->SetSelStart(1);
  Editor->SetSelLength(100);
  EXPECT_EQ(Editor->SelText(), "bcd\r\nxyz");
}

// The fixed seed gives the same text on every run, so a failing offset can be reproduced. Setting
// and reading SelStart must be inverse to each other whether or not the rows wrap.
TEST_F(Selection, SelStartRoundTripsOverEveryCharacterBoundary) {
  std::mt19937 random(11);
  const std::string pieces[] = {"a", "b", " ", "\t", kA, kI, "\r\n"};
  for (int wrap : {0, 20, 27}) {
    SCOPED_TRACE(wrap);
    if (wrap > 0) Apply({.WrapByte = wrap});
    std::string text;
    for (int i = 0; i < 300; ++i) text += pieces[random() % std::size(pieces)];
    Load(text);
    const int length = Editor->GetTextLen();
    // A wrap must add nothing to the length. The loops below use positions in the loaded string as
    // editor offsets, which only works if both count the same bytes.
    ASSERT_EQ(length, static_cast<int>(text.size()));
    // Every boundary between characters, never inside a line break or a
    // double-byte character.
    for (size_t p = 0; p <= text.size();) {
      Editor->SetSelStart(static_cast<int>(p));
      ASSERT_EQ(Editor->SelStart(), static_cast<int>(p)) << "offset " << p;
      // The offset after the last byte is checked too, and the loop leaves before it would read a
      // character there.
      if (p == text.size()) break;
      // For a letter, a line break and a double-byte character in turn, the offsets tried are 0,
      // 1, 3 and 5.
      p += text.compare(p, 2, "\r\n") == 0 ? 2 : CharLengthAt(text, p);
    }
    // And a random selection's length is its text's.
    for (int i = 0; i < 50; ++i) {
      // This offset may fall inside a line break or a double-byte character, so the comparison
      // below uses the SelStart read back from the editor and not this value.
      const int start = static_cast<int>(random() % (text.size() + 1));
      Editor->SetSelStart(start);
      Editor->SetSelLength(static_cast<int>(random() % 40) + 1);
      EXPECT_EQ(Editor->SelLength(), static_cast<int>(Editor->SelText().size()));
      EXPECT_EQ(text.substr(static_cast<size_t>(Editor->SelStart()), Editor->SelText().size()),
                Editor->SelText());
      // The same rows as a box: the length still counts what the text holds.
      Editor->SetSelectionMode(smBox);
      // A box's text is made of pieces of rows, each followed by a line break, so it need not be
      // one stretch of the document. Only its length is compared, not its place in the text.
      EXPECT_EQ(Editor->SelLength(), static_cast<int>(Editor->SelText().size()));
      Editor->SetSelectionMode(smNormal);
    }
    Editor->SelectAll();
    EXPECT_EQ(Editor->SelLength(), length);
  }
}

// A hide count of 0 afterwards means that selecting everything leaves no caret hide open.
TEST_F(Selection, SelectAllSelectsTheWholeText) {
  Load("ab\r\n" + kA + "\r\nc");
  Editor->SelectAll();
  EXPECT_EQ(Editor->SelText(), Text());
  EXPECT_EQ(Editor->CaretHideCount(), 0);
}

// The start cell is inside and the end cell is outside: (0, 2) and (2, 0) belong to the selection,
// (2, 1) does not. A row below the text answers false.
TEST_F(Selection, IsInSelection) {
  Load("abcd\r\nefgh\r\nijkl");
  Select(0, 2, 2, 1);
  EXPECT_FALSE(Editor->IsInSelection(0, 1));
  EXPECT_TRUE(Editor->IsInSelection(0, 2));
  EXPECT_TRUE(Editor->IsInSelection(1, 0));
  EXPECT_TRUE(Editor->IsInSelection(2, 0));
  EXPECT_FALSE(Editor->IsInSelection(2, 1));
  EXPECT_FALSE(Editor->IsInSelection(3, 0));
}

// The anchor and caret are kept when the mode changes. Columns 1 to 3 of the three rows become
// "bc", "y" and "mn", each with a line break, the last one included. Setting the mode it already
// has does not fire the event again.
TEST_F(Selection, ModeChangeRecomputesAndFiresOnce) {
  Load("abcd\r\nxy\r\nlmno");
  int fired = 0;
  Editor->OnSelectionModeChange = [&fired](TObject*) { ++fired; };
  Select(0, 1, 2, 3);
  EXPECT_EQ(Editor->SelLeftCol(), 1);
  EXPECT_EQ(Editor->SelRightCol(), 3);
  Editor->SetSelectionMode(smBox);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(Editor->SelText(), "bc\r\ny\r\nmn\r\n");
  Editor->SetSelectionMode(smBox);
  EXPECT_EQ(fired, 1);
}

// A row is taken together with its line break. The last row has none, so only "ef" is selected,
// and the caret is then expected at column 0 of that same row.
TEST_F(Selection, RowSelection) {
  Load("ab\r\ncd\r\nef");
  Editor->StartRowSelection(0);
  EXPECT_TRUE(Editor->RowSelecting());
  EXPECT_EQ(Editor->SelText(), "ab\r\n");
  Editor->ExtendRowSelection(1);
  EXPECT_EQ(Editor->SelText(), "ab\r\ncd\r\n");
  Editor->EndRowSelection();
  // Upwards from a lower row: the rows between, each whole.
  Editor->StartRowSelection(1);
  Editor->ExtendRowSelection(0);
  EXPECT_EQ(Editor->SelText(), "ab\r\ncd\r\n");
  // The last row of a text without a final line break.
  Editor->StartRowSelection(2);
  EXPECT_EQ(Editor->SelText(), "ef");
  EXPECT_EQ(Editor->Row(), 2);
  EXPECT_EQ(Editor->Col(), 0);
}

// Each case removes everything from c to g, which leaves "ab" and "hi" to join around whatever is
// inserted. The caret ends after the insertion: column 3 after "X", but row 1, column 1 after
// "1\r\n2".
TEST_F(Selection, EditsOverASelectionAreOneStep) {
  struct TCase {
    const char* Name;
    std::function<void(TEditor&)> Edit;
    std::string After;
    int Row, Col;
  } cases[] = {
      {"type", [](TEditor& e) { e.InsertTypedText("X"); }, "abXhi", 0, 3},
      {"replace", [](TEditor& e) { e.ReplaceSelection("1\r\n2"); }, "ab1\r\n2hi", 1, 1},
      {"delete", [](TEditor& e) { e.DeleteSelection(); }, "abhi", 0, 2},
      {"backspace", [](TEditor& e) { e.BackspaceEdit(); }, "abhi", 0, 2},
      {"delete key", [](TEditor& e) { e.DeleteEdit(); }, "abhi", 0, 2},
      {"enter", [](TEditor& e) { e.EnterEdit(); }, "ab\r\nhi", 1, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Load("abc\r\ndef\r\nghi");
    Select(0, 2, 2, 1);
    // Read while the selection stands, so the count includes the hide that the selection holds.
    // The expected value after the edit is therefore one lower.
    const int underline = Editor->UnderlineHideCount();
    c.Edit(*Editor);
    EXPECT_FALSE(Editor->Selected());
    EXPECT_EQ(Text(), c.After);
    EXPECT_EQ(Editor->Row(), c.Row);
    EXPECT_EQ(Editor->Col(), c.Col);
    EXPECT_EQ(Editor->UnderlineHideCount(), underline - 1);  // the selection's hide given back
    // Enter over a selection takes two undo steps, the other edits one. The std::string makes this
    // a comparison of characters; two char pointers would be compared by address.
    EXPECT_EQ(UndoAll(), c.Name == std::string("enter") ? 2 : 1);
    EXPECT_EQ(Text(), "abc\r\ndef\r\nghi");
  }
}

// The first edits run without a selection. One is made only before DeleteSelection, so that this
// call has something to refuse.
TEST_F(Selection, NothingChangesWhileReadOnly) {
  Load("abc\r\ndef", 0, 1);
  Editor->SetReadOnly(true);
  Editor->InsertTypedText("x");
  Editor->ReplaceSelection("y");
  Editor->BackspaceEdit();
  Editor->DeleteEdit();
  Editor->EnterEdit();
  Editor->TabEdit();
  Editor->InsertBox("z");
  Select(0, 0, 1, 1);
  Editor->DeleteSelection();
  EXPECT_EQ(Text(), "abc\r\ndef");
  EXPECT_FALSE(Editor->CanUndo());
  EXPECT_FALSE(Editor->Modified());
}

// An Undo or Redo refused while read-only must not use up its step: the same Undo works once the
// editor is writable again.
TEST_F(Selection, UndoAndRedoWaitWhileReadOnly) {
  Load("abc", 0, 3);
  Editor->InsertTypedText("d");
  Editor->SetReadOnly(true);
  Editor->Undo();
  EXPECT_EQ(Text(), "abcd");
  Editor->SetReadOnly(false);
  Editor->Undo();
  EXPECT_EQ(Text(), "abc");
  Editor->SetReadOnly(true);
  Editor->Redo();
  EXPECT_EQ(Text(), "abc");
}

// Neither the Backspace at the start of the text nor the cut of an empty selection may leave a
// step behind. Only the Delete records one, so a single Undo empties the history.
TEST_F(Selection, AnEditChangingNoByteRecordsNothing) {
  Load("abc", 0, 0);
  Editor->BackspaceEdit();  // at the start of the text
  Select(0, 1, 0, 1);
  ASSERT_TRUE(Editor->Selected());
  Editor->CutToClipboard();
  EXPECT_FALSE(Editor->Selected());
  Editor->DeleteEdit();  // deletes the a
  Editor->Undo();
  EXPECT_FALSE(Editor->CanUndo());
  EXPECT_EQ(Text(), "abc");
}

// This editor is never placed on a form. The anchor is where the caret stands at StartSelection,
// so each selection is made in the order caret, start, caret, update.
TEST_F(Selection, TypingOverASelectionEndsItAlsoWithoutAWindow) {
  auto editor = TEditor::Create<TTestEditor>();
  SetText(*editor, "abc\r\ndef");
  editor->SetRowCol(0, 1);
  editor->StartSelection();
  editor->SetRowCol(1, 1);
  editor->UpdateSelection();
  ASSERT_TRUE(editor->Selected());
  const int underline = editor->UnderlineHideCount();
  editor->InsertTypedText("X");
  EXPECT_FALSE(editor->Selected());
  EXPECT_EQ(editor->Rows()->DocumentText(), "aXef");
  EXPECT_EQ(editor->UnderlineHideCount(), underline - 1);
  editor->SetRowCol(0, 0);
  editor->StartSelection();
  editor->SetRowCol(0, 2);
  editor->UpdateSelection();
  // The box replaces "aX", which leaves "ef". Its first line goes in at column 0 of that row, and
  // its second needs a new row below, giving "1ef" and "2".
  editor->InsertBox("1\r\n2");
  EXPECT_FALSE(editor->Selected());
  EXPECT_EQ(editor->Rows()->DocumentText(), "1ef\r\n2");
}

// The hide must be given back together with the selection. Otherwise the count would stay one too
// high with no selection left to lower it.
TEST_F(Selection, ShareRowsEndsTheSelection) {
  Load("abc\r\ndef");
  Select(0, 1, 1, 1);
  const int underline = Editor->UnderlineHideCount();
  auto other = TEditor::Create<TTestEditor>();
  Place(*other);
  Editor->ShareRows(other.get());
  EXPECT_FALSE(Editor->Selected());
  EXPECT_EQ(Editor->UnderlineHideCount(), underline - 1);
}

}  // namespace
}  // namespace tarn::test
