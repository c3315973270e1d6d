// The edit-control messages sent to a headless editor: selection by offsets
// (EM_SETSEL's special pairs, a negative or too large end, EM_GETSEL's
// 32-bit stores and 16-bit halves), rows and offsets (also wrapped rows, the
// row after the last line break, double-byte text and tabs), points, the
// row copy, undo, modification and read-only, the clipboard messages and the
// whole text; the arguments that point nowhere or outside the text; and, on
// random Shift_JIS text with wrapping on and off, the row and point messages
// agreeing with the caret at every character boundary.
#include <cstring>
#include <random>

#include "edit_fixture.h"
#include "platform/headless/headless_clipboard.h"
#include "tests/support/random_sjis_text.h"

namespace tarn::test {
namespace {

// Three rows ending with line breaks, of lengths 3, 0 and 4: offsets 0, 5, 7,
// and the row after the last line break at 13.
const std::string kThreeRows = "abc\r\n\r\ndefg\r\n";
// -1 as a 32-bit caller passes it: only the low 32 bits set.
constexpr WPARAM kMinusOne32 = 0xFFFFFFFFu;
// Every bit of the WPARAM is set. Where WPARAM has 64 bits this differs from kMinusOne32, which is
// then the positive number 4294967295, so the tests of -1 send both forms.
constexpr WPARAM kMinusOne = static_cast<WPARAM>(-1);

// Drives the fixture's editor through its window's messages. The helpers pack arguments into
// WPARAM and LPARAM and split results into halves; expected values come from literals or from the
// editor's own accessors.
class EditMessages : public EditTest {
 protected:
  LRESULT Send(uint32_t Msg, WPARAM W = 0, LPARAM L = 0) { return Window(*Editor).Send(Msg, W, L); }
  // Lets a test pass negative numbers: W is sign-extended to the full width of WPARAM, so -3
  // arrives as -3 and not as a large 32-bit number.
  LRESULT SendInts(uint32_t Msg, int W, int L) {
    return Send(Msg, static_cast<WPARAM>(static_cast<intptr_t>(W)), static_cast<LPARAM>(L));
  }
  // Carries an address as the message's integer argument. The object must live until Send returns;
  // a temporary string's c_str() does, because it lasts to the end of the full expression.
  template <typename T>
  static LPARAM Ptr(T* P) {
    return reinterpret_cast<LPARAM>(P);
  }
  // Lo and Hi read the halves as unsigned 16-bit numbers, which suits offsets and rows.
  // Coordinates that may be negative are read with LoSigned and HiSigned instead.
  static int Lo(LRESULT R) { return LoWord(static_cast<uintptr_t>(R)); }
  static int Hi(LRESULT R) { return HiWord(static_cast<uintptr_t>(R)); }
  static LPARAM Point(int X, int Y) { return MakeLParam(X, Y); }
  // The client point of the top-left corner of cell (ARow, ACol).
  TPoint CellPoint(int ARow, int ACol) const {
    // Cells are counted from the scrolled view's first row and column, so a cell above or left of
    // the view gets a point before the text's corner. Call it after any scrolling, since TopRow
    // and TopCol are read at that moment.
    return {Editor->TextLeft() + (ACol - Editor->TopCol()) * Editor->ColWidth(),
            Editor->TextTop() + (ARow - Editor->TopRow()) * Editor->RowHeight()};
  }
  // The clipboard behind the WM_COPY, WM_CUT and WM_PASTE tests, which fill it beforehand and look
  // at its content and open state afterwards.
  THeadlessClipboard& Board() { return Headless.HeadlessClipboard(); }
};

// ----- Selection --------------------------------------------------------------

TEST_F(EditMessages, SetSelThenGetSel) {
  struct TCase {
    const char* Name;
    // Start and End are kept in the message's own argument types, so a row can hold a full-width
    // -1 or its 32-bit form unchanged.
    WPARAM Start;
    LPARAM End;
    int SelStart;
    int SelLength;
    int CaretOffset;  // the caret's offset afterwards
  };
  // Sign-extends to LPARAM, which keeps minus(-1) distinct from the 32-bit row beside it when
  // LPARAM has 64 bits.
  const auto minus = [](int V) { return static_cast<LPARAM>(V); };
  // The text has 13 bytes, and both ends are limited to that before they are ordered. With 100 and
  // 2 the start becomes 13, the pair turns into 2 and 13, and the selection starts at 2 with
  // length 11.
  const std::vector<TCase> cases = {
      {"0, -1 selects everything", 0, minus(-1), 0, 13, 13},
      {"0, -1 in 32 bits selects everything", 0, static_cast<LPARAM>(kMinusOne32), 0, 13, 13},
      {"a reversed pair selects between them, the caret at the larger", 5, 2, 2, 3, 5},
      {"a pair in order", 2, 5, 2, 3, 5},
      {"5, -1 selects from 5 to the end", 5, minus(-1), 5, 8, 13},
      {"5, -1 in 32 bits", 5, static_cast<LPARAM>(kMinusOne32), 5, 8, 13},
      {"any negative end is the end", 1, minus(-7), 1, 12, 13},
      {"an end past the text is the end", 7, 14, 7, 6, 13},
      {"an end far past the text", 7, 0x7FFFFFFF, 7, 6, 13},
      {"a start past the text is the end", 100, 2, 2, 11, 13},
      {"an empty pair places the caret", 8, 8, 8, 0, 8},
      {"an empty pair at the end", 13, 13, 13, 0, 13},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Loading again for each case drops the previous selection, so no case can pass on what the
    // one before it left behind.
    Load(kThreeRows, 1, 0);
    Send(EM_SETSEL, c.Start, c.End);
    EXPECT_EQ(Editor->SelStart(), c.SelStart);
    EXPECT_EQ(Editor->SelLength(), c.SelLength);
    EXPECT_EQ(Editor->Selected(), c.SelLength > 0);
    // Counting from row 0 turns the caret's row and column into an offset in the whole text,
    // comparable with the offsets sent.
    EXPECT_EQ(Editor->OffsetFromRow(0, Editor->Row(), Editor->Col()), c.CaretOffset);
    // Both start values differ from every expected offset, so a store that did not happen shows up
    // as a failure.
    uint32_t start = 0xDEAD, end = 0xBEEF;
    const LRESULT r = Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), Ptr(&end));
    EXPECT_EQ(start, static_cast<uint32_t>(c.SelStart));
    EXPECT_EQ(end, static_cast<uint32_t>(c.SelStart + c.SelLength));
    // The result packs the same two ends as the stores. All offsets here fit in 16 bits, so
    // nothing is cut off.
    EXPECT_EQ(Lo(r), c.SelStart);
    EXPECT_EQ(Hi(r), c.SelStart + c.SelLength);
  }
}

