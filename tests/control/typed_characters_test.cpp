// Typing into the editor: WM_CHAR by code with ReadOnly, WantTabs, Shift
// and Ctrl and OnKeyPress; a double-byte character arriving as two
// WM_CHARs; Delete; Shift with the caret keys selecting; the input
// method's result inserted once with its echo skipped; the candidate
// window hiding the caret once.
#include "editor/text/lead_bytes.h"
#include "editor_fixture.h"

namespace tarn::test {
namespace {

// These are Shift-JIS bytes, written as escapes so that the encoding of the source file cannot
// change them. The first byte of each pair is the lead, the second the trail.
const std::string A = "\x82\xA0";    // あ
const std::string Kan = "\x8A\xBF";  // 漢
const std::string Kana = "\xB1";     // ｱ, half-width

// The tests type by sending window messages, so they cover the message handlers as well as the
// edits behind them. The editor has the focus from the start, which the caret test relies on.
class Typing : public EditorTest {
 protected:
  Typing() : Editor(TEditor::Create<TTestEditor>()) {
    PlaceFocused(*Editor, 400, 330);
    Editor->Caret().FreeCaret = false;
  }
  // Only WM_CHAR is sent, with no key-down before it. The modifiers are held just for this message
  // and released afterwards, so they cannot leak into the next one.
  void Char(unsigned char C, bool Shift = false, bool Ctrl = false) {
    Headless.SetKeyDown(VK_SHIFT, Shift);
    Headless.SetKeyDown(VK_CONTROL, Ctrl);
    Window(*Editor).Send(WM_CHAR, C, 1);
    Headless.SetKeyDown(VK_SHIFT, false);
    Headless.SetKeyDown(VK_CONTROL, false);
  }
  void Chars(const std::string& Bytes) {
    // Each byte is a message of its own, so a double-byte character arrives as two, lead first.
    for (char c : Bytes) Char(static_cast<unsigned char>(c));
  }
  // Only WM_KEYDOWN is sent and no WM_CHAR follows it. Keys that produce a character have to go
  // through Char instead.
  void Key(uint16_t VirtualKey, bool Shift = false, bool Ctrl = false) {
    Headless.SetKeyDown(VK_SHIFT, Shift);
    Headless.SetKeyDown(VK_CONTROL, Ctrl);
    Window(*Editor).Send(WM_KEYDOWN, VirtualKey, 1);
    Headless.SetKeyDown(VK_SHIFT, false);
    Headless.SetKeyDown(VK_CONTROL, false);
  }
  // A composition ending in Result, as the system delivers it: the
  // composition message, then its echo through the queue.
  void Compose(const std::string& Result) {
    // The string has to be in place before the message that announces it. The loop afterwards
    // empties the queue, so the echo has been handled when Compose returns.
    Window(*Editor).SetCompositionString(GCS_RESULTSTR, Result);
    Window(*Editor).Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
    while (Headless.PendingMessages() > 0) Headless.ProcessMessages();
  }
  // A line break shows as "|", while a wrapped row and the last row add nothing. "ab" followed by
  // Enter therefore reads "ab|", with an empty last row.
  std::string Text() const {
    std::string text;
    for (int i = 0; i < Editor->RowCount(); ++i) {
      text += Editor->RowString(i);
      const TEndKind end = Editor->RowEnd(i);
      if (end != ekEndOfText && end != ekWrapped) text += "|";
    }
    return text;
  }

