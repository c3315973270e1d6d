// Tokenizer benchmarks: 100 MB of mixed Japanese text and 100 MB of HTML,
// tokenized row by row as the painter does it (restart on the row from its
// saved state, every token and its colour), against a plain pass over the
// same rows that classifies each byte with one table look-up.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "editor/parser/html_parser.h"
#include "editor/parser/parse_row.h"
#include "editor/parser/parser_options.h"

namespace tarn {
namespace {

constexpr size_t kTargetBytes = 100u << 20;

// Rows stored back to back, each followed by its NUL, with the saved state
// of every row (computed once, as the row list keeps it).
struct TRowSet {
  std::string Bytes;
  std::vector<uint32_t> Starts;
  std::vector<TTokenKind> Resume;
  std::vector<int32_t> Bracket;
  size_t TextBytes = 0;  // without the NULs
};

// Stand-ins for the view's colour objects; only their addresses are used.
char gColorSlots[16];

TParserOptions& HostSettings() {
  static TParserOptions options = [] {
    TParserOptions o;
    auto color = [](int i) { return reinterpret_cast<const TEditorColor*>(&gColorSlots[i]); };
    o.Brackets.push_back({"<!--", "-->", color(10)});
    o.Brackets.push_back({"$$$HTML1", "tag", color(11)});
    o.Brackets.push_back({"$$$HTML2", "attr", color(12)});
    o.Brackets.push_back({"$$$HTML3", "value", color(13)});
    for (int i = 1; i < 4; ++i) o.SetTagColor(i, color(13 + i));
    for (int c = ccAnk; c < ccBracket; ++c) o.SetColors(TColorClass(c), color(c));
    o.SetQuotation("\"");
    o.SetMail(true);
    o.SetUrl(true);
    o.AddReserveWord("<");
    o.AddReserveWord(">");
    return o;
  }();
  return options;
}

class TGenerator {
 public:
  explicit TGenerator(uint32_t Seed) : FRandom(Seed) {}
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
  const std::string& Pick(const std::vector<std::string>& v) { return v[Below(int(v.size()))]; }

  // A sentence of Japanese prose with some ASCII, numbers and links.
  std::string Prose(size_t length) {
    static const std::vector<std::string> pieces = {
        "\x82\xb1\x82\xea\x82\xcd",          // これは
        "\x93\xfa\x96\x7b\x8c\xea",          // 日本語
        "\x82\xcc",                          // の
        "\x95\xb6\x8f\xcd",                  // 文章
        "\x82\xc5\x82\xb7\x81\x42",          // です。
        "\x83\x65\x83\x4c\x83\x58\x83\x67",  // テキスト
        "\x83\x74\x83\x40\x83\x43\x83\x8b",  // ファイル
        "\x82\xf0",                          // を
        "\x95\xd2\x8f\x57",                  // 編集
        "\x82\xb5\x82\xdc\x82\xb7",          // します
        "\x81\x41",                          // 、
        "\x81\x75",                          // 「
        "\x81\x76",                          // 」
        "\x82\x50\x82\x51\x82\x52",          // １２３
        "\xba\xdd\xcb\xdf\xad\xb0\xc0",      // ｺﾝﾋﾟｭｰﾀ
        " Tarn ",
        " editor ",
        " 2024 ",
        " 3.14 ",
        " http://example.jp/doc ",
        " info@example.jp ",
        " \"quoted\" ",
        "(",
        ")",
    };
    std::string s;
    while (s.size() < length) s += Pick(pieces);
    return s;
  }

  std::string TextRow() { return Prose(40 + Below(80)); }

  std::string HtmlRow() {
    static const std::vector<std::string> tags = {"p", "div", "span", "li", "td", "h2"};
    static const std::vector<std::string> attrs = {" class=\"note\"", " id=\"sec1\"",
                                                   " style=\"color:red\"", " width=100", ""};
    switch (Below(8)) {
      case 0:
        return "<!-- " + Prose(20 + Below(40));  // a comment over two rows
      case 1:
        return Prose(10 + Below(30)) + " -->";
      case 2:
        return "<a href=\"http://example.jp/" + std::to_string(Below(1000)) + ".html\">" +
               Prose(10 + Below(20)) + "</a>";
      default: {
        const std::string& tag = Pick(tags);
        return "<" + tag + Pick(attrs) + ">" + Prose(20 + Below(60)) + "</" + tag + ">";
      }
    }
  }

 private:
  std::mt19937 FRandom;
};

template <typename MakeRow>
TRowSet Generate(MakeRow makeRow, bool Html) {
  TRowSet set;
  set.Bytes.reserve(kTargetBytes + kTargetBytes / 16);
  while (set.TextBytes < kTargetBytes) {
    std::string row = makeRow();
    set.Starts.push_back(static_cast<uint32_t>(set.Bytes.size()));
    set.Bytes += row;
    set.Bytes += '\0';
    set.TextBytes += row.size();
  }
  // The saved states, as the row list computes them from the top.
  std::unique_ptr<TEditorParser> parser;
  if (Html)
    parser = std::make_unique<THTMLParser>("", -1, &HostSettings());
  else
    parser = std::make_unique<TEditorParser>("", -1, &HostSettings());
  TTokenKind resume = 0;
  int32_t bracket = -1;
  for (uint32_t start : set.Starts) {
    set.Resume.push_back(resume);
    set.Bracket.push_back(bracket);
    ParseRow(*parser, std::string_view(set.Bytes.data() + start), false, {}, &HostSettings(),
             resume, bracket);
  }
  return set;
}

const TRowSet& TextRows() {
  static const TRowSet rows = [] {
    TGenerator g(1u);
    return Generate([&] { return g.TextRow(); }, false);
  }();
  return rows;
}

const TRowSet& HtmlRows() {
  static const TRowSet rows = [] {
    TGenerator g(2u);
    return Generate([&] { return g.HtmlRow(); }, true);
  }();
  return rows;
}

// Paints every row: restart from its saved state, then every token with its
// colour, as the painter's loop does.
void PaintRows(benchmark::State& state, const TRowSet& rows, TEditorParser& parser) {
  uint64_t tokens = 0;
  for (auto _ : state) {
    for (size_t r = 0; r < rows.Starts.size(); ++r) {
      parser.Reset(rows.Bytes.data() + rows.Starts[r], &HostSettings(), rows.Resume[r],
                   rows.Bracket[r]);
      while (parser.TokenKind() != tkEnd) {
        benchmark::DoNotOptimize(parser.TokenColor());
        parser.NextToken();
        ++tokens;
      }
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rows.TextBytes));
  state.counters["tokens"] =
      benchmark::Counter(static_cast<double>(tokens), benchmark::Counter::kIsRate);
}

// The floor: one look-up per byte over the same rows (counting the bytes
// that start a double-byte character), stopping at each row's NUL.
void ClassifyBytes(benchmark::State& state, const TRowSet& rows) {
  static const std::array<uint8_t, 256> lead = [] {
    std::array<uint8_t, 256> t{};
    for (int c = 0x81; c <= 0x9F; ++c) t[c] = 1;
    for (int c = 0xE0; c <= 0xFC; ++c) t[c] = 1;
    return t;
  }();
  for (auto _ : state) {
    uint64_t count = 0;
    for (uint32_t start : rows.Starts) {
      for (const unsigned char* p =
               reinterpret_cast<const unsigned char*>(rows.Bytes.data()) + start;
           *p; ++p)
        count += lead[*p];
    }
    benchmark::DoNotOptimize(count);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rows.TextBytes));
}

void BM_TokenizerText(benchmark::State& state) {
  TEditorParser parser("", -1, &HostSettings());
  PaintRows(state, TextRows(), parser);
}

void BM_TokenizerTextBaseline(benchmark::State& state) {
  ClassifyBytes(state, TextRows());
}

void BM_TokenizerHtml(benchmark::State& state) {
  THTMLParser parser("", -1, &HostSettings());
  PaintRows(state, HtmlRows(), parser);
}

void BM_TokenizerHtmlBaseline(benchmark::State& state) {
  ClassifyBytes(state, HtmlRows());
}

BENCHMARK(BM_TokenizerText)->Name("Tokenizer/Text")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizerTextBaseline)->Name("Tokenizer/Text/baseline")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizerHtml)->Name("Tokenizer/HTML")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TokenizerHtmlBaseline)->Name("Tokenizer/HTML/baseline")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarn
