// The selection's highlight repainted as the caret moves: after each move
// the window the incremental repaint leaves equals a full paint, pixel for
// pixel and character for character (which bytes show where, in which
// colours), in both modes, while growing, shrinking, crossing the anchor,
// widening and narrowing a box, over double-byte characters, tabs, short
// rows and selected line breaks; and the rows the selection never touched
// are not drawn again.
#include <string>
#include <vector>

#include "editor/model/screen_strings.h"
#include "editor/text/dbcs_text.h"
#include "paint_fixture.h"

namespace tarn::test {
namespace {

// What a window shows of text: for every pixel, the character drawn over it
// last (its bytes, colours and origin); empty where a fill, an erase or an
// image covered it afterwards. Replayed from a surface's recorded calls.
class TGlyphScreen {
 public:
  explicit TGlyphScreen(THeadlessSurface& Surface)
      : FSurface(&Surface),
        FGlyphs(static_cast<size_t>(Surface.Width()) * static_cast<size_t>(Surface.Height())) {}

  void Replay(const std::vector<TDrawCall>& Calls) {
    for (const TDrawCall& call : Calls) {
      if (call.Suppressed) continue;
      switch (call.Kind) {
        case dcFillRect:
        case dcBitBlt:
          Set(IntersectRect(call.Rect, call.Clip), {});
          break;
        case dcErase:
          Set(call.Clip, {});
          break;
        case dcTextOut:
          Text(call);
          break;
        case dcLine:
        case dcSetPixel:
          break;  // marks: their pixels are compared as pixels
      }
    }
  }
  bool operator==(const TGlyphScreen& Other) const { return FGlyphs == Other.FGlyphs; }
  // Where two screens first differ, for the failure message.
  std::string FirstDifference(const TGlyphScreen& Other) const {
    for (size_t i = 0; i < FGlyphs.size(); ++i)
      if (FGlyphs[i] != Other.FGlyphs[i])
        return "x " + std::to_string(i % static_cast<size_t>(FSurface->Width())) + " y " +
               std::to_string(i / static_cast<size_t>(FSurface->Width())) + ": '" + FGlyphs[i] +
               "' against '" + Other.FGlyphs[i] + "'";
    return "none";
  }

 private:
  void Text(const TDrawCall& Call) {
    const TTextOutCall& t = Call.Text;
    TRect area = Call.Clip;
    if ((t.Options & ETO_CLIPPED) && t.HasRect) area = IntersectRect(area, t.Rect);
    if ((t.Options & ETO_OPAQUE) && t.HasRect) Set(IntersectRect(t.Rect, area), {});
    const TTextMetric tm = FSurface->TextMetrics(t.Font);
    auto advance = [&](size_t i) {
      return t.Dx.empty() ? tm.tmAveCharWidth : i < t.Dx.size() ? t.Dx[i] : t.Dx.back();
    };
    int x = t.X;
    for (size_t i = 0; i < t.Text.size();) {
      const size_t n = static_cast<size_t>(CharLengthAt(t.Text, i));
      int width = 0;
      for (size_t b = i; b < i + n && b < t.Text.size(); ++b) width += advance(b);
      const std::string glyph = t.Text.substr(i, n) + " fg " + std::to_string(t.TextColor) +
                                " bg " + std::to_string(t.Transparent ? 0xFFFFFFFFu : t.BkColor) +
                                " at " + std::to_string(x) + "," + std::to_string(t.Y);
      Set(IntersectRect(Rect(x, t.Y, x + width, t.Y + tm.tmHeight), area), glyph);
      x += width;
      i += n;
    }
  }
  void Set(const TRect& R, const std::string& Glyph) {
    for (int y = std::max(0, R.Top); y < std::min(FSurface->Height(), R.Bottom); ++y)
      for (int x = std::max(0, R.Left); x < std::min(FSurface->Width(), R.Right); ++x)
        FGlyphs[static_cast<size_t>(y) * static_cast<size_t>(FSurface->Width()) +
                static_cast<size_t>(x)] = Glyph;
  }

  THeadlessSurface* FSurface;
  std::vector<std::string> FGlyphs;
};

class IncrementalHighlight : public PaintTest {
 protected:
  IncrementalHighlight() {
    Editor->Caret().FreeCaret = true;
    Editor->Caret().SetTabSpaceCount(4);
    Editor->Marks().RetMark().SetVisible(true);
    Editor->Marks().EofMark().SetVisible(true);
    // Numbers and double-byte characters in tokens of their own colours.
    Editor->View().Colors().Int().SetColor(kRed);
    Editor->View().Colors().DBCS().SetColor(kGreen);
  }

