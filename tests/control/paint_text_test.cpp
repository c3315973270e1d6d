// Painting the text rows: the end and line-break marks, wrapped rows and
// tokens cut by wrapping, rows scrolled past their end, NUL bytes, the
// italic path, long rows, the margins after a colour change and bad input.
#include <stdexcept>
#include <string>

#include "editor/model/screen_strings.h"
#include "editor/settings/wrap_option.h"
#include "paint_fixture.h"
#include "platform/portable/messages.h"

namespace tarn::test {
namespace {

std::string At(int X, int Y) {
  return std::to_string(X) + " " + std::to_string(Y);
}

class PaintTextTest : public PaintTest {
 protected:
  PaintTextTest() {
    Editor->Marks().EofMark().SetVisible(true);
    Editor->Marks().RetMark().SetVisible(true);
  }
};

TEST_F(PaintTextTest, EndAndLineBreakMarksFollowTheTextsEnd) {
  struct Case {
    const char* Name;
    std::string Text;
    std::vector<std::string> Marks;  // as "kind" + At(x, y), with x, y in cells
  };
  // Cells: x = TextLeft + 8 * column, y = TextTop + RowHeight * row.
  const int L = Editor->TextLeft(), T = Editor->TextTop(), H = Editor->RowHeight();
  auto eof = [&](int c, int r) { return "eof " + At(L + 8 * c, T + H * r); };
  auto ret = [&](int c, int r) { return "ret " + At(L + 8 * c, T + H * r); };
  const Case cases[] = {
      {"empty text", "", {eof(0, 0)}},
      {"final line break", "ab\r\ncde\r\n", {ret(2, 0), ret(3, 1), eof(0, 2)}},
      {"no final line break", "ab\r\ncde", {ret(2, 0), eof(3, 1)}},
      {"empty rows", "\r\n\r\n", {ret(0, 0), ret(0, 1), eof(0, 2)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    SetText(*Editor, c.Text);
    PaintAll();
    EXPECT_EQ(Editor->MarkLog, c.Marks);
    // "[EOF]" in its colour on the window's, on the cell grid.
    const std::vector<TTextOutCall> calls = CallsOf("[EOF]");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].TextColor, ColorToRGB(Editor->Marks().EofMark().Color()));
    EXPECT_EQ(calls[0].BkColor, ColorToRGB(kWindowColor));
    EXPECT_EQ(calls[0].Dx, std::vector<int>(5, 8));
  }
}

TEST_F(PaintTextTest, MarksAreDrawnToThePixel) {
  SetText(*Editor, "ab\r\n");
  Editor->Marks().RetMark().SetColor(kRed);
  PaintAll();
  // The arrow in the cell after "ab": a = x + 4; stem y+6 ... y+12, head
  // to (a+3, y+9) and (a-3, y+9), FontHeight 16.
  const int a = ColX(2) + 4, y = RowTop(0);
  for (int py = y + 6; py <= y + 12; ++py) EXPECT_EQ(Surface().PixelAt(a, py), kRed) << py;
  for (int i = 1; i < 3; ++i) {
    EXPECT_EQ(Surface().PixelAt(a + i, y + 12 - i), kRed);
    EXPECT_EQ(Surface().PixelAt(a - i, y + 12 - i), kRed);
  }
  EXPECT_EQ(Surface().PixelAt(a, y + 5), ColorToRGB(kWindowColor));
  EXPECT_EQ(Surface().PixelAt(a + 1, y + 12), ColorToRGB(kWindowColor));
  // "[EOF]" fills its six cells of row 1 in the window colour, clipped there.
  const std::vector<TTextOutCall> eof = CallsOf("[EOF]");
  ASSERT_EQ(eof.size(), 1u);
  EXPECT_EQ(eof[0].Rect, Rect(ColX(0), RowTop(1), ColX(6), RowTop(1) + 16));
  EXPECT_EQ(eof[0].Options, static_cast<uint32_t>(ETO_OPAQUE | ETO_CLIPPED));
}

TEST_F(PaintTextTest, WrappedRowsShowNoMarkAndKeepTheColourOfACutToken) {
  Editor->WrapOption().SetWrapByte(20);
  Editor->SetWordWrap(true);
  const std::string word = "abcdefghijklmnopqrstuvwx";
  TStringList words;
  words.Add(word);
  Editor->SetReserveWordList(words);
  Editor->View().Colors().Reserve().SetColor(kRed);
  SetText(*Editor, word + "\r\n");
  ASSERT_EQ(Editor->RowCount(), 2);
  ASSERT_EQ(Editor->RowEnd(0), ekWrapped);
  PaintAll();
  // Only the logical line's end has a mark.
  EXPECT_EQ(Editor->MarkLog, (std::vector<std::string>{"ret " + At(ColX(4), RowTop(1)),
                                                       "eof " + At(ColX(0), RowTop(2))}));
  // The reserved word is red on both rows; on the first only its own four
  // cells are drawn.
  int red = 0;
  for (const TTextOutCall& c : Surface().TextCalls()) {
    if (c.TextColor != kRed) continue;
    ++red;
    if (c.Y == RowTop(0)) {
      EXPECT_EQ(c.Rect.Right, ColX(20));
    }
  }
  EXPECT_EQ(red, 2);
}

TEST_F(PaintTextTest, ARowScrolledPastItsEndPaintsNoTokensAndFiresNoDrawLine) {
  Editor->View().Colors().Ank().SetColor(kRed);
  SetText(*Editor, "abc\r\n" + std::string(40, 'x') + "\r\n");
  std::vector<int> drawn;
  Editor->OnDrawLine = [&](TObject*, const std::string&, int, int, int Index, const TRect&, bool) {
    drawn.push_back(Index);
  };
  Editor->SetTopCol(10);
  ASSERT_EQ(Editor->TopCol(), 10);
  PaintAll();
  drawn.clear();
  PaintAll();
  EXPECT_EQ(drawn, std::vector<int>{1});
  for (const TTextOutCall& c : Surface().TextCalls())
    EXPECT_FALSE(c.Y == RowTop(0) && c.TextColor == kRed);
  // The first row's line break lies left of the view too.
  for (const std::string& mark : Editor->MarkLog)
    EXPECT_NE(mark.substr(mark.rfind(' ') + 1), std::to_string(RowTop(0))) << mark;
}

TEST_F(PaintTextTest, TokensInOtherColoursAreDrawnOverTheRowsOneCall) {
  Editor->View().Colors().Int().SetColor(kRed);
  Editor->View().Colors().Int().SetBkColor(kGreen);
  SetText(*Editor, "ab 12 cd");
  PaintAll();
  const std::vector<TTextOutCall> calls = Surface().TextCalls();
  ASSERT_GE(calls.size(), 2u);
  // The whole row once, opaque, in the default colours, on the grid.
  EXPECT_EQ(calls[0].Text, "ab 12 cd");
  EXPECT_EQ(calls[0].Options, static_cast<uint32_t>(ETO_OPAQUE | ETO_CLIPPED));
  EXPECT_EQ(calls[0].TextColor, ColorToRGB(kTextColor));
  EXPECT_EQ(calls[0].X, ColX(0));
  // The number again, in its colours.
  const std::vector<TTextOutCall> number = CallsOf("12");
  ASSERT_EQ(number.size(), 1u);
  EXPECT_EQ(number[0].X, ColX(3));
  EXPECT_EQ(number[0].TextColor, kRed);
  EXPECT_EQ(number[0].BkColor, kGreen);
  EXPECT_FALSE(number[0].Transparent);
  EXPECT_EQ(CellPixel(0, 3), kGreen);
  EXPECT_EQ(CellPixel(0, 1), ColorToRGB(kWindowColor));
}

TEST_F(PaintTextTest, BytesAfterANulAreColouredAndTheNulIsABox) {
  Editor->View().Colors().Ank().SetColor(kRed);
  Editor->Marks().RetMark().SetColor(kGreen);
  const std::string row("ab\0cd 12", 8);
  for (bool italic : {false, true}) {
    SCOPED_TRACE(italic ? "italic" : "plain");
    Editor->View().Colors().Ank().SetStyle(italic ? TFontStyles{fsItalic} : TFontStyles{});
    ASSERT_EQ(Editor->HasItalic(), italic);
    SetText(*Editor, row);
    PaintAll();
    // The row keeps its NUL; the word after it is a word in its colour.
    EXPECT_EQ(Editor->RowString(0), row);
    const std::vector<TTextOutCall> cd = CallsOf("cd");
    ASSERT_EQ(cd.size(), 1u);
    EXPECT_EQ(cd[0].X, ColX(3));
    EXPECT_EQ(cd[0].TextColor, kRed);
    EXPECT_EQ(cd[0].Transparent, italic);
    EXPECT_EQ(Editor->MarkLog.front(), "nul " + At(ColX(2), RowTop(0)));
    // The box: one pixel in from the cell's sides, 2 below its top, 3 above its bottom.
    const int x = ColX(2), y = RowTop(0);
    EXPECT_EQ(Surface().PixelAt(x + 1, y + 2), kGreen);
    EXPECT_EQ(Surface().PixelAt(x + 6, y + 13), kGreen);
    EXPECT_EQ(Surface().PixelAt(x + 3, y + 8), ColorToRGB(kWindowColor));
    EXPECT_EQ(Surface().PixelAt(x, y + 2), ColorToRGB(kWindowColor));
  }
}

TEST_F(PaintTextTest, AStringGoesOnOverANul) {
  Editor->View().SetQuotation("\"");
  Editor->View().Colors().Str().SetColor(kRed);
  SetText(*Editor, std::string("x\"a\0b\" y", 8));
  PaintAll();
  // Two pieces of the string, both red.
  EXPECT_EQ(CallsOf("\"a").size(), 1u);
  const std::vector<TTextOutCall> rest = CallsOf("b\"");
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].TextColor, kRed);
  EXPECT_EQ(rest[0].X, ColX(4));
}

