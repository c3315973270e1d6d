// Editing in a focused editor on a headless form (painting included), each
// against a baseline in the same run:
//   Edit/Type, Edit/Backspace, Edit/Delete, Edit/Enter /0 and /80: one key's
//     edit in the middle of 1,000,000 lines of mixed text, unwrapped and
//     wrapped at 80; baseline: the same on 1,000 lines. Each edit is undone
//     outside the timing.
//   Edit/Paste1MB: a megabyte of mixed text pasted into an empty editor
//     wrapped at 80; baseline: Lines.Text := the same megabyte.
//   Edit/SelectAllDelete: SelectAll and DeleteSelection on 1,000,000 lines;
//     baseline: reading the text once (Lines.Text).
//   Edit/SelectRange: SelStart and SelLength in the middle of 1,000,000
//     lines, as a search sets them; baseline: 1,000 lines.
//   Undo/Replace100MB: 100 MB selected and replaced by one character, Undo,
//     Redo, each timed (counters, in ms; the iteration's time is the slowest
//     of them); peak_x: the process's peak memory over the three, above
//     what it held before the text was loaded, over the text's size;
//     baseline: Lines.Text := the 100 MB.
//   Edit/HugeLine: a character typed, Backspace and Delete at the start, the
//     middle and the end of a 10 MB line (mixed text without tabs) wrapped at
//     80; Undo/HugeLine: the undo of a typed character there; baselines: a
//     1 MB line. Edit/HugeLineTabs: the same as Edit/HugeLine with the
//     text's tabs left in.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "bench/editor_on_form.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

// A focused editor with Lines lines of mixed text, wrapped at Wrap (0: off).
// Painted once; from then on the headless window keeps the drawing calls
// without filling pixels, which the real program leaves to the system.
struct TEditBench : bench::TEditorOnForm {
  TEditBench(int Lines, int Wrap) : TEditorOnForm(Lines, true) {
    if (Wrap == 0) Editor->SetWordWrap(false);
    Editor->Invalidate();
    Editor->Update();
    Window().Surface().SetShowing(false);
  }
  TEditor& E() { return *Editor; }
  THeadlessWindow& Window() { return *HeadlessWindowOf(*Editor); }
  // The rows the repaints since the last ClearRecords drew: one opaque
  // text call each.
  int RowsDrawn() {
    std::set<int> rows;
    for (const TDrawCall& c : Window().Surface().Calls())
      if (c.Kind == dcTextOut && (c.Text.Options & ETO_OPAQUE)) rows.insert(c.Text.Y);
    return static_cast<int>(rows.size());
  }
};

// The most rows an edit's undo step holds and the most rows it repainted.
struct TEditCounts {
  int StepRows = 0;
  int Drawn = 0;
  void Add(TEditBench& F) {
    const auto& steps = F.E().Rows()->UndoObj().UndoList();
    if (!steps.empty()) StepRows = std::max(StepRows, steps.back().RowCount);
    Drawn = std::max(Drawn, F.RowsDrawn());
  }
  void Report(benchmark::State& State) const {
    State.counters["step_rows"] = StepRows;
    State.counters["drawn"] = Drawn;
  }
};

using TEdit = std::function<void(TEditor&)>;

// Edit at column 4 of the middle row, undone outside the timing.
void KeyEdit(benchmark::State& State, int Lines, const TEdit& Edit) {
  TEditBench f(Lines, static_cast<int>(State.range(0)));
  TEditor& e = f.E();
  const int row = e.RowCount() / 2;
  e.SetRowCol(row, 4);
  e.SetTopRow(row - e.VisibleRows() / 2);
  f.Window().ClearRecords();
  TEditCounts counts;
  for (auto _ : State) {
    Edit(e);
    State.PauseTiming();
    counts.Add(f);
    e.Undo();
    e.SetRowCol(row, 4);
    f.Window().ClearRecords();
    State.ResumeTiming();
  }
  counts.Report(State);
  State.counters["rows"] = e.RowCount();
  State.SetItemsProcessed(State.iterations());
}

void Type(TEditor& E) {
  E.InsertTypedText("x");
}
void Backspace(TEditor& E) {
  E.BackspaceEdit();
}
void Delete(TEditor& E) {
  E.DeleteEdit();
}
void Enter(TEditor& E) {
  E.EnterEdit();
}

constexpr int kLines = 1000000;
constexpr int kBaselineLines = 1000;

// Whole lines of mixed text up to Bytes or just past.
std::string MixedBytes(size_t Bytes) {
  const std::string text = bench::MakeMixedText(static_cast<int>(Bytes / 100) + 10);
  size_t end = text.find("\r\n", std::min(Bytes, text.size() - 2));
  return text.substr(0, end == std::string::npos ? text.size() : end + 2);
}

void BM_Paste1MB(benchmark::State& State) {
  TEditBench f(0, 80);
  TEditor& e = f.E();
  const std::string mb = MixedBytes(1 << 20);
  f.Headless.Clipboard().SetAsText(mb);
  for (auto _ : State) {
    e.PasteFromClipboard();
    State.PauseTiming();
    if (e.Lines().Text() != mb) State.SkipWithError("the paste lost bytes");
    e.Undo();
    f.Window().ClearRecords();
    State.ResumeTiming();
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(mb.size()));
}

void BM_Paste1MBBaseline(benchmark::State& State) {
  TEditBench f(0, 80);
  TEditor& e = f.E();
  const std::string mb = MixedBytes(1 << 20);
  for (auto _ : State) {
    e.Lines().SetText(mb);
    State.PauseTiming();
    e.Lines().SetText("");
    f.Window().ClearRecords();
    State.ResumeTiming();
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(mb.size()));
}

void BM_SelectAllDelete(benchmark::State& State) {
  TEditBench f(kLines, 80);
  TEditor& e = f.E();
  const int rows = e.RowCount();
  for (auto _ : State) {
    e.SelectAll();
    e.DeleteSelection();
    State.PauseTiming();
    if (e.RowCount() > 1) State.SkipWithError("text left");
    e.Undo();
    if (e.RowCount() != rows) State.SkipWithError("the undo lost rows");
    f.Window().ClearRecords();
    State.ResumeTiming();
  }
  State.counters["rows"] = rows;
}

void BM_SelectAllDeleteBaseline(benchmark::State& State) {
  TEditBench f(kLines, 80);
  TEditor& e = f.E();
  for (auto _ : State) benchmark::DoNotOptimize(e.Lines().Text());
  State.counters["rows"] = e.RowCount();
}

void SelectRange(benchmark::State& State, int Lines) {
  TEditBench f(Lines, 80);
  TEditor& e = f.E();
  const int middle = static_cast<int>(e.Rows()->TextLength().Value() / 2);
  // The view moves there once: the tokenizer states up to it are computed
  // on the way, which is not the selection's cost.
  e.SetSelStart(middle);
  e.SetSelLength(100);
  int i = 0;
  for (auto _ : State) {
    e.SetSelStart(middle + (i & 1) * 1000);
    e.SetSelLength(100);
    if (++i % 256 == 0) f.Window().ClearRecords();
  }
  if (e.SelLength() != 100) State.SkipWithError("no selection");
  State.counters["rows"] = e.RowCount();
  State.SetItemsProcessed(State.iterations());
}

void BM_SelectRange(benchmark::State& State) {
  SelectRange(State, kLines);
}
void BM_SelectRangeBaseline(benchmark::State& State) {
  SelectRange(State, kBaselineLines);
}

// Resident bytes now, and the most resident so far (the process's own).
size_t StatusBytes(const char* Field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const size_t n = std::strlen(Field);
  while (std::getline(status, line))
    if (line.compare(0, n, Field) == 0) return std::stoul(line.substr(n)) * 1024;
  return 0;
}

// Milliseconds on the monotonic clock (<chrono> does not build with the
// program's execution character set).
double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// About 100 MB: 870,000 lines of 120 bytes on average.
constexpr int kHundredMBLines = 870000;

