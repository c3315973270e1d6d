// Opening and saving a document file as the program does: File/Open is
// LoadDocumentFile into a headless editor (100 MB of Shift_JIS in 1.5
// million lines, wrapping off, the code detected), against File/Open/baseline,
// the Lines facade's file loader alone; File/Save writes the same document
// as EUC with LF through the atomic save (temporary file, checked writes,
// flush, replace), against File/Save/baseline, the same conversion written
// plainly to a new file and flushed.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/core/document_file.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "encoding/jconvert.h"
#include "encoding/pipeline.h"
#include "platform/headless/headless_platform.h"

namespace tarn {
namespace {

// Four benchmarks share one fixture, which builds the text in memory and writes it to a temporary
// source file on first use. The open pair loads that file into a new editor on each pass; the save
// pair loads it once before timing and then only writes. All four report throughput against the
// size of the generated text, so the save figures count the CR+LF Shift_JIS bytes, not the bytes
// that reach the disk.
constexpr int kLines = 1500000;

std::string MakeText() {
  static const char* const pieces[] = {
      "\x82\xb1\x82\xea\x82\xcd",
      "\x93\xfa\x96\x7b\x8c\xea",
      "\x82\xcc",
      "\x95\xb6\x8f\xcd",
      "\x81\x41",
      "\x81\x42",
      "editor ",
      "Shift_JIS ",
      "(test), ",
      "\xb6\xc0\xb6\xc5",
  };
  // The fixed seed gives the same text on each run with the same standard library.
  std::mt19937 rng(7);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
  std::string text;
  // Targets average 64.5 bytes; the overshoot of the last piece and CR+LF bring a line close to
  // 70, so the string seldom has to regrow.
  text.reserve(std::size_t{kLines} * 70);
  for (int i = 0; i < kLines; ++i) {
    // This is a minimum: whole pieces are added until it is reached, so no double-byte character
    // is split. The longest piece has 10 bytes, so a target of 30 gives 30 to 39 bytes before
    // CR+LF.
    const std::size_t length = std::uniform_int_distribution<std::size_t>(30, 99)(rng);
    const std::size_t start = text.size();
    while (text.size() - start < length) text += pieces[pick(rng)];
    text += "\r\n";
  }
  return text;
}

struct TFixture {
  TFixture() : Scope(Headless) {
    const auto dir = std::filesystem::temp_directory_path();
    // The process id keeps benchmark processes running at the same time off each other's files.
    Source = (dir / ("tarn-file-bench-" + std::to_string(getpid()) + ".txt")).string();
    Target = (dir / ("tarn-file-bench-" + std::to_string(getpid()) + "-out.txt")).string();
    Text = MakeText();
    std::FILE* f = std::fopen(Source.c_str(), "wb");
    // Writes 1 MiB at a time, the last piece shorter: 2.5 MiB would go out as 1, 1 and 0.5.
    for (std::size_t at = 0; at < Text.size(); at += 1 << 20)
      std::fwrite(Text.data() + at, 1, std::min<std::size_t>(1 << 20, Text.size() - at), f);
    std::fclose(f);
  }
  ~TFixture() {
    std::remove(Source.c_str());
    std::remove(Target.c_str());
  }

  // Must stay declared before Scope, which is constructed from it and destroyed first.
  THeadlessPlatform Headless;
  TPlatformScope Scope;
  std::string Source;
  std::string Target;
  std::string Text;
};

TFixture& Fixture() {
  // Built on the first call, which each benchmark makes before its timed loop, and destroyed at
  // program exit, when the files are removed.
  static TFixture fixture;
  return fixture;
}

void FileOpen(benchmark::State& State) {
  TFixture& f = Fixture();
  for (auto _ : State) {
    // Creating the editor is timed, here and in the baseline; destroying it is not.
    auto editor = std::make_unique<TEditor>();
    benchmark::DoNotOptimize(LoadDocumentFile(*editor, f.Source, true, TFormatCode()));
    State.PauseTiming();
    editor.reset();
    State.ResumeTiming();
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * f.Text.size()));
}

void FileOpenBaseline(benchmark::State& State) {
  TFixture& f = Fixture();
  for (auto _ : State) {
    auto editor = std::make_unique<TEditor>();
    editor->Lines().LoadFromFile(f.Source);
    State.PauseTiming();
    editor.reset();
    State.ResumeTiming();
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * f.Text.size()));
}

void FileSave(benchmark::State& State) {
  TFixture& f = Fixture();
  TEditor editor;
  LoadDocumentFile(editor, f.Source, true, TFormatCode());
  // Each pass writes the same target, so later passes replace an existing file.
  for (auto _ : State) SaveDocumentFile(editor, f.Target, TFormatCode(fcEuc, lbLf));
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * f.Text.size()));
}

void FileSaveBaseline(benchmark::State& State) {
  TFixture& f = Fixture();
  TEditor editor;
  LoadDocumentFile(editor, f.Source, true, TFormatCode());
  for (auto _ : State) {
    const std::string text = ConvertLineBreaks(SjisToEuc(editor.Lines().Text()), lbLf);
    const std::string fresh = f.Target + ".plain";
    const int file = open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (std::size_t at = 0; at < text.size();) {
      const ssize_t n =
          write(file, text.data() + at, std::min<std::size_t>(1 << 20, text.size() - at));
      if (n <= 0) break;
      // Advances by what write accepted, so a short write resumes at the next unwritten byte.
      at += static_cast<std::size_t>(n);
    }
    fsync(file);
    close(file);
    // Removal stays off the clock and makes the next pass create its file anew.
    State.PauseTiming();
    std::remove(fresh.c_str());
    State.ResumeTiming();
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * f.Text.size()));
}

BENCHMARK(FileOpen)->Name("File/Open")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FileOpenBaseline)
    ->Name("File/Open/baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(FileSave)->Name("File/Save")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(FileSaveBaseline)
    ->Name("File/Save/baseline")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace tarn