  std::vector<TColorRef> Pixels() {
    std::vector<TColorRef> pixels;
    for (int y = 0; y < Surface().Height(); ++y)
      for (int x = 0; x < Surface().Width(); ++x) pixels.push_back(Surface().PixelAt(x, y));
    return pixels;
  }
  // A full paint's screen of characters.
  TGlyphScreen FullScreen() {
    PaintAll();
    TGlyphScreen screen(Surface());
    screen.Replay(Surface().Calls());
    return screen;
  }
  // Repaints what the last step invalidated onto Screen; then checks the
  // window against a full paint, and that row Untouched was not drawn.
  void ExpectAsFullPaint(TGlyphScreen& Screen, int Untouched) {
    Editor->Update();
    Screen.Replay(Surface().Calls());
    for (const TTextOutCall& c : Surface().TextCalls())
      EXPECT_NE(c.Y, RowTop(Untouched)) << "an untouched row was drawn again";
    const std::vector<TColorRef> now = Pixels();
    TGlyphScreen full = FullScreen();
    const std::vector<TColorRef> all = Pixels();
    ASSERT_EQ(now.size(), all.size());
    size_t differ = 0, first = 0;
    for (size_t i = now.size(); i-- > 0;)
      if (now[i] != all[i]) {
        ++differ;
        first = i;
      }
    EXPECT_EQ(differ, 0u) << "first at x " << first % static_cast<size_t>(Surface().Width())
                          << " y " << first / static_cast<size_t>(Surface().Width());
    EXPECT_TRUE(Screen == full) << "characters differ first at " << Screen.FirstDifference(full);
    Screen = full;
    Window(*Editor).ClearRecords();
  }
};

TEST_F(IncrementalHighlight, EveryMoveLeavesAFullPaint) {
  // Short rows, a double-byte character at several columns, tabs, numbers,
  // an empty row; row 9 stays out of every selection.
  const std::string rows[] = {
      "abcdefghijkl 12",
      "ab",
      "a\x82\xa0"
      "bcd\x82\xa2"
      "ef",
      "\tx\ty 34",
      "",
      "\x82\xa0\x82\xa2\x82\xa4"
      "56",
      "abc\tdefgh",
      "xy",
      "0123456789",
      "untouched row",
  };
  std::string text;
  for (const std::string& r : rows) text += r + "\r\n";
  struct TMove {
    int Row, Col;
  };
  // From an anchor at (3, 5): growing down and right, shrinking, back onto
  // the anchor row, crossing above it and to its left, a box widening and
  // narrowing from both sides, ending right of short rows and inside
  // double-byte characters and tabs.
  const TMove moves[] = {{5, 7}, {7, 12}, {6, 2}, {4, 0}, {3, 9}, {3, 1}, {3, 5},
                         {2, 4}, {0, 3},  {1, 6}, {2, 9}, {6, 5}, {8, 1}, {8, 14},
                         {5, 3}, {3, 2},  {0, 0}, {8, 9}, {2, 2}};
  for (TSelectionMode mode : {smNormal, smBox}) {
    SCOPED_TRACE(mode == smBox ? "box" : "normal");
    SetText(*Editor, text);
    Editor->SetSelectionMode(mode);
    Editor->SetRowCol(3, 5);
    TGlyphScreen screen = FullScreen();
    Window(*Editor).ClearRecords();
    Editor->StartSelection();
    for (const TMove& m : moves) {
      SCOPED_TRACE(testing::Message() << "to " << m.Row << "," << m.Col);
      Editor->SetRowCol(m.Row, m.Col);
      Editor->UpdateSelection();
      ASSERT_TRUE(Editor->Selected());
      ExpectAsFullPaint(screen, 9);
    }
    // Ending the selection repaints it unselected.
    Editor->CancelSelection();
    ExpectAsFullPaint(screen, 9);
  }
}

TEST_F(IncrementalHighlight, AScrolledViewWithTheAnchorAboveIt) {
  // Forty rows of different widths; the view scrolled down and right, the
  // anchor on a row above it, so the selection reaches out of the view.
  std::string text;
  for (int i = 0; i < 40; ++i)
    text += std::string(static_cast<size_t>(i % 5), '\t') + "row " + std::to_string(i) +
            (i % 3 == 0 ? " \x82\xa0\x82\xa2" : "") + "\r\n";
  struct TMove {
    int Row, Col;
  };
  // Rows 5 to 22 are in view; no move goes below row 20, so row 21 keeps its pixels.
  const TMove moves[] = {{8, 6}, {12, 20}, {6, 3}, {15, 9}, {10, 14}, {20, 2}, {7, 25}};
  for (TSelectionMode mode : {smNormal, smBox}) {
    SCOPED_TRACE(mode == smBox ? "box" : "normal");
    Editor->CancelSelection();
    SetText(*Editor, text);
    Editor->SetSelectionMode(mode);
    Editor->SetRowCol(2, 7);
    Editor->StartSelection();
    Editor->SetTopRow(5);
    Editor->SetTopCol(3);
    ASSERT_EQ(Editor->TopRow(), 5);
    ASSERT_EQ(Editor->TopCol(), 3);
    TGlyphScreen screen = FullScreen();
    Window(*Editor).ClearRecords();
    for (const TMove& m : moves) {
      SCOPED_TRACE(testing::Message() << "to " << m.Row << "," << m.Col);
      Editor->SetRowCol(m.Row, m.Col);
      ASSERT_EQ(Editor->TopRow(), 5) << "the move scrolled";
      ASSERT_EQ(Editor->TopCol(), 3) << "the move scrolled";
      Editor->UpdateSelection();
      ExpectAsFullPaint(screen, 21);
    }
  }
}

}  // namespace
}  // namespace tarn::test
