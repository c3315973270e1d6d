// Painting on the headless backend, recording the calls without filling
// pixels (window scrolls move none either), 80 columns, ruler and left bar
// on. The counter "rows" is the rows a repaint drew.
//   Paint/TypeChar: a character typed into a visible row of a 1,000,000-row
//     document, repaint included; baseline: the same ReplaceRows on an
//     editor without a window.
//   Paint/FullScreen: 50 rows of Japanese text with coloured tokens painted
//     whole; baseline: 50 bare text-output calls of those rows.
//   Paint/ScrollRow: the view scrolled by one row, the new row painted;
//     baseline: the whole screen painted.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <span>
#include <string>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"
#include "platform/window/form.h"

namespace tarn {
namespace {

// A Japanese line with numbers, words and a string: several tokens with
// colours of their own.
std::string JapaneseLine(int I) {
  return "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x95\xb6\x8f\xcd " + std::to_string(I) +
         " editor \"\x95\xb6\x8e\x9a\x97\xf1\" 0x1F \x83\x65\x83\x4c\x83\x58\x83\x67 end";
}

std::string Lines(int Count) {
  std::string text;
  for (int i = 0; i < Count; ++i) text += JapaneseLine(i) + "\r\n";
  return text;
}

// An editor 80 columns wide and 50 rows high on a headless form.
struct TPaintBench {
  THeadlessPlatform Headless;
  TPlatformScope Scope{Headless};
  TForm Form;
  std::unique_ptr<TEditor> Editor;

  explicit TPaintBench(int LineCount, bool Window = true) {
    Form.SetBounds(0, 0, 1200, 1000);
    Form.Show();
    Form.HandleNeeded();
    Editor = std::make_unique<TEditor>();
    Editor->Font().SetHeight(-16);
    Editor->SetBorderStyle(bsNone);
    Editor->Ruler().SetVisible(true);
    Editor->Leftbar().SetVisible(true);
    Editor->View().SetQuotation("\"");
    Editor->View().SetHexPrefix("0x");
    Editor->View().Colors().Int().SetColor(0x0000FF);
    Editor->View().Colors().Str().SetColor(0x008000);
    Editor->View().Colors().DBCS().SetColor(0x800000);
    if (Window) {
      Editor->SetParent(&Form);
      // 80 columns and 50 rows of cells 8 x 16 beside the left bar and below the ruler.
      const int left = Editor->TextLeft();
      Editor->SetBounds(0, 0, left + 80 * 8 + 4, Editor->TextTop() + 50 * 16 + 5);
    }
    Editor->Lines().SetText(Lines(LineCount));
    if (Window) {
      Paint();
      // Record-only from here: the calls are kept, no pixel is filled or moved.
      this->Window().Surface().SetShowing(false);
    }
  }
  ~TPaintBench() { Editor.reset(); }

  THeadlessWindow& Window() { return *HeadlessWindowOf(*Editor); }
  void Paint() {
    Editor->Invalidate();
    Editor->Update();
  }
  // The rows the last repaints drew: the rows' one opaque text call each.
  int RowsDrawn() {
    std::set<int> rows;
    for (const TDrawCall& c : Window().Surface().Calls())
      if (c.Kind == dcTextOut && (c.Text.Options & ETO_OPAQUE) && c.Text.Text != "[EOF]")
        rows.insert(c.Text.Y);
    return static_cast<int>(rows.size());
  }
};

void TypeChar(benchmark::State& State, bool Window) {
  TPaintBench b(1000000, Window);
  TEditor& editor = *b.Editor;
  const int row = 10;
  const std::string original = JapaneseLine(row) + "\r\n";
  const std::string typed = "x" + original;
  int rows = 0;
  bool odd = false;
  for (auto _ : State) {
    if (Window) b.Window().ClearRecords();
    odd = !odd;
    editor.Rows()->ReplaceRows(row, 1, odd ? typed : original);
    if (Window) rows = b.RowsDrawn();
  }
  State.counters["rows"] = rows;
  State.SetItemsProcessed(State.iterations());
}

void BM_TypeChar(benchmark::State& State) {
  TypeChar(State, true);
}
void BM_TypeCharBaseline(benchmark::State& State) {
  TypeChar(State, false);
}

void BM_FullScreen(benchmark::State& State) {
  TPaintBench b(50);
  int rows = 0;
  for (auto _ : State) {
    b.Window().ClearRecords();
    b.Paint();
    rows = b.RowsDrawn();
  }
  State.counters["rows"] = rows;
  State.SetItemsProcessed(State.iterations());
}

void BM_FullScreenBaseline(benchmark::State& State) {
  TPaintBench b(50);
  TEditor& editor = *b.Editor;
  std::vector<std::string> texts;
  for (int i = 0; i < 50; ++i) texts.push_back(editor.ExpandedRow(i));
  const std::span<const int> dx(editor.CharSpacing().data(), editor.CharSpacing().size());
  TCanvas& canvas = editor.Canvas();
  for (auto _ : State) {
    b.Window().ClearRecords();
    for (int i = 0; i < 50; ++i) {
      const int y = editor.TextTop() + i * 16;
      const TRect r = Rect(editor.TextLeft(), y, editor.ClientWidth(), y + 16);
      canvas.ExtTextOutA(editor.TextLeft(), y, ETO_OPAQUE | ETO_CLIPPED, &r,
                         texts[static_cast<size_t>(i)], dx);
    }
  }
  State.counters["rows"] = 50;
  State.SetItemsProcessed(State.iterations());
}

void BM_ScrollRow(benchmark::State& State) {
  TPaintBench b(1000);
  TEditor& editor = *b.Editor;
  int rows = 0;
  int top = 0;
  for (auto _ : State) {
    b.Window().ClearRecords();
    top = top >= 500 ? 0 : top + 1;
    editor.SetTopRow(top);
    rows = b.RowsDrawn();
  }
  State.counters["rows"] = rows;
  State.SetItemsProcessed(State.iterations());
}

BENCHMARK(BM_TypeChar)->Name("Paint/TypeChar")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharBaseline)->Name("Paint/TypeChar/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreen)->Name("Paint/FullScreen")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreenBaseline)->Name("Paint/FullScreen/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScrollRow)->Name("Paint/ScrollRow")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullScreen)->Name("Paint/ScrollRow/baseline")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarn
