// The typing keys' edits at the edges of the text and inside tabs: Delete
// at, beyond and after the end of the text does nothing and records
// nothing; with the caret allowed inside a tab's fill, typing and Enter
// there act at the tab itself; Delete at a wrapped row's end takes its last
// character; Enter and typing on the last row.
#include "key_edit_cases.h"

namespace tarn::test {
namespace {

const TEditSettings kPlain{};
const TEditSettings kInTab{.InTab = true};
const TEditSettings kWrap20{.WrapByte = 20};

const TKeyCase kEdges[] = {
    {"delete at the end of the text", kPlain, "ab", 0, 2, [](TEditor& e) { e.DeleteEdit(); }, "ab",
     0, 2},
    {"delete right of the end of the text", kPlain, "ab", 0, 5, [](TEditor& e) { e.DeleteEdit(); },
     "ab", 0, 5},
    {"delete on the place after the final line break", kPlain, "ab\r\n", 1, 0,
     [](TEditor& e) { e.DeleteEdit(); }, "ab\r\n", 1, 0},
    {"backspace at the start of the text", kPlain, "ab", 0, 0,
     [](TEditor& e) { e.BackspaceEdit(); }, "ab", 0, 0},
    // A column inside a tab's fill stands for the tab itself.
    {"type inside a tab's fill", kInTab, "a\tb", 0, 2, [](TEditor& e) { e.InsertTypedText("x"); },
     "ax\tb", 0, 2},
    {"enter inside a tab's fill", kInTab, "a\tb", 0, 2, [](TEditor& e) { e.EnterEdit(); },
     "a\r\n\tb", 1, 0},
    // Row 0 is wrapped after 20 bytes: its end is its last cell, so Delete
    // there takes the t and the text re-wraps behind it.
    {"delete at a wrapped row's end", kWrap20, "abcdefghijklmnopqrstuvwxyz", 0, 20,
     [](TEditor& e) { e.DeleteEdit(); }, "abcdefghijklmnopqrsuvwxyz", 0, 19},
    {"enter on the last row", kPlain, "ab\r\ncd", 1, 1, [](TEditor& e) { e.EnterEdit(); },
     "ab\r\nc\r\nd", 2, 0},
    {"type at the end of the last row", kPlain, "ab\r\ncd", 1, 2,
     [](TEditor& e) { e.InsertTypedText("\x82\xa0"); }, "ab\r\ncd\x82\xa0", 1, 4},
};

class KeyEditEdges : public KeyEditTest {};

TEST_P(KeyEditEdges, EditUndoRedo) {
  LoadCase();
  EditCase();
  ExpectOneUndoStep();
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyEditEdges, ::testing::ValuesIn(kEdges), KeyCaseName);

}  // namespace
}  // namespace tarn::test