TEST_F(EditMessages, SetSelStartMinusOneCancelsTheSelection) {
  Load(kThreeRows);
  Send(EM_SETSEL, 1, 9);
  ASSERT_TRUE(Editor->Selected());
  // A start of -1 drops the selection whatever the end is: 3 is sent here and 0 below. The
  // selection is made anew in between, so the second form has something to cancel.
  Send(EM_SETSEL, kMinusOne, 3);
  EXPECT_FALSE(Editor->Selected());
  Send(EM_SETSEL, 1, 9);
  Send(EM_SETSEL, kMinusOne32, 0);
  EXPECT_FALSE(Editor->Selected());
}

TEST_F(EditMessages, GetSelStoresExactly32BitsAndTakesNilAddresses) {
  Load(kThreeRows);
  Send(EM_SETSEL, 5, 9);
  // Each end gets an 8-byte slot filled with 0xCC. Only the first four bytes may change; a store
  // as wide as a 64-bit pointer would overwrite the other four, which in a caller could be a
  // neighbouring variable.
  unsigned char words[2][8];
  std::memset(words, 0xCC, sizeof(words));
  const LRESULT r = Send(EM_GETSEL, reinterpret_cast<WPARAM>(words[0]), Ptr(words[1]));
  uint32_t start = 0, end = 0;
  std::memcpy(&start, words[0], 4);
  std::memcpy(&end, words[1], 4);
  EXPECT_EQ(start, 5u);
  EXPECT_EQ(end, 9u);
  for (int i = 4; i < 8; ++i) {
    EXPECT_EQ(words[0][i], 0xCC) << i;
    EXPECT_EQ(words[1][i], 0xCC) << i;
  }
  // Without addresses the ends still come back in the result: 5 in the low half and 9 in the high
  // half, together 589829.
  EXPECT_EQ(Send(EM_GETSEL, 0, 0), r);
  EXPECT_EQ(Lo(r), 5);
  EXPECT_EQ(Hi(r), 9);
  // Only one address given.
  end = 0;
  EXPECT_EQ(Send(EM_GETSEL, 0, Ptr(&end)), r);
  EXPECT_EQ(end, 9u);
}

