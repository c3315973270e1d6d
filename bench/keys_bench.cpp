// Movement keys in a focused editor on a wrapped document of a million rows,
// each against the same on a thousand rows (/baseline): a key must not cost
// more as the document grows.
//   Caret/Keys: Right, Down, Left, Up by turns, inside the view (no scroll).
//   Caret/KeyDownHeld: Down auto-repeating through the document, two rows a
//     key at the bottom edge, the view scrolling and painting the uncovered
//     rows; back to the top (Ctrl+Home) near the end.
//   Caret/PageDown: PageDown through the document, back to the top at the end.
// The headless backend moves the window's pixels one by one, which is most
// of the scrolling figures.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

#include "bench/editor_on_form.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "platform/headless/headless_platform.h"
#include "platform/portable/messages.h"
#include "platform/window/form.h"

namespace tarn {
namespace {

constexpr LPARAM kRepeat = 0x40000000;

// A focused editor on a headless form.
struct TKeysEditor : bench::TEditorOnForm {
  explicit TKeysEditor(int Lines) : TEditorOnForm(Lines, true) {}

  void Key(uint16_t VirtualKey, LPARAM Data = 1) { Editor->Perform(WM_KEYDOWN, VirtualKey, Data); }
  void CtrlKey(uint16_t VirtualKey) {
    Headless.SetKeyDown(VK_CONTROL, true);
    Key(VirtualKey);
    Headless.SetKeyDown(VK_CONTROL, false);
  }
};

void Keys(benchmark::State& State, int Lines) {
  TKeysEditor f(Lines);
  TEditor& editor = *f.Editor;
  // In the middle of the document, on a row with room around it.
  editor.SetRowCol(editor.RowCount() / 2, 10);
  editor.SetTopRow(editor.Row() - editor.VisibleRows() / 2);
  static const uint16_t cycle[] = {VK_RIGHT, VK_DOWN, VK_LEFT, VK_UP};
  std::size_t i = 0;
  const int top = editor.TopRow();
  for (auto _ : State) f.Key(cycle[i++ % 4]);
  if (editor.TopRow() != top) State.SkipWithError("the view scrolled");
  State.counters["rows"] = editor.RowCount();
  State.SetItemsProcessed(State.iterations());
}

void KeyDownHeld(benchmark::State& State, int Lines) {
  TKeysEditor f(Lines);
  TEditor& editor = *f.Editor;
  const int last = editor.RowCount() - 3;
  for (auto _ : State) {
    if (editor.Row() >= last) {
      f.Editor->Perform(WM_KEYUP, VK_DOWN, 1);
      f.CtrlKey(VK_HOME);
    }
    f.Key(VK_DOWN, 1 | kRepeat);
  }
  State.counters["rows"] = editor.RowCount();
  State.SetItemsProcessed(State.iterations());
}

void PageDown(benchmark::State& State, int Lines) {
  TKeysEditor f(Lines);
  TEditor& editor = *f.Editor;
  const int last = editor.RowCount() - editor.VisibleRows();
  for (auto _ : State) {
    if (editor.TopRow() >= last) f.CtrlKey(VK_HOME);
    f.Key(VK_NEXT);
  }
  State.counters["rows"] = editor.RowCount();
  State.SetItemsProcessed(State.iterations());
}

// About a million rows: 600,000 lines of 1.7 rows on average; the baseline 600 lines.
void BM_Keys(benchmark::State& State) {
  Keys(State, 600000);
}
void BM_KeysBaseline(benchmark::State& State) {
  Keys(State, 600);
}
void BM_KeyDownHeld(benchmark::State& State) {
  KeyDownHeld(State, 600000);
}
void BM_KeyDownHeldBaseline(benchmark::State& State) {
  KeyDownHeld(State, 600);
}
void BM_PageDown(benchmark::State& State) {
  PageDown(State, 600000);
}
void BM_PageDownBaseline(benchmark::State& State) {
  PageDown(State, 600);
}

BENCHMARK(BM_Keys)->Name("Caret/Keys")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeysBaseline)->Name("Caret/Keys/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyDownHeld)->Name("Caret/KeyDownHeld")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyDownHeldBaseline)
    ->Name("Caret/KeyDownHeld/baseline")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageDown)->Name("Caret/PageDown")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageDownBaseline)->Name("Caret/PageDown/baseline")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarn
