// A caret move to a random row with the status-bar queries (logical line and
// character index of the caret) in an editor on a wrapped document of a
// million rows, against the same on a thousand rows: the cost of a move must
// not grow with the document.
//   Caret/MoveWithStatus: the editor's own work (its window has no focus, so
//     there is no system caret to place and nothing to scroll).
//   Caret/MoveWithStatusFocused: the whole path of a focused editor, where
//     every move scrolls the view; the headless backend moves the window's
//     pixels one by one, which is most of this figure.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench/editor_on_form.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "platform/headless/headless_platform.h"
#include "platform/window/form.h"

namespace tarn {
namespace {

using bench::TEditorOnForm;

void MoveWithStatus(benchmark::State& State, int Lines, bool Focused) {
  TEditorOnForm f(Lines, Focused);
  TEditor& editor = *f.Editor;
  std::mt19937 rng(7);
  const int rows = editor.RowCount();
  State.counters["rows"] = rows;
  int64_t sink = 0;
  for (auto _ : State) {
    editor.SetRow(static_cast<int>(rng() % static_cast<unsigned>(rows)));
    editor.SetCol(static_cast<int>(rng() % 90));
    sink += editor.LineIndexOfRow(editor.Row()) + 1;
    sink += editor.CharIndexInLine(editor.Row(), editor.Col()) + 1;
  }
  benchmark::DoNotOptimize(sink);
  State.SetItemsProcessed(State.iterations());
}

// About a million rows: 600,000 lines of 1.7 rows on average.
void BM_MoveWithStatus(benchmark::State& State) {
  MoveWithStatus(State, 600000, false);
}
void BM_MoveWithStatusBaseline(benchmark::State& State) {
  MoveWithStatus(State, 600, false);
}
void BM_MoveWithStatusFocused(benchmark::State& State) {
  MoveWithStatus(State, 600000, true);
}
void BM_MoveWithStatusFocusedBaseline(benchmark::State& State) {
  MoveWithStatus(State, 600, true);
}

BENCHMARK(BM_MoveWithStatus)->Name("Caret/MoveWithStatus")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveWithStatusBaseline)
    ->Name("Caret/MoveWithStatus/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveWithStatusFocused)
    ->Name("Caret/MoveWithStatusFocused")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoveWithStatusFocusedBaseline)
    ->Name("Caret/MoveWithStatusFocused/baseline")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarn
