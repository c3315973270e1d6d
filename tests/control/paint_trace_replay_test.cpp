// The paint trace's cell replay: the cells a repaint leaves, replayed from
// the screen before it with its drawing calls and window scrolls in their
// order, are those of a whole paint of the editor as it then stands; for a
// typed character, scrolls both ways, and a line break that widens the
// left bar by a digit while the rows are redrawn.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/control/view/paint_trace.h"
#include "editor_fixture.h"

namespace tarn::test {
namespace {

class PaintTraceReplayTest : public EditorTest {
 protected:
  PaintTraceReplayTest() : Owned(TEditor::Create<TEditor>()), Editor(*Owned) {
    Editor.SetBorderStyle(bsNone);
    Editor.Ruler().SetVisible(true);
    Editor.Leftbar().SetVisible(true);
    Editor.Leftbar().SetColumn(3);
    Place(Editor, 160, 100);
  }
  ~PaintTraceReplayTest() override { Editor.SetParent(nullptr); }

  // The cell lines of a whole paint; Cells, made before it, keeps the screen.
  std::vector<std::string> PaintWhole(TPaintCells& Cells) {
    Editor.Update();
    Window(Editor).ClearRecords();
    Editor.Invalidate();
    Editor.Update();
    Cells.Replay(Window(Editor).Surface().Calls(), Window(Editor).Scrolls());
    std::vector<std::string> lines;
    Cells.AppendLines(lines);
    return lines;
  }

  std::unique_ptr<TEditor> Owned;
  TEditor& Editor;
};

TEST_F(PaintTraceReplayTest, ARepaintLeavesTheCellsOfAWholePaint) {
  std::string lines998;
  for (int i = 1; i <= 998; ++i) lines998 += std::to_string(i) + "\r\n";
  struct TCase {
    const char* Name;
    std::string Text;
    int TopRow;
    std::function<void(TEditor&)> Change;
    int Scrolls;  // the window scrolls the repaint makes, at least
    int Wider;    // the columns the text moves right by
  };
  const TCase cases[] = {
      {"typed character", "abc\r\ndef\r\nghi\r\n", 0,
       [](TEditor& E) { E.Rows()->ReplaceRows(1, 1, "dxef\r\n"); }, 0, 0},
      {"scroll down", lines998, 10, [](TEditor& E) { E.SetTopRow(E.TopRow() + 2); }, 1, 0},
      {"scroll up", lines998, 10, [](TEditor& E) { E.SetTopRow(E.TopRow() - 1); }, 1, 0},
      {"scroll right", "0123456789abcdefghijklmnopqrstuvwxyz\r\n", 0,
       [](TEditor& E) { E.SetTopCol(3); }, 1, 0},
      {"a line break widens the left bar", lines998, 994,
       [](TEditor& E) { E.Rows()->ReplaceRows(997, 1, "9\r\n98\r\n"); }, 1, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetText(Editor, c.Text);
    Editor.SetTopRow(c.TopRow);
    Editor.SetTopCol(0);
    TPaintCells before(Editor);
    ASSERT_FALSE(PaintWhole(before).empty());
    const int left = Editor.TextLeft();
    Window(Editor).ClearRecords();
    c.Change(Editor);
    Editor.Update();
    const std::vector<TScrollCall> scrolls = Window(Editor).Scrolls();
    EXPECT_GE(static_cast<int>(scrolls.size()), c.Scrolls);
    EXPECT_EQ(Editor.TextLeft(), left + c.Wider * Editor.ColWidth());
    before.Replay(Window(Editor).Surface().Calls(), scrolls);
    std::vector<std::string> replayed;
    before.AppendLines(replayed);
    TPaintCells fresh(Editor);
    EXPECT_EQ(replayed, PaintWhole(fresh));
  }
}

}  // namespace
}  // namespace tarn::test
