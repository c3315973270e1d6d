// The search engine over 100 MiB of generated Japanese text, forwards and
// backwards, exact, ignoring case and folding widths. The match sits at the far
// end of the scan; each result is beside memmem (backwards: a memrchr loop)
// looking for the same bytes in the same text, the ceiling of a plain search.
// Search/WorstCase/: patterns that fail late at every place of the text.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "search/vsearch.h"

namespace tarn {
namespace {

constexpr size_t kTextSize = 100u << 20;

// What the text holds at both ends; the search texts below all match it.
const std::string kTarget = "全文検索ｴﾝｼﾞﾝTarn";

// Prose from a vocabulary used with skewed frequencies, as real text is: common
// particles and kana very often, words sharing characters with the target
// (全, 検索, ｴ, Tarn) now and then, some random kanji, line breaks.
std::string MakeText() {
  static const std::vector<std::string> words = {
      "の",         "は",       "が",      "を",        "に",       "て",       "で",
      "し",         "た",       "と",      "も",        "な",       "ます",     "です",
      "した",       "する",     "こと",    "これ",      "それ",     "から",     "まで",
      "ように",     "ません",   "、",      "。",        "日本語",   "文字",     "東京",
      "編集",       "表示",     "設定",    "機能",      "画面",     "入力",     "変換",
      "文書",       "保存",     "開く",    "閉じる",    "全体",     "全角",     "半角",
      "置換",       "検索結果", "文章",    "索引",      "テキスト", "エディタ", "ファイル",
      "ウィンドウ", "メニュー", "ボタン",  "カーソル",  "エンジン", "ﾃｷｽﾄ",     "ｴﾃﾞｨﾀ",
      "ﾌｧｲﾙ",       "ｶﾞｿﾘﾝ",    "ﾊﾟｿｺﾝ",   "ｼﾞｬﾝﾙ",     "Tarn",     "file",     "text",
      "the",        "search",   "Windows", "Shift_JIS", "2024",     "100",      "ＡＢＣ",
      "ｔａｒｎ",   "１２３",   "「",      "」",        "（",       "）",       " ",
      "　",
  };
  std::mt19937 rng(2024);
  // Earlier words are the common ones.
  std::vector<double> weights;
  for (size_t i = 0; i < words.size(); ++i) weights.push_back(1.0 / (1.0 + i * 0.3));
  std::discrete_distribution<size_t> word(weights.begin(), weights.end());
  std::uniform_int_distribution<int> percent(0, 99), row(0x88, 0x9F), cell(0x40, 0xFC);
  std::string s = kTarget;
  s.reserve(kTextSize + 64);
  int column = 0;
  while (s.size() < kTextSize - kTarget.size()) {
    if (percent(rng) < 15) {
      int c = cell(rng);
      s += static_cast<char>(row(rng));
      s += static_cast<char>(c == 0x7F ? 0x80 : c);
    } else {
      const std::string& w = words[word(rng)];
      s += w;
      column += static_cast<int>(w.size());
    }
    if (column > 70) {
      s += "\r\n";
      column = 0;
    }
  }
  s += kTarget;
  return s;
}

const std::string& Text() {
  static const std::string text = MakeText();
  return text;
}

struct TCase {
  const char* name;
  std::string pattern;
  TSearchOptions options;
};

const TCase kCases[] = {
    {"Forward", kTarget, soDown | soMatchCase},
    {"ForwardNoCase", "全文検索ｴﾝｼﾞﾝtARN", soDown},
    {"ForwardFold", "全文検索エンジンｔａｒｎ", soDown | soFoldWidth},
    {"Backward", kTarget, soMatchCase},
    {"BackwardNoCase", "全文検索ｴﾝｼﾞﾝtARN", 0},
    {"BackwardFold", "全文検索エンジンｔａｒｎ", soFoldWidth},
};

// Forwards from a selection over the first copy, to the last copy; backwards
// from the last copy's start, to the first.
void Search(benchmark::State& state, const TCase& c) {
  const std::string& text = Text();
  const ptrdiff_t size = static_cast<ptrdiff_t>(text.size());
  const ptrdiff_t target = static_cast<ptrdiff_t>(kTarget.size());
  const bool down = c.options & soDown;
  for (auto _ : state) {
    TSearchPosition pos = down ? TSearchPosition{0, target} : TSearchPosition{size - target, 0};
    bool found = SearchText(text, pos, c.pattern, c.options);
    benchmark::DoNotOptimize(pos);
    if (!found || pos.Start != (down ? size - target : 0) || pos.Length != target) {
      state.SkipWithError("the search did not find the far copy");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

// The last occurrence of the target starting before limit: memrchr on the
// target's last byte, then a compare.
size_t LastOccurrence(const std::string& text, size_t limit) {
  const size_t n = kTarget.size();
  const char last = kTarget.back();
  size_t end = limit + n - 1;  // one past the last byte that may end a match
  while (end >= n) {
    const void* hit = memrchr(text.data() + n - 1, last, end - (n - 1));
    if (!hit) break;
    size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
    if (std::memcmp(text.data() + at + 1 - n, kTarget.data(), n) == 0) return at + 1 - n;
    end = at;
  }
  return std::string::npos;
}

void Baseline(benchmark::State& state, bool down) {
  const std::string& text = Text();
  const size_t target = kTarget.size();
  for (auto _ : state) {
    size_t at;
    if (down) {
      const void* hit = memmem(text.data() + target, text.size() - target, kTarget.data(), target);
      at = hit ? static_cast<size_t>(static_cast<const char*>(hit) - text.data())
               : std::string::npos;
    } else {
      at = LastOccurrence(text, text.size() - target);
    }
    benchmark::DoNotOptimize(at);
    if (at != (down ? text.size() - target : 0)) {
      state.SkipWithError("the baseline did not find the far copy");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

// The worst case of comparing at each candidate: 10 MB of "a" and a pattern
// of 1000 "a" and a "b", which every place matches up to its last character.
// Each mode is beside the ordinary forward search over the same text.
const std::string& RunOfA() {
  static const std::string text(10'000'000, 'a');
  return text;
}

// 999 "a" and a "b", again and again: the rare character is everywhere a
// folded match could hold it, so the linear scan reads the whole text.
const std::string& NearMisses() {
  static const std::string text = [] {
    std::string s;
    s.reserve(10'000'000 + 1000);
    while (s.size() < 10'000'000) s += std::string(999, 'a') + "b";
    return s;
  }();
  return text;
}

struct TWorstCase {
  const char* name;
  TSearchOptions options;
  const std::string& (*text)();
};

const TWorstCase kWorstCases[] = {
    {"Case", soDown | soMatchCase, &RunOfA},
    {"NoCase", soDown, &RunOfA},
    {"Fold", soDown | soFoldWidth, &RunOfA},
    {"WholeWord", soDown | soMatchCase | soWholeWord, &RunOfA},
    {"Backward", soMatchCase, &RunOfA},
    {"Skips", soDown | soSkipLineBreaks | soSkipSpaces, &RunOfA},
    {"FoldNearMisses", soDown | soFoldWidth, &NearMisses},
};

void WorstCase(benchmark::State& state, const TWorstCase& c) {
  const std::string& text = c.text();
  const std::string pattern = std::string(1000, 'a') + "b";
  const bool down = c.options & soDown;
  const auto size = static_cast<ptrdiff_t>(text.size());
  for (auto _ : state) {
    TSearchPosition pos = down ? TSearchPosition{0, 0} : TSearchPosition{size, 0};
    bool found = SearchText(text, pos, pattern, c.options);
    benchmark::DoNotOptimize(pos);
    if (found) {
      state.SkipWithError("a match where there is none");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * size);
}

// Search/Forward's search over the run of "a".
void WorstCaseBaseline(benchmark::State& state) {
  const std::string& text = RunOfA();
  for (auto _ : state) {
    TSearchPosition pos{0, 0};
    bool found = SearchText(text, pos, kTarget, soDown | soMatchCase);
    benchmark::DoNotOptimize(pos);
    if (found) {
      state.SkipWithError("a match where there is none");
      break;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

const bool kRegistered = [] {
  for (const TWorstCase& c : kWorstCases)
    benchmark::RegisterBenchmark((std::string("Search/WorstCase/") + c.name).c_str(),
                                 [&c](benchmark::State& s) { WorstCase(s, c); })
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("Search/WorstCase/baseline", &WorstCaseBaseline)
      ->Unit(benchmark::kMillisecond);
  for (const TCase& c : kCases) {
    std::string name = std::string("Search/") + c.name;
    bool down = c.options & soDown;
    benchmark::RegisterBenchmark(name.c_str(), [&c](benchmark::State& s) {
      Search(s, c);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/baseline").c_str(), [down](benchmark::State& s) {
      Baseline(s, down);
    })->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace tarn
