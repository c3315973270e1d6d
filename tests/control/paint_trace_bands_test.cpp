// The paint trace's bands of a real paint with the ruler and the left bar
// shown: the left bar's line for a numbered and a blank row, and the top
// band's pixels, the corner, the ruler's ticks, its caret mark and the edges
// told apart by their characters.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/control/view/paint_trace.h"
#include "editor_fixture.h"

namespace tarn::test {
namespace {

class PaintTraceBandsTest : public EditorTest {
 protected:
  static constexpr TColor kWindow = 0xF0FFFF;
  static constexpr TColor kRulerBk = 0xE0E0E0;
  static constexpr TColor kRulerInk = 0x800000;
  static constexpr TColor kRulerMark = 0x0000C0;
  static constexpr TColor kLeftbarBk = 0xD0F0D0;
  static constexpr TColor kLeftbarInk = 0x004000;

  PaintTraceBandsTest() : Owned(TEditor::Create<TEditor>()), Editor(*Owned) {
    Editor.SetBorderStyle(bsNone);
    Editor.SetColor(kWindow);
    Editor.Ruler().SetBkColor(kRulerBk);
    Editor.Ruler().SetColor(kRulerInk);
    Editor.Ruler().SetMarkColor(kRulerMark);
    Editor.Ruler().SetVisible(true);
    Editor.Leftbar().SetBkColor(kLeftbarBk);
    Editor.Leftbar().SetColor(kLeftbarInk);
    Editor.Leftbar().SetColumn(3);
    Editor.Leftbar().SetVisible(true);
    Editor.Caret().FreeCaret = true;
    Place(Editor, 300, 100);
  }
  ~PaintTraceBandsTest() override { Editor.SetParent(nullptr); }

  // The trace of a whole repaint, and its lines of one kind.
  std::vector<std::string> Trace() {
    Editor.Update();
    Window(Editor).ClearRecords();
    Editor.Invalidate();
    Editor.Update();
    TPaintCells cells(Editor);
    return WindowPaintTrace(Editor, Window(Editor), {}, cells);
  }
  static std::vector<std::string> Only(const std::vector<std::string>& Lines,
                                       const std::string& Kind) {
    std::vector<std::string> found;
    for (const std::string& line : Lines)
      if (line.rfind(Kind + "\t", 0) == 0) found.push_back(line);
    return found;
  }
  static std::string Hex(TColor C) { return paint_trace::Colour(ColorToRGB(C)); }

  std::unique_ptr<TEditor> Owned;
  TEditor& Editor;
};

TEST_F(PaintTraceBandsTest, LeftbarLinesOfNumberedAndBlankRows) {
  const std::string ink = Hex(kLeftbarInk), bk = Hex(kLeftbarBk);
  const std::string numbered = "\t" + ink + "\t" + bk + "\t";
  const std::string blank = "\t-\t" + bk + "\t";
  struct TCase {
    const char* Name;
    std::string Text;
    // The lines of rows 0, 1, 2, 3.
    std::vector<std::string> Want;
  };
  const TCase cases[] = {
      {"no final line break: the row after the text is blank",
       "one\r\ntwo",
       {"leftbar\t0" + numbered + "  1", "leftbar\t1" + numbered + "  2", "leftbar\t2" + blank,
        "leftbar\t3" + blank}},
      {"a final line break: the empty place after it is numbered",
       "one\r\ntwo\r\n",
       {"leftbar\t0" + numbered + "  1", "leftbar\t1" + numbered + "  2",
        "leftbar\t2" + numbered + "  3", "leftbar\t3" + blank}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetText(Editor, c.Text);
    const std::vector<std::string> lines = Only(Trace(), "leftbar");
    ASSERT_GE(lines.size(), c.Want.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), c.Want);
    // Every row further down, to the bottom of the window, is blank.
    for (size_t i = 4; i < lines.size(); ++i)
      EXPECT_EQ(lines[i], "leftbar\t" + std::to_string(i) + blank);
    EXPECT_GE(static_cast<int>(lines.size()), Editor.VisibleRows());
  }
}

TEST_F(PaintTraceBandsTest, TopLinesTellTheCornerTheRulerItsMarkAndTheEdges) {
  SetText(Editor, "abcdefgh\r\n");
  Editor.SetRowCol(0, 2);
  const std::vector<std::string> top = Only(Trace(), "top");
  const int W = Editor.ClientWidth(), L = Editor.TextLeft(), bar = Editor.LeftbarWidth();
  const int ruler = Editor.RulerHeight(), T = Editor.TextTop();
  ASSERT_GT(ruler, 2);
  ASSERT_EQ(T, ruler + Editor.Margin().Top());
  ASSERT_EQ(static_cast<int>(top.size()), T);
  // The caret's column: a cell-wide block one pixel right of its left edge.
  const int mark = L + 2 * 8 + 1;
  // A pixel row: the left bar's background up to its edge (white, gray),
  // then Corner from the bar to the text, then Text right of it.
  auto row = [&](char Corner, auto Text) {
    std::string s(static_cast<size_t>(bar - 2), 'l');
    s += "wg";
    s += std::string(static_cast<size_t>(L - bar), Corner);
    for (int x = L; x < W; ++x) s += Text(x);
    return s;
  };
  auto marked = [&](int X, char Else) { return X >= mark && X < mark + 7 ? 'm' : Else; };
  // The first pixel row: the boundary tick of every gauge of ten columns
  // (the numbers begin a row lower), the mark, the ruler's background.
  EXPECT_EQ(top[0],
            "top\t0\t" + row('.', [&](int x) { return marked(x, (x - L) % 80 == 0 ? '#' : '.'); }));
  // The edge's two rows, white over gray, run under the corner too; the
  // mark covers them.
  std::string white = row('w', [&](int x) { return marked(x, 'w'); });
  white[static_cast<size_t>(bar - 1)] = 'w';
  EXPECT_EQ(top[static_cast<size_t>(ruler - 2)],
            "top\t" + std::to_string(ruler - 2) + "\t" + white);
  EXPECT_EQ(
      top[static_cast<size_t>(ruler - 1)],
      "top\t" + std::to_string(ruler - 1) + "\t" + row('g', [&](int x) { return marked(x, 'g'); }));
  // Between the ruler and the text: the editor's colour beside the bar.
  for (int y = ruler; y < T; ++y)
    EXPECT_EQ(top[static_cast<size_t>(y)],
              "top\t" + std::to_string(y) + "\t" + row('e', [](int) { return 'e'; }));
}

}  // namespace
}  // namespace tarn::test
