// Selecting by dragging the mouse down a wrapped document of about a million
// rows: the left button pressed on a row, then 10,000 mouse moves held just
// below the text area, so that each move extends the selection by a row and
// scrolls the view a row, then the release. The baseline is the same walk by
// SetRowCol and UpdateSelection, without the mouse messages, in the same
// run; the figure of interest is the time per move, one over the moves
// counted in items_per_second.
//   Mouse/DragSelect/scrolls: only the 10,000 one-row scrolls of the view
//     (SetTopRow), to show how much of both figures the window scroll and
//     the repaint of the new row take.
// The window records its drawing calls without filling or moving pixels, as
// the paint benchmarks do: the pixel work is the backend's, not the editor's.
//   Mouse/DragSelectInView (and its baseline): the same number of moves, a
//     row each, down the view and back up again without scrolling, far down
//     the same document: the editor's own work per move.
#include <benchmark/benchmark.h>

#include "bench/editor_on_form.h"
#include "editor/control/editor.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"
#include "platform/window/message.h"

namespace tarn {
namespace {

using bench::TEditorOnForm;

constexpr int kMoves = 10000;
constexpr int kStartRow = 200000;

// The benchmarks' editor, its window recording calls only.
struct TRecordingEditor : TEditorOnForm {
  TRecordingEditor() : TEditorOnForm(600000, true) {
    HeadlessWindowOf(*Editor)->Surface().SetShowing(false);
  }
};

// The row the drag starts on: the last whole row of the view.
int FirstRow(const TEditor& Editor) {
  return kStartRow + Editor.VisibleRows() - 1;
}

// Puts the view and the caret back at the start, no selection.
void Reset(TEditor& Editor) {
  Editor.CancelSelection();
  Editor.SetTopRow(kStartRow);
  Editor.SetRowCol(FirstRow(Editor), 3);
}

void Report(benchmark::State& State, const TEditor& Editor) {
  State.counters["rows"] = Editor.RowCount();
  State.SetItemsProcessed(State.iterations() * kMoves);
}

void BM_DragSelect(benchmark::State& State) {
  TRecordingEditor f;
  TEditor& editor = *f.Editor;
  const int x = editor.TextLeft() + 3 * editor.ColWidth() + 1;
  // Just below the last whole row: every move asks for the row under it.
  const int below = editor.TextTop() + editor.VisibleRows() * editor.RowHeight() + 1;
  for (auto _ : State) {
    State.PauseTiming();
    Reset(editor);
    State.ResumeTiming();
    editor.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(x, below - editor.RowHeight()));
    for (int i = 0; i < kMoves; ++i) editor.Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(x, below));
    editor.Perform(WM_LBUTTONUP, 0, MakeLParam(x, below));
    benchmark::DoNotOptimize(editor.SelLength());
  }
  if (editor.Row() != FirstRow(editor) + kMoves)
    State.SkipWithError("the drag did not reach its row");
  Report(State, editor);
}

void BM_DragSelectBaseline(benchmark::State& State) {
  TRecordingEditor f;
  TEditor& editor = *f.Editor;
  for (auto _ : State) {
    State.PauseTiming();
    Reset(editor);
    State.ResumeTiming();
    editor.StartSelection();
    for (int i = 1; i <= kMoves; ++i) {
      editor.SetRowCol(FirstRow(editor) + i, 3);
      editor.UpdateSelection();
    }
    benchmark::DoNotOptimize(editor.SelLength());
  }
  if (editor.Row() != FirstRow(editor) + kMoves)
    State.SkipWithError("the walk did not reach its row");
  Report(State, editor);
}

void BM_DragSelectScrolls(benchmark::State& State) {
  TRecordingEditor f;
  TEditor& editor = *f.Editor;
  for (auto _ : State) {
    State.PauseTiming();
    Reset(editor);
    State.ResumeTiming();
    for (int i = 1; i <= kMoves; ++i) editor.SetTopRow(kStartRow + i);
  }
  Report(State, editor);
}

// The row of move i inside the view: down to the last whole row and back up.
int InViewRow(const TEditor& Editor, int I) {
  const int span = Editor.VisibleRows() - 2;
  const int k = I % (2 * span);
  return 1 + (k < span ? k : 2 * span - k);
}

void BM_DragSelectInView(benchmark::State& State) {
  TRecordingEditor f;
  TEditor& editor = *f.Editor;
  const int x = editor.TextLeft() + 3 * editor.ColWidth() + 1;
  auto y = [&](int ScreenRow) { return editor.TextTop() + ScreenRow * editor.RowHeight() + 1; };
  for (auto _ : State) {
    State.PauseTiming();
    editor.CancelSelection();
    editor.SetTopRow(kStartRow);
    State.ResumeTiming();
    editor.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(x, y(InViewRow(editor, 0))));
    for (int i = 1; i <= kMoves; ++i)
      editor.Perform(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(x, y(InViewRow(editor, i))));
    editor.Perform(WM_LBUTTONUP, 0, MakeLParam(x, y(InViewRow(editor, kMoves))));
    benchmark::DoNotOptimize(editor.SelLength());
  }
  if (editor.TopRow() != kStartRow || editor.Row() != kStartRow + InViewRow(editor, kMoves))
    State.SkipWithError("the drag left the view");
  Report(State, editor);
}

void BM_DragSelectInViewBaseline(benchmark::State& State) {
  TRecordingEditor f;
  TEditor& editor = *f.Editor;
  for (auto _ : State) {
    State.PauseTiming();
    editor.CancelSelection();
    editor.SetTopRow(kStartRow);
    editor.SetRowCol(kStartRow + InViewRow(editor, 0), 3);
    State.ResumeTiming();
    editor.StartSelection();
    for (int i = 1; i <= kMoves; ++i) {
      editor.SetRowCol(kStartRow + InViewRow(editor, i), 3);
      editor.UpdateSelection();
    }
    benchmark::DoNotOptimize(editor.SelLength());
  }
  if (editor.TopRow() != kStartRow) State.SkipWithError("the walk left the view");
  Report(State, editor);
}

BENCHMARK(BM_DragSelect)->Name("Mouse/DragSelect")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragSelectBaseline)->Name("Mouse/DragSelect/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragSelectScrolls)->Name("Mouse/DragSelect/scrolls")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragSelectInView)->Name("Mouse/DragSelectInView")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragSelectInViewBaseline)
    ->Name("Mouse/DragSelectInView/baseline")
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn
