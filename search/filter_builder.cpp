#include "search/filter_builder.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "search/byte_classes.h"
#include "search/case_map.h"
#include "search/fold_tables.h"

namespace tarn::vsearch {
namespace {

// One way a pattern character can appear in the text.
struct TTextForm {
  TFilterTerm Tests;
  uint8_t Width;
};

TByteTest Test(int offset, uint8_t a, uint8_t b) {
  return TByteTest{static_cast<uint8_t>(offset), a, b};
}

TCharCode SingleByteCode(uint8_t b, TCompareMode mode) {
  if (!mode.Fold) return mode.IgnoreCase ? kUpperCase[b] : b;
  TCharCode code = kFold.FullWidth[b];
  return mode.IgnoreCase ? FullWidthCapital(code) : code;
}

// Every text form that reads as code: the double-byte character itself (and
// its small letter when case is ignored), the single bytes that read as it,
// and the kana that take a voicing mark to become it.
std::vector<TTextForm> TextForms(TCharCode code, TCompareMode mode) {
  std::vector<TTextForm> forms;
  auto add = [&forms](std::initializer_list<TByteTest> tests, int width) {
    TTextForm f{{}, static_cast<uint8_t>(width)};
    for (const TByteTest& t : tests) f.Tests.Tests[f.Tests.Count++] = t;
    forms.push_back(f);
  };
  if (code > 0xFF) {
    auto lead = static_cast<uint8_t>(code >> 8);
    auto trail = static_cast<uint8_t>(code & 0xFF);
    uint8_t small = trail;
    if (mode.IgnoreCase && lead == 0x82 && trail >= 0x60 && trail <= 0x79)
      small = static_cast<uint8_t>(trail + 0x21);
    add({Test(0, lead, lead), Test(1, trail, small)}, 2);
  }
  std::vector<uint8_t> singles;
  for (int b = 0; b < 256; ++b)
    if (SingleByteCode(static_cast<uint8_t>(b), mode) == code)
      singles.push_back(static_cast<uint8_t>(b));
  for (size_t i = 0; i < singles.size(); i += 2) {
    uint8_t other = i + 1 < singles.size() ? singles[i + 1] : singles[i];
    add({Test(0, singles[i], other)}, 1);
  }
  if (mode.Fold) {
    for (int b = 0; b < 256; ++b) {
      auto kana = static_cast<uint8_t>(b);
      if (kFold.Voiced[b] == code) add({Test(0, kana, kana), Test(1, kVoicedMark, kVoicedMark)}, 2);
      if (kFold.SemiVoiced[b] == code)
        add({Test(0, kana, kana), Test(1, kSemiVoicedMark, kSemiVoicedMark)}, 2);
    }
  }
  return forms;
}

// A rough frequency of each byte, per mille, in Japanese Shift_JIS text with
// some ASCII: the filter tests the rarest bytes of the pattern, so that it
// passes few positions. A test of two values passes either's share.
int Frequency(uint8_t b) {
  if (b == 0x82) return 150;  // hiragana, full-width letters and digits
  if (b == 0x83) return 60;   // katakana
  if (b == 0x81) return 50;   // punctuation
  if (b == ' ' || b == '\r' || b == '\n') return 30;
  if (b >= 'a' && b <= 'z') {
    for (char c : "etaoinsrhl")
      if (b == static_cast<uint8_t>(c)) return 20;
    return 8;
  }
  if (IsLead(b)) return 10;
  if (b < 0x80) return 4;
  if (b >= 0xA1 && b <= 0xDF) return 5;
  return 2;
}

int Cost(const TByteTest& t) {
  return Frequency(t.A) + (t.B != t.A ? Frequency(t.B) : 0);
}

// The rarest test, then the rarest other one (the later on ties, to spread
// them). All of a term's tests are needed for a match, so any two of them still
// let every match through.
TFilterTerm TwoRarest(const TByteTest* tests, size_t count) {
  TFilterTerm out;
  if (count == 0) return out;
  size_t first = 0;
  for (size_t i = 1; i < count; ++i)
    if (Cost(tests[i]) <= Cost(tests[first])) first = i;
  out.Tests[out.Count++] = tests[first];
  if (count == 1) return out;
  size_t second = first == 0 ? 1 : 0;
  for (size_t i = 0; i < count; ++i)
    if (i != first && Cost(tests[i]) <= Cost(tests[second])) second = i;
  out.Tests[out.Count++] = tests[second];
  return out;
}

// Without folding every byte of the pattern has a fixed place in a match.
TCandidateFilter ExactLayoutFilter(const TPreparedPattern& pattern) {
  const auto* p = reinterpret_cast<const uint8_t*>(pattern.Bytes.data());
  size_t size = pattern.Bytes.size();
  std::vector<TByteTest> tests;
  for (size_t i = 0; i < size && i <= 255;) {
    if (IsLead(p[i]) && i + 1 < size) {
      uint8_t trail = p[i + 1], small = trail;
      if (pattern.Mode.IgnoreCase && p[i] == 0x82 && trail >= 0x60 && trail <= 0x79)
        small = static_cast<uint8_t>(trail + 0x21);
      tests.push_back(Test(static_cast<int>(i), p[i], p[i]));
      if (i + 1 <= 255) tests.push_back(Test(static_cast<int>(i + 1), trail, small));
      i += 2;
    } else {
      uint8_t other = p[i];
      if (pattern.Mode.IgnoreCase && p[i] >= 'A' && p[i] <= 'Z')
        other = static_cast<uint8_t>(p[i] + 0x20);
      tests.push_back(Test(static_cast<int>(i), p[i], other));
      i += 1;
    }
  }
  TCandidateFilter filter;
  filter.AddTerm(TwoRarest(tests.data(), tests.size()));
  return filter;
}

}  // namespace

TCandidateFilter BuildFilter(const TPreparedPattern& pattern, bool fixedLayout) {
  if (!pattern.Mode.Fold && fixedLayout) return ExactLayoutFilter(pattern);
  std::vector<TTextForm> first = TextForms(pattern.Codes[0], pattern.Mode);
  if (fixedLayout && pattern.Codes.size() >= 2) {
    // The forms of the first two characters side by side.
    std::vector<TTextForm> second = TextForms(pattern.Codes[1], pattern.Mode);
    if (first.size() * second.size() <= TCandidateFilter::kMaxTerms) {
      TCandidateFilter filter;
      for (const TTextForm& a : first) {
        for (const TTextForm& b : second) {
          TFilterTerm term = a.Tests;
          for (int i = 0; i < b.Tests.Count; ++i) {
            TByteTest t = b.Tests.Tests[i];
            t.Offset = static_cast<uint8_t>(t.Offset + a.Width);
            term.Tests[term.Count++] = t;
          }
          // Only the two rarest: fewer tests, so a faster scan.
          filter.AddTerm(TwoRarest(term.Tests, static_cast<size_t>(term.Count)));
        }
      }
      return filter;
    }
  }
  TCandidateFilter filter;
  if (first.size() <= TCandidateFilter::kMaxTerms) {
    for (const TTextForm& a : first) filter.AddTerm(a.Tests);
  } else {
    // Too many forms to test: a term without tests lets every position through.
    filter.AddTerm(TFilterTerm{});
  }
  return filter;
}

std::vector<TAnchorChoice> AnchorChoices(const TPreparedPattern& pattern, bool skipping,
                                         size_t limit) {
  std::vector<TAnchorChoice> choices;
  std::vector<TCharCode> seen;
  size_t minBefore = 0, maxBefore = 0;
  for (TCharCode code : pattern.Codes) {
    const std::vector<TTextForm> forms = TextForms(code, pattern.Mode);
    const bool fresh = std::find(seen.begin(), seen.end(), code) == seen.end();
    // A character no text form reads as makes a filter that passes nothing.
    if (fresh && choices.size() < limit && forms.size() <= TCandidateFilter::kMaxTerms) {
      seen.push_back(code);
      TAnchorChoice choice;
      for (const TTextForm& f : forms) choice.Filter.AddTerm(f.Tests);
      choice.MinBefore = minBefore;
      choice.MaxBefore = maxBefore;
      choice.Bounded = !skipping;
      choices.push_back(std::move(choice));
    }
    uint8_t narrow = forms.empty() ? 1 : 2, wide = 1;
    for (const TTextForm& f : forms) {
      narrow = std::min(narrow, f.Width);
      wide = std::max(wide, f.Width);
    }
    minBefore += narrow;
    maxBefore += wide;
  }
  return choices;
}

}  // namespace tarn::vsearch
