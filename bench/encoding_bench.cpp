// Code detection and conversion on generated Japanese text of 1, 8 and 64 MiB,
// each beside glibc iconv (or a plain standard-library loop where iconv has
// nothing to offer) doing the same work on the same bytes.
#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "encoding/jconvert.h"

namespace tarn {
namespace {

constexpr size_t kMiB = 1 << 20;

std::string Pair(unsigned row, unsigned cell) {
  const TBytePair p = JisPairToSjis(static_cast<uint8_t>(row), static_cast<uint8_t>(cell));
  return {static_cast<char>(p.First), static_cast<char>(p.Second)};
}

// Japanese prose, character by character: kanji and hiragana mostly, some
// katakana and punctuation, ASCII words and numbers now and then, a few
// half-width katakana words, and CR+LF every 30 to 80 characters. As Shift_JIS,
// or as EUC that stays undecided to the end: every pair byte within A1-EF
// (cells up to 6F), which EUC and Shift_JIS both allow, so the detector's
// scan, look-ahead runs included, never stops early.
std::string MakeProse(size_t size, bool undecidedEuc, uint32_t seed) {
  std::mt19937 rng(seed);
  auto pick = [&rng](unsigned lo, unsigned hi) {
    return std::uniform_int_distribution<unsigned>(lo, hi)(rng);
  };
  const unsigned lastCell = undecidedEuc ? 0x6F : 0x7E;
  std::string s;
  s.reserve(size + 128);
  auto put = [&](unsigned row, unsigned cell) {
    if (undecidedEuc) {
      s += static_cast<char>(row | 0x80);
      s += static_cast<char>(cell | 0x80);
    } else {
      s += Pair(row, cell);
    }
  };
  static const unsigned kPunctuation[] = {0x2122, 0x2123, 0x2156, 0x2157, 0x2126, 0x213C};
  unsigned lineEnd = pick(30, 80);
  unsigned column = 0;
  while (s.size() < size) {
    const unsigned kind = pick(0, 99);
    if (kind < 35) {
      put(pick(0x30, 0x4E), pick(0x21, lastCell));  // kanji
    } else if (kind < 70) {
      put(0x24, pick(0x21, std::min(lastCell, 0x73u)));  // hiragana
    } else if (kind < 78) {
      put(0x25, pick(0x21, std::min(lastCell, 0x76u)));  // katakana
    } else if (kind < 89) {
      const unsigned mark = kPunctuation[pick(0, 5)];
      put(mark >> 8, mark & 0xFF);
    } else if (kind < 97) {
      const unsigned len = pick(2, 8);
      const bool number = pick(0, 3) == 0;
      for (unsigned i = 0; i < len; ++i) {
        s += static_cast<char>(number ? pick('0', '9') : pick('a', 'z'));
      }
      if (pick(0, 1)) s += ' ';
    } else {
      const unsigned len = pick(2, 6);
      for (unsigned i = 0; i < len; ++i) {
        if (undecidedEuc) s += '\x8e';
        s += static_cast<char>(pick(0xB1, 0xDD));
        if (pick(0, 5) == 0) {
          if (undecidedEuc) s += '\x8e';
          s += '\xde';
        }
      }
    }
    if (++column >= lineEnd) {
      s += "\r\n";
      column = 0;
      lineEnd = pick(30, 80);
    }
  }
  // Cut at the last line break so no character is split.
  s.resize(s.rfind('\n', size) + 1);
  return s;
}

std::string MakeAsciiText(size_t size) {
  std::mt19937 rng(3);
  std::string s;
  s.reserve(size);
  while (s.size() < size) {
    s += static_cast<char>('a' + rng() % 26);
    if (rng() % 7 == 0) s += ' ';
    if (rng() % 60 == 0) s += "\r\n";
  }
  s.resize(size);
  return s;
}

enum TTextKind { tkSjis, tkEuc, tkJis, tkUndecided, tkAscii, tkSjisLf };

// Each text is made once per size and kept for the whole run.
const std::string& Text(TTextKind kind, size_t mib) {
  static std::map<std::pair<int, size_t>, std::unique_ptr<std::string>> cache;
  auto& slot = cache[{kind, mib}];
  if (!slot) {
    switch (kind) {
      case tkSjis:
        slot = std::make_unique<std::string>(MakeProse(mib * kMiB, false, 1));
        break;
      case tkEuc:
        slot = std::make_unique<std::string>(SjisToEuc(Text(tkSjis, mib)));
        break;
      case tkJis:
        slot = std::make_unique<std::string>(SjisToJis(Text(tkSjis, mib)));
        break;
      case tkUndecided:
        slot = std::make_unique<std::string>(MakeProse(mib * kMiB, true, 2));
        break;
      case tkAscii:
        slot = std::make_unique<std::string>(MakeAsciiText(mib * kMiB));
        break;
      case tkSjisLf:
        slot = std::make_unique<std::string>(ConvertLineBreaks(Text(tkSjis, mib), lbLf));
        break;
    }
  }
  return *slot;
}

// glibc iconv over a whole text into a buffer kept between iterations.
class TIconv {
 public:
  TIconv(const char* from, const char* to) : cd_(iconv_open(to, from)) {}
  ~TIconv() {
    if (ok()) iconv_close(cd_);
  }
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Bytes written, or -1 when iconv refused the text.
  long Convert(const std::string& in, std::string& out) {
    if (out.size() < in.size() * 3 + 64) out.resize(in.size() * 3 + 64);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    if (iconv(cd_, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return -1;
    if (iconv(cd_, nullptr, nullptr, &dst, &dstLeft) == static_cast<size_t>(-1)) return -1;
    return static_cast<long>(out.size() - dstLeft);
  }

 private:
  iconv_t cd_;
};

void RunIconv(benchmark::State& state, const std::string& in, const char* from, const char* to) {
  TIconv cd(from, to);
  if (!cd.ok()) {
    state.SkipWithError("iconv_open failed");
    return;
  }
  std::string out;
  for (auto _ : state) {
    const long n = cd.Convert(in, out);
    if (n < 0) {
      state.SkipWithError("iconv refused the text");
      return;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

template <class F>
void RunOurs(benchmark::State& state, const std::string& in, F convert) {
  for (auto _ : state) {
    auto result = convert(in);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.size()));
}

struct TCase {
  const char* name;
  TTextKind text;
  void (*ours)(benchmark::State&, const std::string&);
  void (*baseline)(benchmark::State&, const std::string&);
};

// A detector with no cheaper relative in glibc: the baseline is iconv
// decoding (and so validating) the same text. The run is refused when the
// text does not give the code it was made for.
void RunDetect(benchmark::State& state, const std::string& in, TKanjiCode expected) {
  if (DetectKanjiCode(in) != expected) {
    state.SkipWithError("the text is detected as another code");
    return;
  }
  RunOurs(state, in, [](const std::string& s) { return DetectKanjiCode(s); });
}

const TCase kCases[] = {
    // Shift_JIS text decides at its first kanji, so this shows only how soon
    // the detector stops; the two after it show the speed of the scan.
    {"Encoding/DetectKanjiCode/Sjis", tkSjis,
     [](benchmark::State& st, const std::string& in) { RunDetect(st, in, kcSjis); },
     [](benchmark::State& st, const std::string& in) { RunIconv(st, in, "SHIFT_JIS", "UTF-8"); }},
    {"Encoding/DetectKanjiCode/Undecided", tkUndecided,
     [](benchmark::State& st, const std::string& in) { RunDetect(st, in, kcEucOrSjis); },
     [](benchmark::State& st, const std::string& in) { RunIconv(st, in, "EUC-JP", "UTF-8"); }},
    {"Encoding/DetectKanjiCode/Ascii", tkAscii,
     [](benchmark::State& st, const std::string& in) { RunDetect(st, in, kcNone); },
     [](benchmark::State& st, const std::string& in) { RunIconv(st, in, "ASCII", "UTF-8"); }},
    {"Encoding/SjisToEuc", tkSjis,
     [](benchmark::State& st, const std::string& in) {
       RunOurs(st, in, [](const std::string& s) { return SjisToEuc(s); });
     },
     [](benchmark::State& st, const std::string& in) { RunIconv(st, in, "SHIFT_JIS", "EUC-JP"); }},
    // ISO-2022-JP-3 because plain ISO-2022-JP has no half-width katakana.
    {"Encoding/SjisToJis", tkSjis,
     [](benchmark::State& st, const std::string& in) {
       RunOurs(st, in, [](const std::string& s) { return SjisToJis(s); });
     },
     [](benchmark::State& st, const std::string& in) {
       RunIconv(st, in, "SHIFT_JIS", "ISO-2022-JP-3");
     }},
    {"Encoding/EucToSjis", tkEuc,
     [](benchmark::State& st, const std::string& in) {
       RunOurs(st, in, [](const std::string& s) { return EucToSjis(s); });
     },
     [](benchmark::State& st, const std::string& in) { RunIconv(st, in, "EUC-JP", "SHIFT_JIS"); }},
    {"Encoding/JisToSjis", tkJis,
     [](benchmark::State& st, const std::string& in) {
       RunOurs(st, in, [](const std::string& s) { return JisToSjis(s); });
     },
     [](benchmark::State& st, const std::string& in) {
       RunIconv(st, in, "ISO-2022-JP", "SHIFT_JIS");
     }},
    // Line breaks: iconv has none; the baselines are the obvious library loops.
    {"Encoding/ConvertLineBreaks/CrLfToLf", tkSjis,
     [](benchmark::State& st, const std::string& in) {
       RunOurs(st, in, [](const std::string& s) { return ConvertLineBreaks(s, lbLf); });
     },
     [](benchmark::State& st, const std::string& in) {
       RunOurs(st, in, [](const std::string& s) {
         std::string out(s.size(), '\0');
         out.resize(static_cast<size_t>(std::remove_copy(s.begin(), s.end(), out.begin(), '\r') -
                                        out.begin()));
         return out;
       });
     }},
    {"Encoding/ConvertLineBreaks/LfToCrLf", tkSjisLf,
     [](benchmark::State& st, const std::string& in) {
       RunOurs(st, in, [](const std::string& s) { return ConvertLineBreaks(s, lbCrLf); });
     },
     [](benchmark::State& st, const std::string& in) {
       RunOurs(st, in, [](const std::string& s) {
         std::string out;
         out.reserve(s.size() + s.size() / 16);
         size_t p = 0;
         while (p < s.size()) {
           const void* hit = std::memchr(s.data() + p, '\n', s.size() - p);
           const size_t q =
               hit ? static_cast<size_t>(static_cast<const char*>(hit) - s.data()) : s.size();
           out.append(s, p, q - p);
           if (q == s.size()) break;
           out += "\r\n";
           p = q + 1;
         }
         return out;
       });
     }},
};

// Registers every case at 1, 8 and 64 MiB, each followed by its baseline.
const bool kRegistered = [] {
  for (const TCase& c : kCases) {
    for (size_t mib : {1, 8, 64}) {
      const std::string name = std::string(c.name) + "/" + std::to_string(mib);
      const TTextKind kind = c.text;
      auto* ours = c.ours;
      auto* baseline = c.baseline;
      benchmark::RegisterBenchmark(name.c_str(), [kind, mib, ours](benchmark::State& st) {
        ours(st, Text(kind, mib));
      })->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((name + "/baseline").c_str(), [kind, mib,
                                                                  baseline](benchmark::State& st) {
        baseline(st, Text(kind, mib));
      })->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace tarn