TEST_F(EditMessages, GetSelHalvesKeepTheLow16BitsTheStoresDoNot) {
  // 70000 bytes, a line break of two and "yz" make 70004, which is too large for a 16-bit half.
  Load(std::string(70000, 'x') + "\r\nyz");
  Send(EM_SETSEL, 0, kMinusOne);
  uint32_t start = 1, end = 0;
  const LRESULT r = Send(EM_GETSEL, reinterpret_cast<WPARAM>(&start), Ptr(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 70004u);
  EXPECT_EQ(Lo(r), 0);
  // 70004 - 65536 leaves 4468 in the high half, so callers with long texts need the stores for the
  // real end.
  EXPECT_EQ(Hi(r), 70004 & 0xFFFF);
  // Comparing the whole result also shows that no bits of the offset spill above bit 31.
  EXPECT_EQ(r, static_cast<LRESULT>((70004u & 0xFFFF) << 16));
}

TEST_F(EditMessages, SetSelOnDoubleByteTextSelectsWholeCharacters) {
  Load("a" + kA + kI + "b");
  // Offsets count bytes, not characters: "a" is at 0, the double-byte characters start at 1 and 3,
  // and "b" is at 5. The pair 1, 5 thus covers exactly the two double-byte characters.
  Send(EM_SETSEL, 1, 5);
  EXPECT_EQ(Editor->SelText(), kA + kI);
  Send(EM_SETSEL, 3, kMinusOne);
  EXPECT_EQ(Editor->SelText(), kI + "b");
}

// ----- Rows and offsets -----------------------------------------------------------

TEST_F(EditMessages, RowsAndOffsetsOfThreeRows) {
  Load(kThreeRows);
  // The caret can stand on a row after the last line break, but that row is not counted.
  EXPECT_EQ(Send(EM_GETLINECOUNT), 3);
  struct TCase {
    uint32_t Msg;
    WPARAM Arg;
    LRESULT Expected;
  };
  // EM_LINEINDEX takes a row and answers -1 for one that doesn't exist, while EM_LINEFROMCHAR
  // limits its offset to the text: -5 gives row 0 and 1000 gives row 3. EM_LINELENGTH also takes
  // an offset, not a row, so argument 5 asks about the empty row 1 and 8 about "defg". Line breaks
  // are not part of a length.
  const std::vector<TCase> cases = {
      {EM_LINEINDEX, 0, 0},
      {EM_LINEINDEX, 1, 5},
      {EM_LINEINDEX, 2, 7},
      {EM_LINEINDEX, 3, -1},  // the row after the last line break is no row
      {EM_LINEINDEX, 4, -1},
      {EM_LINEINDEX, static_cast<WPARAM>(-2), -1},
      {EM_LINEINDEX, 0x7FFFFFFF, -1},
      {EM_LINEFROMCHAR, 0, 0},
      {EM_LINEFROMCHAR, 3, 0},
      {EM_LINEFROMCHAR, 4, 0},  // inside the line break
      {EM_LINEFROMCHAR, 5, 1},
      {EM_LINEFROMCHAR, 6, 1},
      {EM_LINEFROMCHAR, 7, 2},
      {EM_LINEFROMCHAR, 12, 2},
      {EM_LINEFROMCHAR, 13, 3},  // after the last line break
      {EM_LINEFROMCHAR, 1000, 3},
      {EM_LINEFROMCHAR, 0x7FFFFFFF, 3},
      {EM_LINEFROMCHAR, static_cast<WPARAM>(-5), 0},
      {EM_LINELENGTH, 0, 3},
      {EM_LINELENGTH, 5, 0},
      {EM_LINELENGTH, 8, 4},
      {EM_LINELENGTH, 13, 0},
      {EM_LINELENGTH, 1000, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << std::hex << "message 0x" << c.Msg << " argument 0x" << c.Arg);
    EXPECT_EQ(Send(c.Msg, c.Arg), c.Expected);
  }
}

TEST_F(EditMessages, MinusOneMeansTheCaretOrTheSelection) {
  Load(kThreeRows, 2, 1);
  for (WPARAM minus : {kMinusOne, kMinusOne32}) {
    SCOPED_TRACE(minus == kMinusOne ? "-1" : "-1 in 32 bits");
    // The first pass ends with the caret on row 3, and the selections would change the answers, so
    // both are reset before the next form of -1 is tried.
    Editor->CancelSelection();
    Editor->SetRowCol(2, 1);
    EXPECT_EQ(Send(EM_LINEINDEX, minus), 7);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, minus), 2);
    EXPECT_EQ(Send(EM_LINELENGTH, minus), 4);
    // A selection from (0, 1) to (2, 2): the first selected row, and the
    // unselected characters of the first and the last row ("a", "fg").
    Select(0, 1, 2, 2);
    // With a selection the answer is the row where it begins, although the caret is on row 2.
    EXPECT_EQ(Send(EM_LINEFROMCHAR, minus), 0);
    // One character before the selection in row 0 and two after it in row 2 make 3; the empty row
    // between them adds nothing.
    EXPECT_EQ(Send(EM_LINELENGTH, minus), 3);
    Select(1, 0, 2, 4);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, minus), 1);
    // The selection starts at column 0 and ends at the end of "defg", so no character of either
    // row is left over.
    EXPECT_EQ(Send(EM_LINELENGTH, minus), 0);
    // The caret on the row after the last line break.
    Editor->CancelSelection();
    Editor->SetRowCol(3, 0);
    ASSERT_EQ(Editor->Row(), 3);
    // The two messages differ on this row: it has no index, yet EM_LINEFROMCHAR still reports its
    // number 3.
    EXPECT_EQ(Send(EM_LINEINDEX, minus), -1);
    EXPECT_EQ(Send(EM_LINEFROMCHAR, minus), 3);
    EXPECT_EQ(Send(EM_LINELENGTH, minus), 0);
  }
}

TEST_F(EditMessages, WrappedRowsAreRowsAndTheirWrapAddsNothing) {
  Apply({.FreeCaret = false, .WrapByte = 20});
  const std::string line = "0123456789012345678901234";  // 25 bytes: rows of 20 and 5
  Load(line + "\r\nxy");
  // If wrapping had not taken effect there would be two rows and the offsets below would mean
  // something else, so the test stops here.
  ASSERT_EQ(Editor->RowCount(), 3);
  ASSERT_EQ(Editor->RowEnd(0), ekWrapped);
  EXPECT_EQ(Send(EM_GETLINECOUNT), 3);
  // Row 1 starts at 20, directly after the 20 bytes of row 0. Row 2 starts at 27: 25 bytes of the
  // line plus 2 for its real line break.
  EXPECT_EQ(Send(EM_LINEINDEX, 1), 20);
  EXPECT_EQ(Send(EM_LINEINDEX, 2), 27);
  EXPECT_EQ(Send(EM_LINEFROMCHAR, 19), 0);
  EXPECT_EQ(Send(EM_LINEFROMCHAR, 20), 1);  // the wrap point starts the next row
  EXPECT_EQ(Send(EM_LINEFROMCHAR, 27), 2);
  EXPECT_EQ(Send(EM_LINEFROMCHAR, 29), 2);  // the end of an unterminated text
  // Without a final line break there is no further row, so an offset past the text falls on the
  // last row, 2. The length below is accordingly that of "xy" and not 0.
  EXPECT_EQ(Send(EM_LINEFROMCHAR, 500), 2);
  EXPECT_EQ(Send(EM_LINELENGTH, 3), 20);
  EXPECT_EQ(Send(EM_LINELENGTH, 22), 5);
  EXPECT_EQ(Send(EM_LINELENGTH, 500), 2);
  EXPECT_EQ(Send(EM_LINEINDEX, 3), -1);
}

TEST_F(EditMessages, GetLineCopiesAtMostTheSizeWordAndNoZero) {
  Load(kThreeRows);
  struct TCase {
    const char* Name;
    WPARAM Row;
    // The caller puts the buffer's capacity into its first two bytes; the copied row then
    // overwrites them.
    uint16_t Size;
    LRESULT Result;
    std::string Bytes;  // the buffer's start afterwards
  };
  // Where fewer than two bytes are copied, part of the size word remains. Size 10 is stored as 0A
  // 00 and stays whole for an empty or missing row; with size 1 the "a" replaces the low byte and
  // the high byte 0 is left, which is not a terminator.
  const std::vector<TCase> cases = {
      {"a whole row", 2, 10, 4, "defg"},
      {"cut to the size", 2, 3, 3, "def"},
      {"a size of one overwrites only the first byte", 0, 1, 1, std::string("a\0", 2)},
      {"an empty row", 1, 10, 0, std::string("\x0A\x00", 2)},
      {"size 0", 2, 0, 0, std::string("\0\0", 2)},
      {"the row after the last line break", 3, 10, 0, std::string("\x0A\x00", 2)},
      {"a row far below", 99, 10, 0, std::string("\x0A\x00", 2)},
      {"row -1", kMinusOne, 10, 0, std::string("\x0A\x00", 2)},
      {"row -1 in 32 bits", kMinusOne32, 10, 0, std::string("\x0A\x00", 2)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    char buffer[16];
    std::memset(buffer, '#', sizeof(buffer));
    // The size goes in after the fill, in the machine's byte order; the expected strings have the
    // low byte first.
    std::memcpy(buffer, &c.Size, sizeof(c.Size));
    EXPECT_EQ(Send(EM_GETLINE, c.Row, Ptr(buffer)), c.Result);
    EXPECT_EQ(std::string(buffer, c.Bytes.size()), c.Bytes);
    // No terminating zero, nothing past what was copied.
    for (size_t i = std::max<size_t>(c.Bytes.size(), 2); i < sizeof(buffer); ++i)
      EXPECT_EQ(buffer[i], '#') << i;
  }
  EXPECT_EQ(Send(EM_GETLINE, 2, 0), 0);
}

// ----- Points ----------------------------------------------------------------

TEST_F(EditMessages, PosFromCharPlacesCharactersOnTheScreen) {
  Apply({.FreeCaret = false, .TabSpaceCount = 8});
  Load("a" + kA + "\tb\r\nxyz\r\n");
  // Cells: a 0, あ 1-2, the tab 3-7, b 8; row 1 xyz; row 2 after the last break.
  struct TCase {
    int Offset;
    int Row;
    int Col;
  };
  // Offsets 5 and 6 are the CR and the LF, and both are placed at the row's end, column 9. Offsets
  // outside the text are limited to it: 500 lands on the row after the last line break and -3 at
  // the very start.
  const std::vector<TCase> cases = {
      {0, 0, 0}, {1, 0, 1}, {3, 0, 3},  {4, 0, 8},  {5, 0, 9},   {6, 0, 9},
      {7, 1, 0}, {9, 1, 2}, {10, 1, 3}, {12, 2, 0}, {500, 2, 0}, {-3, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.Offset);
    const LRESULT r = SendInts(EM_POSFROMCHAR, c.Offset, 0);
    const TPoint p = CellPoint(c.Row, c.Col);
    EXPECT_EQ(Lo(r), p.X);
    EXPECT_EQ(Hi(r), p.Y);
  }
}

TEST_F(EditMessages, PosFromCharOfARowAboveTheViewKeeps16Bits) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "row\r\n";
  Load(text);
  Editor->SetTopRow(50);
  ASSERT_EQ(Send(EM_GETFIRSTVISIBLELINE), 50);
  const LRESULT r = Send(EM_POSFROMCHAR, 0);
  // Row 0 is now 50 row heights above the text's top, so the high half has to be read as a signed
  // number.
  EXPECT_EQ(HiSigned(static_cast<uintptr_t>(r)), Editor->TextTop() - 50 * Editor->RowHeight());
  // A negative y must not be sign-extended into the upper half of a 64-bit result; everything
  // above bit 31 stays 0.
  EXPECT_EQ(r & ~LRESULT(0xFFFFFFFF), 0);
}

TEST_F(EditMessages, CharFromPosHalvesOfADoubleByteCharacter) {
  Load("a" + kA + "b\r\nxy");
  const int w = Editor->ColWidth();
  const TPoint second = CellPoint(0, 2);  // the second cell of あ
  struct TCase {
    const char* Name;
    int X;
    int Y;
    int Offset;
    int Row;
  };
  // In bytes, "a" is 0, the double-byte character 1 and 2, "b" 3, the line break 4 and 5, and "xy"
  // starts at 6. Points on the double-byte character give 1 or 3 but not 2, which would split it.
  // Past the row's end the answer is 4, before the line break.
  const std::vector<TCase> cases = {
      {"the left half of the first cell", second.X - w + 1, second.Y + 1, 1, 0},
      {"the left half of the second cell", second.X + 1, second.Y + 1, 1, 0},
      {"the right half of the second cell", second.X + w - 2, second.Y + 1, 3, 0},
      {"past the row's end", second.X + 10 * w, second.Y, 4, 0},
      {"the second row", CellPoint(1, 1).X, CellPoint(1, 1).Y, 7, 1},
      {"below the text: the last row", CellPoint(1, 1).X, CellPoint(5, 1).Y, 7, 1},
      {"left of the text", 0, CellPoint(1, 0).Y, 6, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const LRESULT r = Send(EM_CHARFROMPOS, 0, Point(c.X, c.Y));
    EXPECT_EQ(Lo(r), c.Offset);
    EXPECT_EQ(Hi(r), c.Row);
  }
}

TEST_F(EditMessages, CharFromPosOutsideTheClientIsMinusOne) {
  Load(kThreeRows);
  // The client's points run from 0 to width - 1 and height - 1, so width and height themselves are
  // already outside.
  const int width = Editor->ClientWidth(), height = Editor->ClientHeight();
  for (const TPoint p : {TPoint{-1, 5}, TPoint{5, -1}, TPoint{width, 5}, TPoint{5, height},
                         TPoint{-30000, -30000}}) {
    SCOPED_TRACE(testing::Message() << p.X << ", " << p.Y);
    // The whole result is -1 here, not an offset and a row, so a caller has to test for it before
    // splitting the halves.
    EXPECT_EQ(Send(EM_CHARFROMPOS, 0, Point(p.X, p.Y)), -1);
  }
  // The row after the last line break, below the text, still inside.
  const LRESULT r = Send(EM_CHARFROMPOS, 0, Point(width - 1, height - 1));
  EXPECT_EQ(Lo(r), 13);
  EXPECT_EQ(Hi(r), 3);
}

TEST_F(EditMessages, CharFromPosOverATabAndOnAnEndOfTextRow) {
  Apply({.FreeCaret = false, .TabSpaceCount = 8});
  Load("\tb");
  // The tab covers cells 0 to 7. A point on cell 3 belongs to the tab at offset 0, and cell 8 is
  // the "b" at offset 1.
  EXPECT_EQ(Lo(Send(EM_CHARFROMPOS, 0, Point(CellPoint(0, 3).X, CellPoint(0, 0).Y))), 0);
  EXPECT_EQ(Lo(Send(EM_CHARFROMPOS, 0, Point(CellPoint(0, 8).X, CellPoint(0, 0).Y))), 1);
  // Below a text without a final line break: its end, with no +1.
  const LRESULT r = Send(EM_CHARFROMPOS, 0, Point(CellPoint(0, 20).X, CellPoint(4, 0).Y));
  EXPECT_EQ(Lo(r), 2);
  EXPECT_EQ(Hi(r), 0);
}

TEST_F(EditMessages, ScrollCaretPutsItAThirdIntoTheView) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += std::string(300, 'x') + "\r\n";
  Load(text);
  const int rows = Editor->VisibleRows(), cols = Editor->VisibleCols();
  // With more than 3 rows and columns a third is at least 1, so the expected position differs from
  // one with the caret at the view's edge.
  ASSERT_GT(rows, 3);
  ASSERT_GT(cols, 3);
  Editor->SetTopRow(0);
  Editor->SetTopCol(0);
  // Inside the view: nothing moves.
  Editor->SetRowCol(rows - 1, cols - 1);
  // Checks that placing the caret on the last visible cell did not scroll by itself; otherwise the
  // two checks after the message would prove nothing.
  ASSERT_EQ(Editor->TopRow(), 0);
  ASSERT_EQ(Editor->TopCol(), 0);
  Send(EM_SCROLLCARET);
  EXPECT_EQ(Editor->TopRow(), 0);
  EXPECT_EQ(Editor->TopCol(), 0);
  // Below and right of it.
  Editor->SetRowCol(60, 200);
  // The view is set back after the caret is placed, in case placing it scrolled. The caret is then
  // certainly outside when the message arrives.
  Editor->SetTopRow(0);
  Editor->SetTopCol(0);
  Send(EM_SCROLLCARET);
  // The division rounds down: with 20 visible rows the caret at row 60 would get top row 60 - 6 =
  // 54.
  EXPECT_EQ(Editor->TopRow(), 60 - rows / 3);
  EXPECT_EQ(Editor->TopCol(), 200 - cols / 3);
  EXPECT_EQ(Send(EM_GETFIRSTVISIBLELINE), 60 - rows / 3);
  // Above and left of the view.
  Editor->SetTopRow(80);
  Editor->SetTopCol(250);
  Send(EM_SCROLLCARET);
  // Coming from below and from the right gives the same view as before, so the result depends on
  // the caret and not on the direction.
  EXPECT_EQ(Editor->TopRow(), 60 - rows / 3);
  EXPECT_EQ(Editor->TopCol(), 200 - cols / 3);
}

