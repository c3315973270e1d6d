// Wrapping a million mixed Japanese lines of 40-200 cells at a width of 80
// with every rule on, against a plain pass that only counts their cells.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/pointer_string_list.h"
#include "editor/model/wrap.h"
#include "editor/text/lead_bytes.h"

namespace tarn {
namespace {

constexpr int kLines = 1000000;

struct TCorpus {
  std::string text;                     // lines joined with CR LF
  std::vector<std::string_view> lines;  // views into text
};

// Japanese prose with ASCII words, punctuation, brackets and the odd tab.
std::string MakeLine(std::mt19937& rng, int cells) {
  static const char* const pieces[] = {
      "\x82\xb1\x82\xea\x82\xcd",          // これは
      "\x93\xfa\x96\x7b\x8c\xea",          // 日本語
      "\x82\xcc",                          // の
      "\x95\xb6\x8f\xcd",                  // 文章
      "\x83\x65\x83\x4c\x83\x58\x83\x67",  // テキスト
      "\x81\x41",                          // 、
      "\x81\x42",                          // 。
      "\x81\x75",                          // 「
      "\x81\x76",                          // 」
      "editor ",
      "Shift_JIS ",
      "(test), ",
      "\xb6\xc0\xb6\xc5",  // ｶﾀｶﾅ
      "\t",
  };
  static const int weights[] = {6, 6, 8, 5, 4, 4, 3, 2, 2, 3, 2, 1, 1, 1};
  std::discrete_distribution<int> pick(std::begin(weights), std::end(weights));
  std::string line;
  TCellLayout layout{8, true, 80};
  int width = 0;
  while (width < cells) {
    const char* piece = pieces[pick(rng)];
    line += piece;
    width = piece[0] == '\t' ? DisplayWidth(line, layout) : width + DisplayWidth(piece, layout);
  }
  return line;
}

const TCorpus& Corpus() {
  static const TCorpus corpus = [] {
    TCorpus c;
    std::mt19937 rng(80);
    std::uniform_int_distribution<int> width(40, 200);
    std::vector<size_t> starts;
    for (int i = 0; i < kLines; ++i) {
      starts.push_back(c.text.size());
      c.text += MakeLine(rng, width(rng));
      starts.push_back(c.text.size());
      c.text += "\r\n";
    }
    for (size_t i = 0; i < starts.size(); i += 2)
      c.lines.emplace_back(c.text.data() + starts[i], starts[i + 1] - starts[i]);
    return c;
  }();
  return corpus;
}

TWrapSettings AllRules() {
  TWrapSettings s;
  s.WordWrap = true;
  s.WrapByte = 80;
  s.FollowRetMark = true;
  s.FollowPunctuation = true;
  s.Leading = true;
  s.WordBreak = true;
  return s;
}

// The cells of a line without any map or rule: lead bytes count two, a tab
// one (a lower bound of its width), everything else one.
int CountCells(std::string_view line) {
  const auto& lead = TLeadBytes::Table();
  int cells = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (lead[static_cast<unsigned char>(line[i])]) ++i, ++cells;
    ++cells;
  }
  return cells;
}

// Wraps into a new row list each time, as loading a document does; freeing
// the previous rows is not part of wrapping and happens outside the timing.
void WrapTextBench(benchmark::State& state) {
  const TCorpus& corpus = Corpus();
  TLineWrapper wrapper(AllRules());
  int rowCount = 0;
  for (auto _ : state) {
    auto rows = std::make_unique<TEditorStringList>();
    wrapper.WrapText(corpus.text, *rows);
    rowCount = rows->Count();
    state.PauseTiming();
    rows.reset();
    state.ResumeTiming();
  }
  state.counters["rows"] = rowCount;
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(corpus.text.size()));
}

void WrapTextBaseline(benchmark::State& state) {
  const TCorpus& corpus = Corpus();
  for (auto _ : state) {
    const auto& lead = TLeadBytes::Table();
    int64_t cells = 0;
    const std::string& t = corpus.text;
    for (size_t i = 0; i < t.size(); ++i) {
      if (lead[static_cast<unsigned char>(t[i])])
        ++i, cells += 2;
      else if (t[i] != '\r' && t[i] != '\n')
        ++cells;
    }
    benchmark::DoNotOptimize(cells);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(corpus.text.size()));
}

void CountRowsBench(benchmark::State& state) {
  const TCorpus& corpus = Corpus();
  TLineWrapper wrapper(AllRules());
  int64_t rows = 0;
  for (auto _ : state) {
    rows = 0;
    for (std::string_view line : corpus.lines) rows += wrapper.CountRows(line);
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(corpus.text.size()));
}

void CountRowsBaseline(benchmark::State& state) {
  const TCorpus& corpus = Corpus();
  for (auto _ : state) {
    int64_t cells = 0;
    for (std::string_view line : corpus.lines) cells += CountCells(line);
    benchmark::DoNotOptimize(cells);
  }
  state.SetItemsProcessed(state.iterations() * kLines);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(corpus.text.size()));
}

BENCHMARK(WrapTextBench)->Name("Wrap/WrapText")->Unit(benchmark::kMillisecond);
BENCHMARK(WrapTextBaseline)->Name("Wrap/WrapText/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(CountRowsBench)->Name("Wrap/CountRows")->Unit(benchmark::kMillisecond);
BENCHMARK(CountRowsBaseline)->Name("Wrap/CountRows/baseline")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn
