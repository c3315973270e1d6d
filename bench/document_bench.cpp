// The document: loading a 100 MB Shift_JIS file of 1.5 million lines with
// wrapping off and at 80 cells (against reading the file and counting its
// lines with memchr), one typed character and its undo and redo in the
// middle of documents of 10,000 to 1,000,000 lines (against a character
// inserted into a 67-byte string), and the memory a loaded file takes.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/control/parser_classes.h"
#include "editor/model/plain_document_editor.h"
#include "editor/parser/parser_options.h"

namespace tarn {
namespace {

constexpr int kFileLines = 1500000;

// Japanese prose with ASCII words and punctuation, 30-99 bytes a line.
std::string MakeLine(std::mt19937& Rng) {
  static const char* const pieces[] = {
      "\x82\xb1\x82\xea\x82\xcd",  // これは
      "\x93\xfa\x96\x7b\x8c\xea",  // 日本語
      "\x82\xcc",                  // の
      "\x95\xb6\x8f\xcd",          // 文章
      "\x81\x41",                  // 、
      "\x81\x42",                  // 。
      "editor ",
      "Shift_JIS ",
      "(test), ",
      "\xb6\xc0\xb6\xc5",  // ｶﾀｶﾅ
  };
  std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
  const size_t length = std::uniform_int_distribution<size_t>(30, 99)(Rng);
  std::string line;
  while (line.size() < length) line += pieces[pick(Rng)];
  return line;
}

std::string MakeText(int Lines, uint32_t Seed) {
  std::mt19937 rng(Seed);
  std::string text;
  text.reserve(static_cast<size_t>(Lines) * 70);
  for (int i = 0; i < Lines; ++i) {
    text += MakeLine(rng);
    text += "\r\n";
  }
  return text;
}

// The file, written once into the temporary directory and removed at exit.
struct TBenchFile {
  std::string Path;
  size_t Size = 0;
  TBenchFile() {
    Path = (std::filesystem::temp_directory_path() /
            ("tarn-document-bench-" + std::to_string(getpid()) + ".txt"))
               .string();
    const std::string text = MakeText(kFileLines, 100);
    Size = text.size();
    std::FILE* f = std::fopen(Path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) std::abort();
    std::fclose(f);
  }
  ~TBenchFile() { std::remove(Path.c_str()); }
};

const TBenchFile& BenchFile() {
  static const TBenchFile file;
  return file;
}

size_t ResidentBytes() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<size_t>(resident) * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// An editor without a window, with the plain tokenizer and the view
// settings of a default document (no bracket items).
struct TBenchEditor {
  TParserOptions View;
  TPlainDocumentEditor Editor;
  explicit TBenchEditor(bool Wrap) {
    Editor.SetParserEditor(&View, 0);
    Editor.Document().SetParserClass(EditorParserClass());
    Editor.Document().WrapOption().SetWrapByte(80);
    Editor.Document().SetWordWrap(Wrap);
  }
};

void Load(benchmark::State& State, bool Wrap) {
  const TBenchFile& file = BenchFile();
  double storage = 0, resident = 0;
  int rows = 0;
  for (auto _ : State) {
    State.PauseTiming();
    malloc_trim(0);
    const size_t before = ResidentBytes();
    auto editor = std::make_unique<TBenchEditor>(Wrap);
    State.ResumeTiming();
    editor->Editor.Lines().LoadFromFile(file.Path);
    State.PauseTiming();
    rows = editor->Editor.Document().Count();
    storage = static_cast<double>(editor->Editor.Document().StorageBytes()) / file.Size;
    resident = static_cast<double>(ResidentBytes() - before) / file.Size;
    editor.reset();
    State.ResumeTiming();
  }
  State.counters["rows"] = rows;
  State.counters["bytes_per_file_byte"] = storage;
  State.counters["rss_per_file_byte"] = resident;
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(file.Size));
}

void LoadBaseline(benchmark::State& State) {
  const TBenchFile& file = BenchFile();
  std::vector<char> buffer(8192);
  for (auto _ : State) {
    std::FILE* f = std::fopen(file.Path.c_str(), "rb");
    int64_t lines = 0;
    size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
      const char* p = buffer.data();
      const char* end = p + n;
      while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p))))) {
        ++lines;
        ++p;
      }
    }
    std::fclose(f);
    benchmark::DoNotOptimize(lines);
  }
  State.SetBytesProcessed(State.iterations() * static_cast<int64_t>(file.Size));
}

// A document of State.range(0) lines whose rows around the middle have had
// their tokenizer states computed (as painting them does).
struct TEditedDocument {
  TBenchEditor Bench;
  int Row;
  std::string Plain, Typed;  // the middle row's text with its break, without and with the character

  TEditedDocument(int Lines, bool Wrap) : Bench(Wrap) {
    Bench.Editor.Lines().SetText(MakeText(Lines, 7));
    TEditorScreenStrings& doc = Bench.Editor.Document();
    Row = doc.Count() / 2;
    doc.Reparse(Row, false);
    Plain = std::string(doc.RowText(Row));
    doc.AppendRowBreak(Row, Plain);
    Typed = Plain;
    Typed.insert(Typed.begin() + 10, 'x');
  }
};

// Types a character into the middle row and takes it out again, each a
// one-row ReplaceRows as the editor's typing and deleting make it.
void TypeChar(benchmark::State& State, bool Wrap) {
  TEditedDocument d(static_cast<int>(State.range(0)), Wrap);
  TEditorScreenStrings& doc = d.Bench.Editor.Document();
  bool typed = false;
  for (auto _ : State) {
    doc.ReplaceRows(d.Row, 1, typed ? d.Plain : d.Typed);
    typed = !typed;
  }
  State.counters["rows"] = doc.Count();
  State.SetItemsProcessed(State.iterations());
}

void TypeCharBaseline(benchmark::State& State) {
  std::mt19937 rng(5);
  std::string row = MakeLine(rng).substr(0, 67);
  bool typed = false;
  for (auto _ : State) {
    if (typed)
      row.erase(10, 1);
    else
      row.insert(row.begin() + 10, 'x');
    typed = !typed;
    benchmark::DoNotOptimize(row.data());
  }
  State.SetItemsProcessed(State.iterations());
}

// Undo and redo of one typed character.
void UndoTypeChar(benchmark::State& State, bool Wrap) {
  TEditedDocument d(static_cast<int>(State.range(0)), Wrap);
  TEditorScreenStrings& doc = d.Bench.Editor.Document();
  doc.ReplaceRows(d.Row, 1, d.Typed);
  for (auto _ : State) {
    doc.Undo();
    doc.Redo();
  }
  State.counters["rows"] = doc.Count();
  State.SetItemsProcessed(State.iterations());
}

// Keeping the old text of the row and putting it back.
void UndoTypeCharBaseline(benchmark::State& State) {
  std::mt19937 rng(5);
  std::string row = MakeLine(rng).substr(0, 67);
  for (auto _ : State) {
    std::string old = row;
    row.insert(row.begin() + 10, 'x');
    benchmark::DoNotOptimize(row.data());
    row = old;
    benchmark::DoNotOptimize(row.data());
  }
  State.SetItemsProcessed(State.iterations());
}

void Sizes(benchmark::internal::Benchmark* B) {
  B->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK_CAPTURE(Load, WrapOff, false)
    ->Name("Load/WrapOff")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(LoadBaseline)
    ->Name("Load/WrapOff/baseline")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(Load, Wrap80, true)
    ->Name("Load/Wrap80")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(TypeChar, WrapOff, false)->Name("Edit/TypeChar/WrapOff")->Apply(Sizes);
BENCHMARK_CAPTURE(TypeChar, Wrap80, true)->Name("Edit/TypeChar/Wrap80")->Apply(Sizes);
BENCHMARK(TypeCharBaseline)->Name("Edit/TypeChar/baseline")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UndoTypeChar, WrapOff, false)->Name("Undo/TypeChar/WrapOff")->Apply(Sizes);
BENCHMARK_CAPTURE(UndoTypeChar, Wrap80, true)->Name("Undo/TypeChar/Wrap80")->Apply(Sizes);
BENCHMARK(UndoTypeCharBaseline)->Name("Undo/TypeChar/baseline")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tarn