// ----- Modification, undo and read-only ----------------------------------------

TEST_F(EditMessages, ModifyFlagAndReadOnly) {
  Load(kThreeRows);
  EXPECT_EQ(Send(EM_GETMODIFY), 0);
  Send(EM_SETMODIFY, 1);
  EXPECT_EQ(Send(EM_GETMODIFY), 1);
  Send(EM_SETMODIFY, 0x100);  // only the low byte counts
  EXPECT_EQ(Send(EM_GETMODIFY), 0);
  // The low byte of 0x201 is 1 and turns read-only on; the low byte of 0x100 further down is 0 and
  // turns it off.
  Send(EM_SETREADONLY, 0x201);
  EXPECT_TRUE(Editor->ReadOnly());
  Send(EM_SETMODIFY, 1);
  // While the editor is read-only, setting the flag has no visible effect: it still reads as 0.
  EXPECT_EQ(Send(EM_GETMODIFY), 0);
  Send(EM_SETREADONLY, 0x100);
  EXPECT_FALSE(Editor->ReadOnly());
}

TEST_F(EditMessages, UndoMessages) {
  // Both messages must behave alike, so the whole sequence runs once for each, from a fresh text
  // and an empty history.
  for (uint32_t undo : {EM_UNDO, WM_UNDO}) {
    SCOPED_TRACE(undo == EM_UNDO ? "EM_UNDO" : "WM_UNDO");
    Load(kThreeRows);
    EXPECT_EQ(Send(EM_CANUNDO), 0);
    EXPECT_EQ(Send(undo), 0);
    Send(EM_SETSEL, 0, 3);
    Send(EM_REPLACESEL, 0, Ptr("XY"));
    ASSERT_EQ(Text(), "XY\r\n\r\ndefg\r\n");
    EXPECT_EQ(Send(EM_GETMODIFY), 1);
    EXPECT_EQ(Send(EM_CANUNDO), 1);
    // Read-only: nothing can be undone.
    Editor->SetReadOnly(true);
    EXPECT_EQ(Send(EM_CANUNDO), 0);
    EXPECT_EQ(Send(undo), 0);
    // Emptying the history is refused while read-only: once the flag is off, the edit made above
    // can still be undone.
    Send(EM_EMPTYUNDOBUFFER);
    Editor->SetReadOnly(false);
    EXPECT_EQ(Send(EM_CANUNDO), 1);
    EXPECT_EQ(Send(undo), 1);
    EXPECT_EQ(Text(), kThreeRows);
    // An emptied history.
    Send(EM_REPLACESEL, 0, Ptr("Z"));
    Send(EM_EMPTYUNDOBUFFER);
    // The edit just before gave the history a step, so 0 here shows that the message removed it.
    EXPECT_EQ(Send(EM_CANUNDO), 0);
    EXPECT_EQ(Send(undo), 0);
  }
}

