// The edits of the typing keys: typed text (insert, overwrite, virtual
// space), Backspace (deleting, un-indenting, joining), Delete (deleting,
// joining, the final line break), Enter (splitting, indenting) and Tab. Each
// case checks the text, the caret, one undo step back to the loaded text and
// the redo forward again.
#include "key_edit_cases.h"

namespace tarn::test {
namespace {

// The whole string goes in with one call, so a case that types several characters, such as "WXYZ",
// is still expected to undo in one step.
void Type(TEditor& E, const std::string& S) {
  E.InsertTypedText(S);
}

// The defaults still let the caret stand right of a row's end: typing x at column 6 of "ab" fills
// columns 2 to 5 with spaces first.
const TEditSettings kPlain{};
// Typed text replaces what it covers. Covering half of a double-byte character leaves a space for
// the other half, so the columns behind it stay put.
const TEditSettings kOverwrite{.Overwrite = true};
// The caret may rest inside a tab's fill. In "a\tb" the tab covers columns 1 to 3, and Backspace
// or Delete at column 2 removes the whole tab and puts the caret at column 1.
const TEditSettings kInTab{.InTab = true};
const TEditSettings kAuto{.AutoIndent = true};
// The same indentation as kAuto but written with tabs: four columns become one tab, and the caret
// still lands on column 4.
const TEditSettings kAutoTabs{.AutoIndent = true, .TabIndent = true};
// An empty row has no indentation of its own to carry on, so Enter there takes it from the last
// row above with text: 3 columns from "   x".
const TEditSettings kPrevSpace{.AutoIndent = true, .PrevSpaceIndent = true};
// Backspace in the indentation goes back to that of a less indented row above, here from column 6
// to 2, or to column 0 when there is none.
const TEditSettings kUnIndent{.BackSpaceUnIndent = true};
// The tab becomes as many spaces as reach the next stop: three from column 1 to column 4.
const TEditSettings kSoft{.SoftTab = true};
const TEditSettings kWrap20{.WrapByte = 20};
// Two bytes short of the 20-byte wrap, so "st" or one double-byte character fills row 0 exactly
// and what follows starts row 1. It must stay defined above kCases, which copies it while the
// file's constants are initialized in order.
const std::string k18 = "abcdefghijklmnopqr";  // 18 letters

// Each entry gives name, settings, text, caret row and column, the edit, then the text and caret
// wanted. Columns are cells, not bytes: a tab reaches the next multiple of 4. For a wrapped text
// the caret is given in wrapped rows: WXYZ typed at column 18 ends at cell 22, which is row 1,
// column 2. Where the text wanted equals the text before, the edit must record no undo step and
// leave the document unmodified.
const TKeyCase kCases[] = {
    // Typing.
    {"type into virtual space", kPlain, "ab", 0, 6, [](TEditor& e) { Type(e, "x"); }, "ab    x", 0,
     7},
    {"type in the middle", kPlain, "ab\r\ncd", 1, 1, [](TEditor& e) { Type(e, kA); },
     "ab\r\nc" + kA + "d", 1, 3},
    {"type on the place after the last break", kPlain, "ab\r\n", 1, 2,
     [](TEditor& e) { Type(e, "x"); }, "ab\r\n  x", 1, 3},
    {"type into an empty text", kPlain, "", 0, 0, [](TEditor& e) { Type(e, "q"); }, "q", 0, 1},
    {"overwrite a letter", kOverwrite, "abc", 0, 1, [](TEditor& e) { Type(e, "X"); }, "aXc", 0, 2},
    {"overwrite half a double-byte character", kOverwrite, kA + "b", 0, 0,
     [](TEditor& e) { Type(e, "A"); }, "A b", 0, 1},
    {"overwrite past the end appends", kOverwrite, "ab", 0, 2, [](TEditor& e) { Type(e, "XY"); },
     "abXY", 0, 4},
    {"overwrite across a wrapped row", TEditSettings{.Overwrite = true, .WrapByte = 20},
     k18 + "stuvw", 0, 18, [](TEditor& e) { Type(e, "WXYZ"); }, k18 + "WXYZw", 1, 2},
    {"lone CR and LF stored as CR LF, caret after them", kPlain, "ab", 0, 1,
     [](TEditor& e) { e.ReplaceSelection("1\r2\n3"); }, "a1\r\n2\r\n3b", 2, 1},
    // Backspace.
    {"backspace a letter", kPlain, "abc", 0, 2, [](TEditor& e) { e.BackspaceEdit(); }, "ac", 0, 1},
    {"backspace a double-byte character", kPlain, "a" + kA + "b", 0, 3,
     [](TEditor& e) { e.BackspaceEdit(); }, "ab", 0, 1},
    {"backspace after a tab deletes the tab", kPlain, "a\tb", 0, 4,
     [](TEditor& e) { e.BackspaceEdit(); }, "ab", 0, 1},
    {"backspace inside a tab's fill deletes the tab", kInTab, "a\tb", 0, 2,
     [](TEditor& e) { e.BackspaceEdit(); }, "ab", 0, 1},
    {"backspace in virtual space moves only", kPlain, "ab", 0, 5,
     [](TEditor& e) { e.BackspaceEdit(); }, "ab", 0, 4},
    {"backspace joins lines", kPlain, "ab\r\ncd", 1, 0, [](TEditor& e) { e.BackspaceEdit(); },
     "abcd", 0, 2},
    {"backspace on the place after the last break", kPlain, "ab\r\n", 1, 0,
     [](TEditor& e) { e.BackspaceEdit(); }, "ab", 0, 2},
    {"backspace at a wrapped row's start eats the last character above", kWrap20, k18 + "stuv", 1,
     0, [](TEditor& e) { e.BackspaceEdit(); }, k18 + "suv", 0, 19},
    {"backspace at a wrapped row's start after a double-byte character", kWrap20, k18 + kA + "uv",
     1, 0, [](TEditor& e) { e.BackspaceEdit(); }, k18 + "uv", 0, 18},
    {"un-indent to the row above", kUnIndent, "  a\r\n      b", 1, 6,
     [](TEditor& e) { e.BackspaceEdit(); }, "  a\r\n  b", 1, 2},
    {"un-indent with nothing less indented above", kUnIndent, "    a\r\n    b", 1, 4,
     [](TEditor& e) { e.BackspaceEdit(); }, "    a\r\nb", 1, 0},
    {"un-indent an all-blank row", kUnIndent, " x\r\n    ", 1, 4,
     [](TEditor& e) { e.BackspaceEdit(); }, " x\r\n ", 1, 1},
    {"un-indent on the place after the last break", TEditSettings{.BackSpaceUnIndent = true},
     "  a\r\n", 1, 4, [](TEditor& e) { e.BackspaceEdit(); }, "  a\r\n", 1, 2},
    {"un-indent off: one space", kPlain, "  a\r\n      b", 1, 6,
     [](TEditor& e) { e.BackspaceEdit(); }, "  a\r\n     b", 1, 5},
    // Delete.
    {"delete a letter", kPlain, "abc", 0, 1, [](TEditor& e) { e.DeleteEdit(); }, "ac", 0, 1},
    {"delete a double-byte character", kPlain, kA + kI, 0, 2, [](TEditor& e) { e.DeleteEdit(); },
     kA, 0, 2},
    {"delete on a tab's fill deletes the tab", kInTab, "a\tb", 0, 2,
     [](TEditor& e) { e.DeleteEdit(); }, "ab", 0, 1},
    {"delete joins, the gap filled", kPlain, "ab\r\ncd", 0, 4, [](TEditor& e) { e.DeleteEdit(); },
     "ab  cd", 0, 4},
    {"delete the final line break", kPlain, "ab\r\n", 0, 2, [](TEditor& e) { e.DeleteEdit(); },
     "ab", 0, 2},
    // Enter.
    {"enter splits", kPlain, "abc", 0, 1, [](TEditor& e) { e.EnterEdit(); }, "a\r\nbc", 1, 0},
    {"enter carries no virtual spaces", kPlain, "ab", 0, 5, [](TEditor& e) { e.EnterEdit(); },
     "ab\r\n", 1, 0},
    {"enter on the place after the last break", kPlain, "ab\r\n", 1, 0,
     [](TEditor& e) { e.EnterEdit(); }, "ab\r\n\r\n", 2, 0},
    {"enter auto-indents", kAuto, "    abc", 0, 6, [](TEditor& e) { e.EnterEdit(); },
     "    ab\r\n    c", 1, 4},
    {"enter auto-indents with tabs", kAutoTabs, "    abc", 0, 6, [](TEditor& e) { e.EnterEdit(); },
     "    ab\r\n\tc", 1, 4},
    {"enter inside the indentation keeps the caret's column", kAuto, "    abc", 0, 2,
     [](TEditor& e) { e.EnterEdit(); }, "  \r\n    abc", 1, 2},
    {"enter on an empty row indents like the last text line", kPrevSpace, "   x\r\n\r\n", 1, 0,
     [](TEditor& e) { e.EnterEdit(); }, "   x\r\n\r\n   \r\n", 2, 3},
    // Tab.
    {"tab inserts a tab", kPlain, "ab", 0, 1, [](TEditor& e) { e.TabEdit(); }, "a\tb", 0, 4},
    {"soft tab inserts spaces to the stop", kSoft, "ab", 0, 1, [](TEditor& e) { e.TabEdit(); },
     "a   b", 0, 4},
    {"tab in overwrite mode only moves", kOverwrite, "abcdef", 0, 1,
     [](TEditor& e) { e.TabEdit(); }, "abcdef", 0, 4},
};

// A suite of its own ties kCases to this test alone, although the loading and checking are
// inherited.
class KeyEdits : public KeyEditTest {};

TEST_P(KeyEdits, EditUndoRedo) {
  LoadCase();
  // Read after LoadCase, so the baseline holds whatever loading leaves and the comparison measures
  // the edit alone.
  const int hides = Editor->CaretHideCount(), underline = Editor->UnderlineHideCount();
  EditCase();
  // Hides nest, so an edit that hides once more than it shows would leave the caret or the
  // underline hidden afterwards. The caret-only cases must balance too.
  EXPECT_EQ(Editor->CaretHideCount(), hides);
  EXPECT_EQ(Editor->UnderlineHideCount(), underline);
  // This comes last because it undoes and redoes the text; the checks above need the state the
  // edit itself left.
  ExpectOneUndoStep();
}

// Names must stay distinct after KeyCaseName turns each character that is not a letter or digit
// into '_': two names differing only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Cases, KeyEdits, ::testing::ValuesIn(kCases), KeyCaseName);

}  // namespace
}  // namespace tarn::test
