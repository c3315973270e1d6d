// The clipboard's contents after a copy and what a paste makes of the
// clipboard's: one emptying per copy, a box over a double-byte character
// and a tab carried to another editor as a rectangle, line breaks of every
// kind, a clipboard holding only the box format, and a clipboard that will
// not open for a copy or a paste.
#include "edit_fixture.h"
#include "platform/headless/headless_clipboard.h"

namespace tarn::test {
namespace {

// A clipboard another program holds open, with text of its own in it.
class TBusyClipboard : public THeadlessClipboard {
 public:
  TBusyClipboard() {
    SetAsText("theirs");
    Busy = true;
  }
  bool Busy = false;

 protected:
  bool DoOpen() override { return !Busy && THeadlessClipboard::DoOpen(); }
};

class TBusyClipboardEditor : public TTestEditor {
 public:
  explicit TBusyClipboardEditor(TCreation Key) : TTestEditor(Key) {}
  TBusyClipboard Board;

 protected:
  TClipboard& EditorClipboard() override { return Board; }
};

class ClipboardFormats : public EditTest {
 protected:
  THeadlessClipboard& Board() { return Headless.HeadlessClipboard(); }
  void BoxSelect(int R1, int C1, int R2, int C2) {
    Editor->SetSelectionMode(smBox);
    Select(R1, C1, R2, C2);
  }
  // Puts Bytes under CF_TEXT, and under the box format too when Box.
  void Put(const std::string& Bytes, bool Box) {
    Board().Open();
    Board().SetBuffer(CF_TEXT, Bytes);
    if (Box) Board().SetBuffer(TEditor::BoxFormat(), Bytes);
    Board().Close();
  }
};

TEST_F(ClipboardFormats, ACopyReplacesEverythingOnTheClipboardOnce) {
  // Text, a box and another program's format, put together.
  Board().Open();
  Board().SetBuffer(CF_TEXT, std::string("old\0", 4));
  Board().SetBuffer(TEditor::BoxFormat(), std::string("old\0", 4));
  Board().SetBuffer(0xC123, "other");
  Board().Close();
  ASSERT_EQ(Board().Formats().size(), 3u);
  Load("abc\r\ndef");
  const int emptied = Board().EmptyCount();
  Select(0, 1, 1, 1);
  Editor->CopyToClipboard();
  EXPECT_EQ(Board().EmptyCount(), emptied + 1);
  EXPECT_EQ(Board().Formats(), std::vector<uint32_t>{CF_TEXT});
  EXPECT_EQ(Board().GetBuffer(CF_TEXT), std::string("bc\r\nd\0", 6));
  // A box copy: both formats put within the one emptying.
  Editor->CancelSelection();
  BoxSelect(0, 1, 1, 3);
  Editor->CopyToClipboard();
  EXPECT_EQ(Board().EmptyCount(), emptied + 2);
  EXPECT_EQ(Board().Formats(), (std::vector<uint32_t>{CF_TEXT, TEditor::BoxFormat()}));
  EXPECT_FALSE(Board().IsOpen());
  // Without a selection nothing is copied.
  Editor->CancelSelection();
  Editor->CopyToClipboard();
  EXPECT_EQ(Board().EmptyCount(), emptied + 2);
}

TEST_F(ClipboardFormats, ABoxOverADoubleByteCharacterAndATabPastesAsARectangleElsewhere) {
  Apply({.TabSpaceCount = 4});
  // Row 0: a, あ over columns 1-2, b; row 1: a tab over 0-3, c, d.
  Load("a" + kA + "b\r\n\tcd");
  BoxSelect(0, 1, 1, 6);
  Editor->CopyToClipboard();
  const std::string box = kA + "b\r\ncd\r\n";
  EXPECT_EQ(Board().GetBuffer(CF_TEXT), box + std::string(1, '\0'));
  EXPECT_EQ(Board().GetBuffer(TEditor::BoxFormat()), box + std::string(1, '\0'));
  auto other = TEditor::Create<TTestEditor>();
  PlaceFocused(*other);
  SetText(*other, "xyz\r\nxyz\r\nxyz");
  other->SetRowCol(1, 1);
  other->PasteFromClipboard();
  EXPECT_EQ(other->Rows()->DocumentText(), "xyz\r\nx" + kA + "byz\r\nxcdyz");
  EXPECT_EQ(other->Row(), 2);
  EXPECT_EQ(other->Col(), 3);
}

TEST_F(ClipboardFormats, EveryKindOfLineBreakPastesAsCrLf) {
  struct TCase {
    const char* Name;
    std::string Clip;
    bool Box;
    std::string After;
    int Row, Col;
  } cases[] = {
      {"LF only", "x\ny\n", false, "ax\r\ny\r\nb\r\ncd", 2, 0},
      {"CR only", "x\ry", false, "ax\r\nyb\r\ncd", 1, 1},
      {"mixed", "1\r\n2\n3\r4", false, "a1\r\n2\r\n3\r\n4b\r\ncd", 3, 1},
      {"a box with LF only", "1\n2\n", true, "a1b\r\nc2d", 1, 2},
      {"a box with CR only", "1\r2", true, "a1b\r\nc2d", 1, 2},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Put(c.Clip + std::string(1, '\0'), c.Box);
    Load("ab\r\ncd", 0, 1);
    Editor->PasteFromClipboard();
    EXPECT_EQ(Text(), c.After);
    EXPECT_EQ(Editor->Row(), c.Row);
    EXPECT_EQ(Editor->Col(), c.Col);
    EXPECT_EQ(UndoAll(), 1);
  }
}

TEST_F(ClipboardFormats, OnlyTheBoxFormatIsNothingToPaste) {
  Board().Open();
  Board().SetBuffer(TEditor::BoxFormat(), std::string("1\r\n\0", 4));
  Board().Close();
  ASSERT_FALSE(Board().HasFormat(CF_TEXT));
  Load("ab\r\ncd", 0, 1);
  Editor->PasteFromClipboard();
  EXPECT_EQ(Text(), "ab\r\ncd");
  EXPECT_FALSE(Editor->CanUndo());
  EXPECT_FALSE(Editor->Modified());
}

TEST_F(ClipboardFormats, AClipboardThatWillNotOpenTakesNothingAndGivesNothing) {
  auto editor = TEditor::Create<TBusyClipboardEditor>();
  PlaceFocused(*editor);
  SetText(*editor, "abc");
  editor->Rows()->UndoObj().Clear();
  editor->SetModified(false);
  editor->SetRowCol(0, 0);
  editor->StartSelection();
  editor->SetRowCol(0, 2);
  editor->UpdateSelection();
  // A copy fails quietly; a paste changes nothing; a cut says so and keeps the text.
  editor->CopyToClipboard();
  editor->PasteFromClipboard();
  EXPECT_THROW(editor->CutToClipboard(), Exception);
  EXPECT_EQ(editor->Rows()->DocumentText(), "abc");
  EXPECT_TRUE(editor->Selected());
  EXPECT_FALSE(editor->CanUndo());
  EXPECT_FALSE(editor->Modified());
  editor->Board.Busy = false;
  EXPECT_EQ(editor->Board.AsText(), "theirs");
  // Once it opens again, the same editor pastes what it holds.
  editor->PasteFromClipboard();
  EXPECT_EQ(editor->Rows()->DocumentText(), "theirsc");
}

}  // namespace
}  // namespace tarn::test