TEST_F(EditMessages, ReplaceSel) {
  Load(kThreeRows, 1, 0);
  // Nothing is selected, so the text is inserted at the caret, offset 5, and its own line break
  // splits the empty row.
  Send(EM_REPLACESEL, 0, Ptr("x\r\ny"));
  EXPECT_EQ(Text(), "abc\r\nx\r\ny\r\ndefg\r\n");
  Send(EM_SETSEL, 0, 2);
  Send(EM_REPLACESEL, 1, Ptr(kA.c_str()));
  EXPECT_EQ(Text(), kA + "c\r\nx\r\ny\r\ndefg\r\n");
  // The new character has two bytes, so the caret stands behind it at offset 2 with nothing left
  // selected before it.
  EXPECT_EQ(Editor->SelStart(), 2);
  // An empty text deletes the selection; nil does nothing.
  Send(EM_SETSEL, 0, 2);
  Send(EM_REPLACESEL, 0, Ptr(""));
  EXPECT_EQ(Text(), "c\r\nx\r\ny\r\ndefg\r\n");
  Send(EM_SETSEL, 0, 1);
  // One character is selected at this point; if nil were treated like an empty text, the "c" would
  // disappear.
  Send(EM_REPLACESEL, 0, 0);
  EXPECT_EQ(Text(), "c\r\nx\r\ny\r\ndefg\r\n");
  Editor->SetReadOnly(true);
  Send(EM_REPLACESEL, 0, Ptr("q"));
  EXPECT_EQ(Text(), "c\r\nx\r\ny\r\ndefg\r\n");
}

// ----- The whole text ----------------------------------------------------------

TEST_F(EditMessages, GetText) {
  Load("ab" + kA + "\r\ncd");
  const std::string whole = "ab" + kA + "\r\ncd";
  ASSERT_EQ(Editor->Lines().Text(), whole);
  struct TCase {
    const char* Name;
    // The buffer's size counts the terminating zero, while the result does not.
    WPARAM Size;
    LRESULT Result;
    std::string Written;  // with the zero when one is written
  };
  // The text has 8 bytes, so it needs a size of 9. With 8, seven bytes and the zero are written
  // and 7 is returned; with 0 not even the zero is.
  const std::vector<TCase> cases = {
      {"room for all", 64, 8, whole + std::string(1, '\0')},
      {"exactly room for all", 9, 8, whole + std::string(1, '\0')},
      {"one byte short", 8, 7, whole.substr(0, 7) + std::string(1, '\0')},
      {"room for the zero only", 1, 0, std::string(1, '\0')},
      {"size 0 writes nothing", 0, 0, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    char buffer[80];
    std::memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(Send(WM_GETTEXT, c.Size, Ptr(buffer)), c.Result);
    EXPECT_EQ(std::string(buffer, c.Written.size()), c.Written);
    // The byte right after the expected output still holds the fill, so nothing was written beyond
    // it, also for size 0.
    EXPECT_EQ(buffer[c.Written.size()], '#');
  }
  EXPECT_EQ(Send(WM_GETTEXT, 64, 0), 0);
  EXPECT_EQ(Send(WM_GETTEXTLENGTH), Editor->GetTextLen());
  EXPECT_EQ(Send(WM_GETTEXTLENGTH), 8);
}

TEST_F(EditMessages, SetText) {
  Load(kThreeRows);
  EXPECT_EQ(Send(WM_SETTEXT, 0, Ptr(("new\r\n" + kA).c_str())), 1);
  // The text reads back with a line break after its last line, although none was sent there.
  EXPECT_EQ(Editor->Lines().Text(), "new\r\n" + kA + "\r\n");
  // Replacing the whole text this way leaves no undo step, unlike EM_REPLACESEL.
  EXPECT_FALSE(Editor->CanUndo());
  // A nil address and a read-only editor are both refused with 0, and the text stays as it was.
  EXPECT_EQ(Send(WM_SETTEXT, 0, 0), 0);
  EXPECT_EQ(Editor->Lines().Text(), "new\r\n" + kA + "\r\n");
  Editor->SetReadOnly(true);
  EXPECT_EQ(Send(WM_SETTEXT, 0, Ptr("other")), 0);
  EXPECT_EQ(Editor->Lines().Text(), "new\r\n" + kA + "\r\n");
}

// ----- The clipboard -------------------------------------------------------------

TEST_F(EditMessages, ClipboardMessages) {
  struct TCase {
    const char* Name;
    uint32_t Msg;
    bool Select;  // offsets 1 ... 6 selected first
    bool ReadOnly;
    std::string Text;
    std::string Clipboard;
  };
  const std::string before = "abc\r\ndefg";
  // Offsets 1 to 6 cover "bc", the line break and "d". A copy or cut that has nothing to take, or
  // may not take it, still empties the clipboard, whereas WM_CLEAR leaves its content alone in
  // every case.
  const std::vector<TCase> cases = {
      {"copy", WM_COPY, true, false, before, "bc\r\nd"},
      {"copy read-only", WM_COPY, true, true, before, "bc\r\nd"},
      {"copy nothing empties the clipboard", WM_COPY, false, false, before, ""},
      {"cut", WM_CUT, true, false, "aefg", "bc\r\nd"},
      {"cut read-only empties the clipboard", WM_CUT, true, true, before, ""},
      {"cut nothing empties the clipboard", WM_CUT, false, false, before, ""},
      {"paste over the selection", WM_PASTE, true, false, "aPPefg", "PP"},
      {"paste read-only", WM_PASTE, true, true, before, "PP"},
      {"clear", WM_CLEAR, true, false, "aefg", "PP"},
      {"clear read-only", WM_CLEAR, true, true, before, "PP"},
      {"clear nothing", WM_CLEAR, false, false, before, "PP"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Load(before);
    // A known content before each message makes an emptied clipboard distinguishable from an
    // untouched one.
    Board().SetAsText("PP");
    if (c.Select) Send(EM_SETSEL, 1, 6);
    Editor->SetReadOnly(c.ReadOnly);
    Send(c.Msg);
    // The cases share one editor, so the flag is dropped before the next one loads its text.
    Editor->SetReadOnly(false);
    EXPECT_EQ(Text(), c.Text);
    EXPECT_EQ(Board().AsText(), c.Clipboard);
    // The clipboard has to be closed again on every path, also when the message was refused or had
    // nothing to do.
    EXPECT_FALSE(Board().IsOpen());
  }
}

// ----- Every character boundary of random text -------------------------------------

class EditMessagesProperty : public EditMessages, public ::testing::WithParamInterface<int> {};

TEST_P(EditMessagesProperty, RowAndPointMessagesAgreeWithTheCaret) {
  // The parameter is the seed, so a failing case can be repeated with the same text and wrapping.
  std::mt19937 random(static_cast<unsigned>(GetParam()));
  const std::string kKan = "\x8A\xBF";  // 漢
  // The pieces are whole characters of one or two bytes, tabs and complete line breaks. No lone CR
  // or LF occurs, since loading would turn it into CR LF and shift the offsets.
  const std::string pieces[] = {"a", "b", " ", "\t", "\xB1", kA, kI, kKan, "\r\n", "\r\n"};
  // Even seeds run without wrapping; odd seeds wrap at 20 to 39 bytes.
  const int wrap = GetParam() % 2 == 0 ? 0 : 20 + static_cast<int>(random() % 20);
  Apply({.FreeCaret = false, .WrapByte = wrap});
  const std::string text = RandomPieces(random, pieces, 50 + static_cast<int>(random() % 200));
  Load(text);
  ASSERT_EQ(Editor->Rows()->DocumentText(), text);
  int pointsChecked = 0;
  const std::vector<int> at = Boundaries(text);
  for (const int b : at) {
    SCOPED_TRACE(testing::Message() << "wrap " << wrap << " offset " << b);
    Editor->CaretFromOffset(0, b);
    // The caret must really stand at b, because its row and column are the expected values for
    // everything that follows.
    ASSERT_EQ(Editor->SelStart(), b);
    const int row = Editor->Row(), col = Editor->Col();
    EXPECT_EQ(Send(EM_LINEFROMCHAR, static_cast<WPARAM>(b)), row);
    // A row equal to RowCount is the one after the last line break; it has no index, as checked in
    // the other branch.
    if (row < Editor->RowCount()) {
      // The row's first character: the caret at its column 0.
      const LRESULT first = Send(EM_LINEINDEX, static_cast<WPARAM>(row));
      Editor->SetRowCol(row, 0);
      EXPECT_EQ(first, Editor->SelStart());
      // A boundary lies at most at the row's end, so its distance from the row's start cannot
      // exceed the row's length.
      EXPECT_LE(b - first, static_cast<LRESULT>(Editor->RowString(row).size()));
      EXPECT_EQ(Send(EM_LINELENGTH, static_cast<WPARAM>(b)),
                static_cast<LRESULT>(Editor->RowString(row).size()));
      // The check above moved the caret to column 0. It has to return to b, or the scrolling below
      // would bring the wrong cell into view.
      Editor->CaretFromOffset(0, b);
    } else {
      EXPECT_EQ(Send(EM_LINEINDEX, static_cast<WPARAM>(row)), -1);
    }
    // The character's point is the caret's cell; the point gives it back.
    Send(EM_SCROLLCARET);
    const LRESULT pos = Send(EM_POSFROMCHAR, static_cast<WPARAM>(b));
    // Computed after the scrolling, because the point depends on the view's current top row and
    // column.
    const TPoint cell = CellPoint(row, col);
    EXPECT_EQ(LoSigned(static_cast<uintptr_t>(pos)), cell.X);
    EXPECT_EQ(HiSigned(static_cast<uintptr_t>(pos)), cell.Y);
    // Outside the client EM_CHARFROMPOS answers -1, so only cells inside it can be turned back
    // into an offset.
    if (cell.X >= 0 && cell.Y >= 0 && cell.X < Editor->ClientWidth() &&
        cell.Y < Editor->ClientHeight()) {
      ++pointsChecked;
      // The position is passed on unchanged: both messages keep x in the low half and y in the
      // high half.
      const LRESULT back = Send(EM_CHARFROMPOS, 0, pos);
      EXPECT_EQ(Lo(back), b);
      EXPECT_EQ(Hi(back), row);
    }
  }
  // Guards against a run that skips nearly every point and still passes: of 200 boundaries, more
  // than 180 must have made the way back.
  EXPECT_GT(pointsChecked, static_cast<int>(at.size()) * 9 / 10);
}

// The upper bound is excluded, so seeds 1 to 12 run, six with wrapping and six without.
INSTANTIATE_TEST_SUITE_P(Seeds, EditMessagesProperty, ::testing::Range(1, 13));

}  // namespace
}  // namespace tarn::test