TEST_F(PaintTextTest, WithItalicsTheRowIsClearedAndEveryTokenDrawnTransparently) {
  Editor->View().Colors().Comment().SetStyle({fsItalic});
  Editor->View().Colors().Int().SetBkColor(kGreen);
  ASSERT_TRUE(Editor->HasItalic());
  SetText(*Editor, "ab 12");
  PaintAll();
  bool filled = false;
  for (const TDrawCall& c : Surface().Calls())
    if (c.Kind == dcFillRect && c.Rect.Top == RowTop(0) && c.Rect.Left == ColX(0) &&
        c.Color == ColorToRGB(kWindowColor))
      filled = true;
  EXPECT_TRUE(filled);
  const std::vector<TTextOutCall> ab = CallsOf("ab"), number = CallsOf("12");
  ASSERT_EQ(ab.size(), 1u);
  ASSERT_EQ(number.size(), 1u);
  EXPECT_TRUE(ab[0].Transparent);
  // A token with its own background keeps it solid.
  EXPECT_FALSE(number[0].Transparent);
  EXPECT_EQ(number[0].BkColor, kGreen);
  EXPECT_TRUE(CallsOf("ab 12").empty());
}

TEST_F(PaintTextTest, ALongRowSendsOnlyWhatCanShowButDrawLineGetsItAll) {
  std::string row;
  for (int i = 0; i < 20000; ++i) row += "ab 12 ";
  Editor->View().Colors().Int().SetColor(kRed);
  SetText(*Editor, row + "\r\nnext");
  size_t drawLength = 0;
  Editor->OnDrawLine = [&](TObject*, const std::string& Line, int, int, int Index, const TRect&,
                           bool) {
    if (Index == 0) drawLength = Line.size();
  };
  PaintAll();
  EXPECT_EQ(drawLength, row.size());
  size_t sent = 0;
  int red = 0;
  for (const TTextOutCall& c : Surface().TextCalls()) {
    if (c.Y != RowTop(0)) continue;
    sent += c.Text.size();
    if (c.TextColor == kRed) ++red;
  }
  // The window is 400 pixels: 48 cells, and a few tokens beyond.
  EXPECT_LT(sent, 700u);
  EXPECT_GE(red, 8);
  EXPECT_LE(red, 12);
  // No mark lies beyond the window.
  EXPECT_EQ(Editor->MarkLog, (std::vector<std::string>{"eof " + At(ColX(4), RowTop(1))}));

  // Scrolled far right, the cells left of the window are not sent either.
  Editor->SetTopCol(600);
  ASSERT_EQ(Editor->TopCol(), 600);
  PaintAll();
  sent = 0;
  red = 0;
  for (const TTextOutCall& c : Surface().TextCalls()) {
    if (c.Y != RowTop(0)) continue;
    sent += c.Text.size();
    if (c.TextColor == kRed) ++red;
    EXPECT_GE(c.X, Editor->TextLeft() - 2 * 8);
  }
  EXPECT_LT(sent, 700u);
  EXPECT_GE(red, 8);
  // Column 600 is in "ab 12 " number 100, at its "a": "12" in cells 603-604.
  EXPECT_EQ(CallsOf("12").front().X, ColX(603));
}

TEST_F(PaintTextTest, MarginsAndLineGapsShowTheCurrentColour) {
  Editor->Margin().SetLeft(6);
  Editor->Margin().SetTop(5);
  Editor->Margin().SetLine(3);
  SetText(*Editor, "abc\r\ndef");
  PaintAll();
  Editor->SetColor(0x00336699);
  Editor->Update();
  const TColorRef c = ColorToRGB(0x00336699);
  EXPECT_EQ(Surface().PixelAt(Editor->TextLeft() - 1, RowTop(0) + 4), c);  // left margin
  EXPECT_EQ(Surface().PixelAt(ColX(1), Editor->TextTop() - 1), c);         // top margin
  EXPECT_EQ(Surface().PixelAt(ColX(1), RowTop(0) + 17), c);                // Margin.Line gap
  EXPECT_EQ(CellPixel(0, 5), c);                                           // the row past its text
  EXPECT_EQ(CellPixel(5, 1), c);                                           // below the text
  for (const TInvalidation& i : Window(*Editor).Invalidations()) EXPECT_FALSE(i.Erase);
}

TEST_F(PaintTextTest, BadInputPaintsCleanly) {
  SetText(*Editor, "abc\r\ndef");
  // A throwing drawing event leaves the counters balanced.
  Editor->OnDrawLine = [](TObject*, const std::string&, int, int, int, const TRect&, bool) {
    throw std::runtime_error("draw line");
  };
  EXPECT_THROW(Editor->PaintText(Editor->ClientRect()), std::runtime_error);
  EXPECT_EQ(Editor->CaretHideCount(), 0);
  EXPECT_EQ(Editor->UnderlineHideCount(), 0);
  Editor->OnDrawLine = nullptr;
  // A window narrower than a column, and one of no size.
  for (int width : {5, 0}) {
    Editor->SetBounds(0, 0, width, 40);
    PaintAll();
    for (const TDrawCall& c : Surface().Calls()) EXPECT_LE(c.Clip.Right, width);
  }
  // Nothing paints while the form is hidden.
  Editor->SetBounds(0, 0, 400, 300);
  Form.Hide();
  Window(*Editor).ClearRecords();
  Editor->PaintText(Rect(0, 0, 400, 300));
  EXPECT_TRUE(Surface().Calls().empty());
}

}  // namespace
}  // namespace tarn::test
