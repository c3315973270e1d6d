// The paint trace of a small paint: geometry, the text and fill calls with
// their rows, the marks and the cells they leave.
#include <cstdio>
#include <string>
#include <vector>

#include "editor/control/view/paint_trace.h"
#include "paint_fixture.h"

namespace tarn::test {
namespace {

class PaintTraceTest : public PaintTest {};

TEST_F(PaintTraceTest, OnePaintAsLines) {
  Editor->SetBounds(0, 0, 19 + 6 * 8 + 4, 2 + 3 * 16 + 5);
  Editor->Marks().RetMark().SetVisible(true);
  Editor->View().Colors().Int().SetColor(kRed);
  SetText(*Editor, "a 12\r\n");
  PaintAll();
  std::vector<TPaintMark> marks;
  for (const std::string& m : Editor->MarkLog) {
    TPaintMark mark;
    char kind[16] = {};
    std::sscanf(m.c_str(), "%15s %d %d", kind, &mark.X, &mark.Y);
    mark.Kind = kind;
    mark.Color = ColorToRGB(Editor->Marks().RetMark().Color());
    marks.push_back(mark);
  }
  const std::vector<std::string> lines = PaintTrace(*Editor, Surface().Calls(), marks);
  // Read: the top and left margins, the row in its colours with the number
  // drawn again in red, the arrow after it, the rows below filled.
  const std::vector<std::string> expected = {
      "geometry\t71\t55\t19\t2\t8\t16\t16\t0\t0\t0\t0",
      "fill\t0\t19\t0\t71\t2\tEEEEEE",
      "fill\t0\t0\t2\t19\t55\tEEEEEE",
      "text\t0\t19\t2\t101010\tEEEEEE\t-\t19,2,71,18\t61203132",
      "text\t0\t35\t2\tFF0000\tEEEEEE\t-\t19,2,71,18\t3132",
      "fill\t1\t19\t18\t71\t34\tEEEEEE",
      "fill\t2\t19\t34\t71\t50\tEEEEEE",
      "fill\t3\t19\t50\t71\t66\tEEEEEE",
      "mark\t0\t51\t2\t808080\tret",
      "cell\t0\t0\t101010\tEEEEEE\t-\t6120",
      "cell\t0\t2\tFF0000\tEEEEEE\t-\t3132",
      "cell\t0\t4\t-\tEEEEEE\t-\t----",
      "cell\t1\t0\t-\tEEEEEE\t-\t------------",
      "cell\t2\t0\t-\tEEEEEE\t-\t------------",
  };
  EXPECT_EQ(lines, expected);
}

TEST_F(PaintTraceTest, ATypedCharacterRedrawsOnlyTheRowsItChanged) {
  std::string text;
  for (int i = 0; i < 10; ++i) text += "row " + std::to_string(i) + "\r\n";
  SetText(*Editor, text);
  PaintAll();
  Window(*Editor).ClearRecords();
  Editor->Rows()->ReplaceRows(4, 1, "xrow 4\r\n");
  int typed = 0;
  for (const std::string& line : PaintTrace(*Editor, Surface().Calls(), {})) {
    if (line.rfind("text\t", 0) != 0) continue;
    const int row = std::stoi(line.substr(5));
    // The typed row, and the row after it that the document cut again.
    EXPECT_TRUE(row == 4 || row == 5) << line;
    if (row == 4) ++typed;
  }
  EXPECT_GE(typed, 1);
}

}  // namespace
}  // namespace tarn::test