  // As a member of the derived class, the editor is destroyed before the members of the base
  // fixture.
  std::unique_ptr<TTestEditor> Editor;
};

// A tab goes in only with WantTabs set, neither Shift nor Ctrl held and the editor writable. Above
// the ASCII range the half-width kana 0xB1 is inserted, but 0xA0 and 0xFD are not.
TEST_F(Typing, CharactersByCode) {
  struct TCase {
    const char* Name;
    std::string Start;  // the text, the caret at the end of its first row
    unsigned char Code;
    bool ReadOnly;
    bool WantTabs;
    bool Shift;
    bool Ctrl;
    std::string Expected;
  };
  const std::vector<TCase> cases = {
      {"printable", "ab", 'c', false, false, false, false, "abc"},
      {"half-width kana", "ab", 0xB1, false, false, false, false, "ab" + Kana},
      {"read-only printable", "ab", 'c', true, false, false, false, "ab"},
      {"backspace", "ab", 8, false, false, false, false, "a"},
      {"backspace over a double-byte character", "a" + A, 8, false, false, false, false, "a"},
      {"read-only backspace", "ab", 8, true, false, false, false, "ab"},
      {"enter", "ab", 13, false, false, false, false, "ab|"},
      {"read-only enter", "ab", 13, true, false, false, false, "ab"},
      {"tab with WantTabs", "ab", 9, false, true, false, false, "ab\t"},
      {"tab without WantTabs", "ab", 9, false, false, false, false, "ab"},
      {"shift+tab", "ab", 9, false, true, true, false, "ab"},
      {"ctrl+tab", "ab", 9, false, true, false, true, "ab"},
      {"read-only tab", "ab", 9, true, true, false, false, "ab"},
      {"ctrl+letter control character", "ab", 1, false, false, false, true, "ab"},
      {"escape character", "ab", 27, false, false, false, false, "ab"},
      {"delete character 0x7F", "ab", 0x7F, false, false, false, false, "ab"},
      {"0xA0", "ab", 0xA0, false, false, false, false, "ab"},
      {"0xFD", "ab", 0xFD, false, false, false, false, "ab"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetText(*Editor, c.Start);
    Editor->SetReadOnly(c.ReadOnly);
    Editor->WantTabs = c.WantTabs;
    // For "a" and a double-byte character this is column 3, so the Backspace case has to remove
    // two bytes to leave "a".
    Editor->SetRowCol(0, Editor->RowWidth(0));
    Char(c.Code, c.Shift, c.Ctrl);
    EXPECT_EQ(Text(), c.Expected);
    Editor->SetReadOnly(false);
  }
}

// The handler gets the character by reference: 0 cancels it and another value replaces it. From
// "xay" the x is dropped, a becomes b and y passes unchanged.
TEST_F(Typing, KeyPressCancelsOrChanges) {
  SetText(*Editor, "");
  Editor->OnKeyPress = [](TObject*, char& Key) {
    if (Key == 'x') Key = 0;
    if (Key == 'a') Key = 'b';
  };
  Chars("xay");
  EXPECT_EQ(Text(), "by");
}

// A lead byte is held until the next byte decides. A valid trail completes the character; anything
// else drops the lead and is handled as a character of its own, so 0x8A and then Enter give just a
// line break.
TEST_F(Typing, DoubleByteCharacterAsTwoChars) {
  struct TCase {
    const char* Name;
    std::string Bytes;
    std::string Expected;
  };
  // Some literals are split because a hex escape takes in every hex digit that follows: "\x8A1"
  // would be one escape. In the case of three bytes, the second 0x8A is the trail of the first,
  // which leaves 0xBF as a half-width kana. The lone lead comes last, so it cannot pair with the
  // first byte of another case.
  const std::vector<TCase> cases = {
      {"lead then trail", Kan, Kan},
      {"lead then a trail in the ASCII range", "\x83\x41", "\x83\x41"},  // ア
      {"two characters", Kan + A, Kan + A},
      {"lead then ASCII below the trail range drops the lead",
       "\x8A"
       "1",
       "1"},
      {"lead then a control character", "\x8A\x0D", "|"},
      {"lead then a space", "\x8A ", " "},
      {"lead then 0x7F, no trail byte",
       "\x8A\x7F"
       "a",
       "a"},
      {"a lead is a trail byte too", "\x8A\x8A\xBF", "\x8A\x8A\xBF"},
      {"a lead alone inserts nothing", "\x8A", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetText(*Editor, "");
    Editor->SetRowCol(0, 0);
    Chars(c.Bytes);
    EXPECT_EQ(Text(), c.Expected);
    // Never half a character in any row.
    for (int i = 0; i < Editor->RowCount(); ++i) {
      const std::string row = Editor->RowString(i);
      for (size_t p = 0; p < row.size(); ++p)
        if (IsLeadByte(row[p])) {
          // The increment moves on to the trail byte, and the loop's own increment then passes it,
          // so a trail that looks like a lead is not tested as one. A lead at the end of a row
          // fails here.
          ASSERT_LT(++p, row.size()) << "a lone lead byte";
        }
    }
  }
}

// The z checks that the lead is really gone after its trail was cancelled. 0x7A is a valid trail
// byte, so a lead still held would combine with it into one character.
TEST_F(Typing, HeldLeadRespectsReadOnlyAndKeyPress) {
  SetText(*Editor, "");
  Editor->SetReadOnly(true);
  Chars(Kan);
  EXPECT_EQ(Text(), "");
  Editor->SetReadOnly(false);
  // The trail byte cancelled by OnKeyPress takes its lead along.
  Editor->OnKeyPress = [](TObject*, char& Key) {
    if (static_cast<unsigned char>(Key) == 0xBF) Key = 0;
  };
  Chars(Kan + "z");
  EXPECT_EQ(Text(), "z");
}

// One Delete removes both bytes of the double-byte character. With Shift held it still deletes the
// character after the caret, here the b.
TEST_F(Typing, DeleteKey) {
  SetText(*Editor, "a" + A + "b");
  Editor->SetRowCol(0, 1);
  Key(VK_DELETE);
  EXPECT_EQ(Text(), "ab");
  Key(VK_DELETE, true);  // Shift changes nothing
  EXPECT_EQ(Text(), "a");
  Editor->SetReadOnly(true);
  Editor->SetRowCol(0, 0);
  Key(VK_DELETE);
  EXPECT_EQ(Text(), "a");
}

// The anchor stays at column 1 of row 0 while only the caret moves: to (0, 2), (1, 2), (1, 3) and
// back to (1, 0). Up then takes it to (0, 0), before the anchor, so the selected text is the a on
// the other side.
TEST_F(Typing, ShiftCaretKeysSelect) {
  SetText(*Editor, "abc\r\ndef\r\nghi");
  Editor->SetRowCol(0, 1);
  Key(VK_RIGHT, true);
  EXPECT_TRUE(Editor->Selected());
  EXPECT_EQ(Editor->SelText(), "b");
  Key(VK_DOWN, true);
  EXPECT_EQ(Editor->SelText(), "bc\r\nde");
  Key(VK_END, true);
  EXPECT_EQ(Editor->SelText(), "bc\r\ndef");
  Key(VK_LEFT, true, true);  // Ctrl+Shift+Left: a word back
  EXPECT_EQ(Editor->SelText(), "bc\r\n");
  // Back past the anchor the selection turns around it.
  Key(VK_UP, true);
  Key(VK_HOME, true);
  EXPECT_EQ(Editor->SelText(), "a");
  // Typing replaces the selection; an unshifted key ends one.
  Chars("X");
  EXPECT_EQ(Text(), "Xbc|def|ghi");
  Key(VK_RIGHT, true);
  EXPECT_TRUE(Editor->Selected());
  Key(VK_RIGHT);
  EXPECT_FALSE(Editor->Selected());
  // Delete with a selection deletes it.
  Editor->SetRowCol(1, 0);
  // Down from column 0 to column 0 takes "def" and its line break, so the Delete removes the whole
  // row.
  Key(VK_DOWN, true);
  Key(VK_DELETE);
  EXPECT_EQ(Text(), "Xbc|ghi");
}

TEST_F(Typing, ImeResultInsertedOnce) {
  SetText(*Editor, "");
  Compose(Kan + A + "x");
  EXPECT_EQ(Text(), Kan + A + "x");
  // A count left above 0 would swallow the next characters really typed, which the y below checks.
  EXPECT_EQ(Editor->ImeCharSkip(), 0);
  // The next character still goes in.
  Char('y');
  EXPECT_EQ(Text(), Kan + A + "xy");
}

// The result is inserted as soon as the composition message arrives, before its echo is read from
// the queue. The skip count is in bytes, since the echo comes one byte per message: three
// double-byte characters give 6. Handling the echo brings it back to 0 without changing the text.
TEST_F(Typing, ImeSkipCountStandsBeforeTheEcho) {
  SetText(*Editor, "");
  Window(*Editor).SetCompositionString(GCS_RESULTSTR, Kan + Kan + Kan);
  Window(*Editor).Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(Text(), Kan + Kan + Kan);
  EXPECT_EQ(Editor->ImeCharSkip(), 6);
  while (Headless.PendingMessages() > 0) Headless.ProcessMessages();
  EXPECT_EQ(Text(), Kan + Kan + Kan);
  EXPECT_EQ(Editor->ImeCharSkip(), 0);
}

// An empty result must not set a skip count, or the c typed at the end would be lost. In the
// second part a string is available but the message lacks the result flag, and the flag decides.
TEST_F(Typing, ImeNothingWithoutAResult) {
  SetText(*Editor, "ab");
  Editor->SetRowCol(0, 2);
  // The flag without a string (the context's error answer).
  Window(*Editor).SetCompositionString(GCS_RESULTSTR, "");
  Window(*Editor).Send(WM_IME_COMPOSITION, 0, GCS_RESULTSTR);
  EXPECT_EQ(Editor->ImeCharSkip(), 0);
  EXPECT_EQ(Text(), "ab");
  // A composition still in progress: no result flag.
  Window(*Editor).SetCompositionString(GCS_RESULTSTR, Kan);
  Window(*Editor).Send(WM_IME_COMPOSITION, 0, 0);
  EXPECT_EQ(Text(), "ab");
  Char('c');
  EXPECT_EQ(Text(), "abc");
}

// A refused result must leave no skip count behind, and its echo must not get in as ordinary
// typing either.
TEST_F(Typing, ImeReadOnlyInsertsNothing) {
  SetText(*Editor, "ab");
  Editor->SetReadOnly(true);
  Compose(Kan);
  EXPECT_EQ(Editor->ImeCharSkip(), 0);
  EXPECT_EQ(Text(), "ab");
}

// However often the candidate window is announced as open, it holds one hide. The first close
// gives it back, and a second close with none open must not lower the count further.
TEST_F(Typing, CandidateWindowHidesTheCaretOnce) {
  ASSERT_TRUE(Editor->CaretShown());
  const int hides = Editor->CaretHideCount();
  auto notify = [&](WPARAM Code) { Window(*Editor).Send(WM_IME_NOTIFY, Code, 0); };
  notify(IMN_OPENCANDIDATE);
  notify(IMN_OPENCANDIDATE);
  EXPECT_EQ(Editor->CaretHideCount(), hides + 1);
  notify(IMN_CLOSECANDIDATE);
  EXPECT_EQ(Editor->CaretHideCount(), hides);
  EXPECT_TRUE(Editor->CaretShown());
  notify(IMN_CLOSECANDIDATE);
  EXPECT_EQ(Editor->CaretHideCount(), hides);
  // Losing the focus ends an open candidate window's hide.
  notify(IMN_OPENCANDIDATE);
  // No close message comes in this case, so the editor has to give back the hide itself on losing
  // the focus. Otherwise the caret would stay hidden when the focus returns.
  Form.SetFocus();
  EXPECT_EQ(Editor->CaretHideCount(), hides);
  EXPECT_FALSE(Editor->CandidateOpen());
  Editor->SetFocus();
  EXPECT_TRUE(Editor->CaretShown());
}

}  // namespace
}  // namespace tarn::test
