// Every operation that changes the text, in one table: it is one undo step
// (Undo gives the text back, Redo the result), and when the change handler
// throws, the caret's and the underline's hide counters come back to where
// they were and the handler's exception reaches the caller.
#include <functional>
#include <stdexcept>

#include "edit_fixture.h"
#include "platform/headless/headless_clipboard.h"

namespace tarn::test {
namespace {

// The table's steps reach the fixture's helpers.
class EditOperations : public EditTest {
 public:
  using EditTest::Editor;
  using EditTest::Select;
  THeadlessClipboard& Board() { return Headless.HeadlessClipboard(); }
  // The mode is set before Select, so the selection is made as a box. The corners may come in
  // either order: "cut a box" goes from (2, 2) to (0, 1) and removes the same column 1 as "delete
  // a box" does from (0, 1) to (2, 2).
  void BoxSelect(int R1, int C1, int R2, int C2) {
    Editor->SetSelectionMode(smBox);
    Select(R1, C1, R2, C2);
  }
};

struct TOperation {
  const char* Name;
  // Places the caret or the selection and fills the clipboard.
  std::function<void(EditOperations&)> Prepare;
  std::function<void(TEditor&)> Run;
  std::string After;
};

const std::string kBefore = "abc\r\ndef\r\nghi";

// A new entry has to change kBefore in a single undo step and reach OnChange at least once. An
// operation that leaves the text alone would fail the Modified, UndoAll and EXPECT_THROW checks
// below.
const TOperation kOperations[] = {
    {"type", [](EditOperations& t) { t.Editor->SetRowCol(0, 1); },
     [](TEditor& e) { e.InsertTypedText("X"); }, "aXbc\r\ndef\r\nghi"},
    {"type over a selection", [](EditOperations& t) { t.Select(0, 1, 1, 1); },
     [](TEditor& e) { e.InsertTypedText("X"); }, "aXef\r\nghi"},
    {"replace the selection", [](EditOperations& t) { t.Select(0, 1, 1, 1); },
     [](TEditor& e) { e.ReplaceSelection("1\r\n2"); }, "a1\r\n2ef\r\nghi"},
    {"delete the selection", [](EditOperations& t) { t.Select(0, 1, 1, 1); },
     [](TEditor& e) { e.DeleteSelection(); }, "aef\r\nghi"},
    {"delete a box", [](EditOperations& t) { t.BoxSelect(0, 1, 2, 2); },
     [](TEditor& e) { e.DeleteSelection(); }, "ac\r\ndf\r\ngi"},
    {"backspace joining lines", [](EditOperations& t) { t.Editor->SetRowCol(1, 0); },
     [](TEditor& e) { e.BackspaceEdit(); }, "abcdef\r\nghi"},
    {"delete joining lines", [](EditOperations& t) { t.Editor->SetRowCol(0, 3); },
     [](TEditor& e) { e.DeleteEdit(); }, "abcdef\r\nghi"},
    {"enter", [](EditOperations& t) { t.Editor->SetRowCol(0, 1); },
     [](TEditor& e) { e.EnterEdit(); }, "a\r\nbc\r\ndef\r\nghi"},
    {"tab", [](EditOperations& t) { t.Editor->SetRowCol(0, 1); }, [](TEditor& e) { e.TabEdit(); },
     "a\tbc\r\ndef\r\nghi"},
    {"insert a box", [](EditOperations& t) { t.Editor->SetRowCol(0, 1); },
     [](TEditor& e) { e.InsertBox("1\r\n2"); }, "a1bc\r\nd2ef\r\nghi"},
    {"paste text",
     [](EditOperations& t) {
       t.Board().SetAsText("P\r\nQ");
       t.Editor->SetRowCol(0, 1);
     },
     [](TEditor& e) { e.PasteFromClipboard(); }, "aP\r\nQbc\r\ndef\r\nghi"},
    {"paste a box",
     [](EditOperations& t) {
       t.Board().Open();
       // The explicit length 7 keeps the closing NUL in the buffer (two digits, two CR LF pairs,
       // one NUL). Built from the literal alone, the string would stop before it.
       t.Board().SetBuffer(CF_TEXT, std::string("1\r\n2\r\n\0", 7));
       // The same bytes go in under both formats, and the box format has to win: "1" and "2" land
       // at column 1 of two rows, where a plain paste would split "def" at the caret.
       t.Board().SetBuffer(TEditor::BoxFormat(), std::string("1\r\n2\r\n\0", 7));
       t.Board().Close();
       t.Editor->SetRowCol(1, 1);
     },
     [](TEditor& e) { e.PasteFromClipboard(); }, "abc\r\nd1ef\r\ng2hi"},
    {"cut", [](EditOperations& t) { t.Select(0, 1, 1, 1); }, [](TEditor& e) { e.CutToClipboard(); },
     "aef\r\nghi"},
    {"cut a box", [](EditOperations& t) { t.BoxSelect(2, 2, 0, 1); },
     [](TEditor& e) { e.CutToClipboard(); }, "ac\r\ndf\r\ngi"},
    {"move the selection down", [](EditOperations& t) { t.Select(0, 0, 0, 2); },
     [](TEditor& e) { e.MoveSelectionTo(2, 1); }, "c\r\ndef\r\ngabhi"},
    {"move the selection up", [](EditOperations& t) { t.Select(2, 1, 2, 3); },
     [](TEditor& e) { e.MoveSelectionTo(0, 1); }, "ahibc\r\ndef\r\ng"},
    {"copy the selection", [](EditOperations& t) { t.Select(0, 0, 0, 2); },
     [](TEditor& e) { e.CopySelectionTo(2, 1); }, "abc\r\ndef\r\ngabhi"},
};

TEST_F(EditOperations, EachIsOneUndoStep) {
  for (const TOperation& op : kOperations) {
    SCOPED_TRACE(op.Name);
    // All entries share one editor, and the box entries leave smBox set, so the selection and the
    // mode are reset before the next text is loaded.
    Editor->CancelSelection();
    Editor->SetSelectionMode(smNormal);
    Load(kBefore);
    op.Prepare(*this);
    op.Run(*Editor);
    EXPECT_EQ(Text(), op.After);
    EXPECT_TRUE(Editor->Modified());
    EXPECT_EQ(UndoAll(), 1);
    EXPECT_EQ(Text(), kBefore);
    ASSERT_TRUE(Editor->CanRedo());
    Editor->Redo();
    EXPECT_EQ(Text(), op.After);
    // Nothing may be left to redo after one Redo, so the result comes back in one step too.
    EXPECT_FALSE(Editor->CanRedo());
  }
}

TEST_F(EditOperations, HideCountersComeBackWhenTheChangeHandlerThrows) {
  int changes = 0;
  for (const TOperation& op : kOperations) {
    SCOPED_TRACE(op.Name);
    // The throwing handler of the previous entry is taken off first. If the reset or Prepare
    // reached it, the exception would escape, as no EXPECT_THROW surrounds them.
    Editor->OnChange = nullptr;
    Editor->CancelSelection();
    Editor->SetSelectionMode(smNormal);
    Load(kBefore);
    op.Prepare(*this);
    const int caret = Editor->CaretHideCount();
    // A selection holds the underline hidden until the edit ends it.
    const int underline = Editor->UnderlineHideCount() - (Editor->Selected() ? 1 : 0);
    Editor->OnChange = [&changes](TObject*) {
      ++changes;
      throw std::runtime_error("change refused");
    };
    const int before = changes;
    EXPECT_THROW(op.Run(*Editor), std::runtime_error);
    // The count runs on over all entries, hence the comparison with its value just before the
    // operation. It shows that the handler really ran.
    EXPECT_GT(changes, before);
    EXPECT_EQ(Editor->CaretHideCount(), caret);
    EXPECT_EQ(Editor->UnderlineHideCount(), underline);
    // Undo and Redo of the change pass through the same steps.
    if (Editor->CanUndo()) {
      EXPECT_THROW(Editor->Undo(), std::runtime_error);
      EXPECT_EQ(Editor->CaretHideCount(), caret);
      EXPECT_EQ(Editor->UnderlineHideCount(), underline);
    }
    // This is asked after the Undo above, so a step that became redoable although its Undo threw
    // is redone here.
    if (Editor->CanRedo()) {
      EXPECT_THROW(Editor->Redo(), std::runtime_error);
      EXPECT_EQ(Editor->CaretHideCount(), caret);
      EXPECT_EQ(Editor->UnderlineHideCount(), underline);
    }
  }
  // The handler holds a reference to the local counter, while the editor belongs to the fixture
  // and outlives this body. Left in place, it could write to a dead variable during teardown.
  Editor->OnChange = nullptr;
}

}  // namespace
}  // namespace tarn::test