void BM_Replace100MB(benchmark::State& State) {
  malloc_trim(0);
  const size_t empty = StatusBytes("VmRSS:");
  TEditBench f(kHundredMBLines, 80);
  TEditor& e = f.E();
  const double text = static_cast<double>(e.Rows()->TextLength().Value());
  // The peak, measured once in a copy of the process so that nothing before
  // counts: the three steps, then the high-water mark.
  double peak = 0;
  int pipes[2];
  if (pipe(pipes) == 0) {
    const pid_t child = fork();
    if (child == 0) {
      e.SelectAll();
      e.ReplaceSelection("x");
      e.Undo();
      e.Redo();
      const size_t high = StatusBytes("VmHWM:");
      (void)!write(pipes[1], &high, sizeof high);
      _exit(0);
    }
    size_t high = 0;
    if (child > 0 && read(pipes[0], &high, sizeof high) == sizeof high)
      peak = static_cast<double>(high - empty) / text;
    if (child > 0) waitpid(child, nullptr, 0);
    close(pipes[0]);
    close(pipes[1]);
  }
  double replace = 0, undo = 0, redo = 0;
  for (auto _ : State) {
    e.SelectAll();
    const double t0 = NowMs();
    e.ReplaceSelection("x");
    const double t1 = NowMs();
    e.Undo();
    const double t2 = NowMs();
    e.Redo();
    const double t3 = NowMs();
    e.Undo();
    f.Window().ClearRecords();
    replace += t1 - t0;
    undo += t2 - t1;
    redo += t3 - t2;
    State.SetIterationTime(std::max({t1 - t0, t2 - t1, t3 - t2}) / 1000);
  }
  const double n = static_cast<double>(State.iterations());
  State.counters["replace_ms"] = replace / n;
  State.counters["undo_ms"] = undo / n;
  State.counters["redo_ms"] = redo / n;
  State.counters["peak_x"] = peak;
  State.counters["text_MB"] = text / (1 << 20);
}

void BM_Replace100MBBaseline(benchmark::State& State) {
  TEditBench f(0, 80);
  TEditor& e = f.E();
  const std::string text = bench::MakeMixedText(kHundredMBLines);
  for (auto _ : State) {
    e.Lines().SetText(text);
    State.PauseTiming();
    e.Lines().SetText("");
    State.ResumeTiming();
  }
  State.counters["text_MB"] = static_cast<double>(text.size()) / (1 << 20);
}

// One logical line of mixed text of about Bytes, with or without its tabs.
std::string HugeLine(size_t Bytes, bool Tabs) {
  std::string line;
  for (char c : MixedBytes(Bytes)) {
    if (c == '\r' || c == '\n') continue;
    line += c == '\t' && !Tabs ? ' ' : c;
  }
  return line;
}

// The places of the edits: the start, the middle and the last row.
struct TPlace {
  int Row;
  int Col;
};

struct THugeLine : TEditBench {
  TPlace Places[3];
  THugeLine(size_t Bytes, bool Tabs) : TEditBench(0, 80) {
    E().Lines().SetText(HugeLine(Bytes, Tabs));
    const int rows = E().RowCount();
    Places[0] = {0, 4};
    Places[1] = {rows / 2, 4};
    Places[2] = {rows - 1, 2};
    E().SetRowCol(rows / 2, 4);
    // Setting the text switches redraw off and on again, and the window's
    // drawing follows its visibility then: record-only once more.
    Window().Surface().SetShowing(false);
  }
  void Put(const TPlace& P) {
    E().SetRowCol(P.Row, P.Col);
    E().SetTopRow(std::max(0, P.Row - 5));
  }
};

void HugeLineEdits(benchmark::State& State, size_t Bytes, bool Tabs) {
  THugeLine f(Bytes, Tabs);
  TEditor& e = f.E();
  static const TEdit edits[] = {Type, Backspace, Delete};
  int i = 0;
  TEditCounts counts;
  for (auto _ : State) {
    State.PauseTiming();
    const TPlace& p = f.Places[i % 3];
    const TEdit& edit = edits[(i / 3) % 3];
    ++i;
    f.Put(p);
    f.Window().ClearRecords();
    State.ResumeTiming();
    edit(e);
    State.PauseTiming();
    counts.Add(f);
    e.Undo();
    State.ResumeTiming();
  }
  counts.Report(State);
  State.counters["rows"] = e.RowCount();
  State.SetItemsProcessed(State.iterations());
}

void HugeLineUndo(benchmark::State& State, size_t Bytes) {
  THugeLine f(Bytes, false);
  TEditor& e = f.E();
  int i = 0;
  TEditCounts counts;
  for (auto _ : State) {
    State.PauseTiming();
    f.Put(f.Places[i++ % 3]);
    e.InsertTypedText("x");
    f.Window().ClearRecords();
    State.ResumeTiming();
    e.Undo();
    State.PauseTiming();
    counts.Add(f);
    State.ResumeTiming();
  }
  counts.Report(State);
  State.counters["rows"] = e.RowCount();
  State.SetItemsProcessed(State.iterations());
}

constexpr size_t kHuge = 10 << 20;
constexpr size_t kHugeBaseline = 1 << 20;

void BM_HugeLine(benchmark::State& State) {
  HugeLineEdits(State, kHuge, false);
}
void BM_HugeLineBaseline(benchmark::State& State) {
  HugeLineEdits(State, kHugeBaseline, false);
}
void BM_HugeLineTabs(benchmark::State& State) {
  HugeLineEdits(State, kHuge, true);
}
void BM_HugeLineTabsBaseline(benchmark::State& State) {
  HugeLineEdits(State, kHugeBaseline, true);
}
void BM_HugeLineUndo(benchmark::State& State) {
  HugeLineUndo(State, kHuge);
}
void BM_HugeLineUndoBaseline(benchmark::State& State) {
  HugeLineUndo(State, kHugeBaseline);
}

// Each key edit in the long document and, as its baseline, in a short one.
#define TARN_KEY_EDIT(Edit, Title)                       \
  BENCHMARK_CAPTURE(KeyEdit, Edit, kLines, Edit)         \
      ->Name(Title)                                      \
      ->ArgName("wrap")                                  \
      ->Arg(0)                                           \
      ->Arg(80)                                          \
      ->Unit(benchmark::kMicrosecond);                   \
  BENCHMARK_CAPTURE(KeyEdit, Edit, kBaselineLines, Edit) \
      ->Name(Title "/baseline")                          \
      ->ArgName("wrap")                                  \
      ->Arg(0)                                           \
      ->Arg(80)                                          \
      ->Unit(benchmark::kMicrosecond)

TARN_KEY_EDIT(Type, "Edit/Type");
TARN_KEY_EDIT(Backspace, "Edit/Backspace");
TARN_KEY_EDIT(Delete, "Edit/Delete");
TARN_KEY_EDIT(Enter, "Edit/Enter");

BENCHMARK(BM_Paste1MB)->Name("Edit/Paste1MB")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paste1MBBaseline)->Name("Edit/Paste1MB/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllDelete)
    ->Name("Edit/SelectAllDelete")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectAllDeleteBaseline)
    ->Name("Edit/SelectAllDelete/baseline")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectRange)->Name("Edit/SelectRange")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SelectRangeBaseline)->Name("Edit/SelectRange/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Replace100MB)
    ->Name("Undo/Replace100MB")
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Replace100MBBaseline)
    ->Name("Undo/Replace100MB/baseline")
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeLine)->Name("Edit/HugeLine")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HugeLineBaseline)->Name("Edit/HugeLine/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HugeLineUndo)->Name("Undo/HugeLine")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HugeLineUndoBaseline)->Name("Undo/HugeLine/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HugeLineTabs)->Name("Edit/HugeLineTabs")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HugeLineTabsBaseline)
    ->Name("Edit/HugeLineTabs/baseline")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarn
