#include "search/linear_search.h"

#include <algorithm>
#include <utility>

#include "search/fold_tables.h"
#include "search/text_chars.h"
#include "search/whole_words.h"

namespace tarn::vsearch {

namespace {

// The code a text of these bytes reads as (its first character).
TCharCode CodeOf(std::initializer_list<uint8_t> bytes, TCompareMode mode) {
  const std::vector<uint8_t> b(bytes);
  return ReadTextChar(b.data(), b.size(), 0, mode).Code;
}

// Characters sampled per candidate anchor, and how many candidates.
constexpr size_t kSampleBytes = 8192;
constexpr size_t kAnchorChoices = 32;

}  // namespace

TLinearSearch::TLinearSearch(const uint8_t* text, size_t length, const TPreparedPattern& pattern,
                             TSkipRules skips, bool wholeWord)
    : text_(text),
      length_(length),
      pattern_(pattern),
      skips_(skips),
      skipping_(skips.LineBreaks || skips.Spaces),
      whole_word_(wholeWord),
      bounds_(text, length) {
  const auto& codes = pattern.Codes;
  const size_t n = codes.size();
  auto failure = [](const TCharCode* p, size_t size) {
    std::vector<size_t> f(size, 0);
    for (size_t i = 1, k = 0; i < size; ++i) {
      while (k > 0 && p[i] != p[k]) k = f[k - 1];
      if (p[i] == p[k]) ++k;
      f[i] = k;
    }
    return f;
  };
  failure_ = failure(codes.data(), n);
  // Room for the last n characters, a power of two so that it wraps by a mask.
  size_t ring = 1;
  while (ring < n) ring <<= 1;
  ring_.assign(ring, 0);
  const TCompareMode mode = pattern.Mode;
  if (mode.Fold && n > 0) {
    for (uint8_t mark : {kVoicedMark, kSemiVoicedMark})
      if (codes[0] == CodeOf({mark}, mode)) mark_start_ = mark;
  }
  if (mark_start_) {
    rest_failure_ = failure(codes.data() + 1, n - 1);
    ring_pairs_.assign(ring, false);
  }
}

bool TLinearSearch::Applies(const TPreparedPattern& pattern, TSkipRules skips) {
  const auto& codes = pattern.Codes;
  if (codes.empty()) return false;
  const TCompareMode mode = pattern.Mode;
  std::vector<TCharCode> passed;
  if (skips.LineBreaks) passed.insert(passed.end(), {CodeOf({'\r'}, mode), CodeOf({'\n'}, mode)});
  if (skips.Spaces)
    passed.insert(passed.end(),
                  {CodeOf({'\t'}, mode), CodeOf({' '}, mode), CodeOf({0x81, 0x40}, mode)});
  for (TCharCode c : codes)
    if (std::find(passed.begin(), passed.end(), c) != passed.end()) return false;
  return true;
}

bool TLinearSearch::Skipped(size_t j) const {
  // As the comparison passes bytes over (and, the pattern holding none of
  // these characters, it always does inside a match).
  const uint8_t b = text_[j];
  if (skips_.LineBreaks && (b == '\r' || b == '\n')) return true;
  if (skips_.Spaces && (b == '\t' || b == ' ')) return true;
  return skips_.Spaces && b == 0x81 && j + 1 < length_ && text_[j + 1] == 0x40;
}

bool TLinearSearch::Valid(size_t start, size_t end) const {
  // A character read from a character start starts a character itself.
  return !whole_word_ || (IsWordStart(text_, start) && IsWordEnd(text_, length_, end));
}

void TLinearSearch::ChooseAnchor(size_t from) {
  if (chosen_) return;  // what is known of its places stays true
  chosen_ = true;
  std::vector<TAnchorChoice> choices = AnchorChoices(pattern_, skipping_, kAnchorChoices);
  const size_t to = std::min(length_ - 1, from + kSampleBytes);
  size_t best = npos;
  for (TAnchorChoice& c : choices) {
    size_t count = 0;
    c.Filter.ScanForward(text_, length_, from, to, [&count, best](size_t) {
      ++count;
      return count >= best;  // no better than the best so far
    });
    if (count < best) {
      best = count;
      anchor_ = std::move(c);
      anchored_ = true;
    }
  }
}

size_t TLinearSearch::NextAnchor(size_t p, size_t limit) {
  if (!anchor_.Bounded) {
    // Any anchor after p will do, so only the last one in the text matters.
    if (!last_anchor_known_) {
      last_anchor_ =
          anchor_.Filter.ScanBackward(text_, length_, length_ - 1, 0, [](size_t) { return true; });
      last_anchor_known_ = true;
    }
    return last_anchor_ != npos && last_anchor_ >= p ? p : npos;
  }
  limit = std::min(limit, length_ - 1);
  // Scans [p, limit] but for the stretch already known to hold no anchor.
  size_t s = p;
  while (s <= limit) {
    if (free_from_ <= s && s < free_to_) {
      s = free_to_;
      continue;
    }
    const size_t end = s < free_from_ && free_from_ <= limit ? free_from_ - 1 : limit;
    const size_t at =
        anchor_.Filter.ScanForward(text_, length_, s, end, [](size_t) { return true; });
    if (at != TCandidateFilter::npos) {
      KnownFree(p, at);
      return at;
    }
    s = end + 1;
  }
  KnownFree(p, std::max(p, limit + 1));
  return npos;
}

void TLinearSearch::KnownFree(size_t from, size_t to) {
  if (from >= to) return;
  if (from <= free_to_ && to >= free_from_) {
    free_from_ = std::min(free_from_, from);
    free_to_ = std::max(free_to_, to);
  } else {
    free_from_ = from;
    free_to_ = to;
  }
}

template <typename Found>
bool TLinearSearch::Run(size_t from, size_t last, Found&& found) {
  const auto& codes = pattern_.Codes;
  const size_t n = codes.size();
  const size_t mask = ring_.size() - 1;
  const TCompareMode mode = pattern_.Mode;
  // The automaton of the whole pattern, and (for a pattern that starts with
  // a voicing mark) that of its rest, for matches starting on the mark that
  // the text reads together with its kana.
  size_t state = 0;         // codes matched by the characters just read
  size_t rest = 0;          // codes of the rest matched
  size_t read = 0;          // characters read (not counting those passed over)
  size_t since = 0;         // characters read since the last skip ahead
  bool after_pair = false;  // the last character read is a kana with the mark
  // The first anchor at or after where it was last sought; the places
  // sought only grow, as the earliest start does.
  size_t anchor = 0;
  bool known = false;
  for (size_t pos = from; pos < length_;) {
    // The earliest start a match can still have.
    size_t earliest = state > 0 ? ring_[(read - state) & mask] : pos;
    if (rest > 0) earliest = std::min(earliest, ring_[(read - rest) & mask] - 1);
    if (after_pair) earliest = std::min(earliest, ring_[(read - 1) & mask] + 1);
    if (earliest > last) return false;
    if (anchored_) {
      const size_t need = earliest + anchor_.MinBefore;
      if (!known || need > anchor) {
        // A match starting by last holds its anchor by last + MaxBefore.
        const size_t reach = last > npos - anchor_.MaxBefore ? npos : last + anchor_.MaxBefore;
        anchor = NextAnchor(need, reach);
        known = true;
      }
      if (anchor == npos) return false;
      // Nothing that starts before the anchor's reach can hold it.
      if (anchor_.Bounded && anchor > anchor_.MaxBefore && anchor - anchor_.MaxBefore > pos) {
        size_t target = anchor - anchor_.MaxBefore;
        if (bounds_.IsTrail(target)) ++target;
        state = rest = since = 0;
        after_pair = false;
        pos = target;
        continue;
      }
    }
    const TTextChar c = ReadTextChar(text_, length_, pos, mode);
    if (skipping_ && Skipped(pos)) {
      pos += c.Width;
      continue;
    }
    const size_t at = pos;
    ring_[read & mask] = at;
    ++read;
    ++since;
    pos += c.Width;
    while (state > 0 && codes[state] != c.Code) state = failure_[state - 1];
    if (codes[state] == c.Code) ++state;
    if (state == n) {
      const size_t start = ring_[(read - n) & mask];
      if (start > last) return false;
      if (Valid(start, pos) && found(start, pos)) return true;
      state = failure_[n - 1];
    }
    if (!mark_start_) continue;
    // A kana with the mark after it: a match may start on the mark.
    const bool pair = c.Width == 2 && text_[at + 1] == mark_start_ && !IsLead(text_[at]);
    ring_pairs_[(read - 1) & mask] = pair;
    after_pair = pair;
    size_t start = npos;
    if (n == 1) {
      if (pair) start = at + 1;
    } else {
      while (rest > 0 && codes[1 + rest] != c.Code) rest = rest_failure_[rest - 1];
      if (codes[1 + rest] == c.Code) ++rest;
      if (rest == n - 1) {
        // The rest's first character follows the pair (or what is passed over).
        if (since >= n && ring_pairs_[(read - n) & mask]) start = ring_[(read - n) & mask] + 1;
        rest = rest_failure_[n - 2];
      }
    }
    if (start != npos) {
      if (start > last) return false;
      if (Valid(start, pos) && found(start, pos)) return true;
    }
  }
  return false;
}

bool TLinearSearch::FindForward(size_t from, size_t& start, size_t& end) {
  if (from >= length_) return false;
  ChooseAnchor(from);
  return Run(from, length_, [&](size_t s, size_t e) {
    start = s;
    end = e;
    return true;
  });
}

bool TLinearSearch::FindBackward(size_t from, size_t& start, size_t& end) {
  // Windows ending at from, each twice as long as the one before, read
  // forwards; the last match of the first window holding one is the answer.
  size_t span = std::max<size_t>(size_t{1} << 16, 8 * pattern_.Bytes.size());
  for (;;) {
    size_t lo = from > span ? from - span : 0;
    if (bounds_.IsTrail(lo)) ++lo;
    ChooseAnchor(lo);
    bool any = false;
    Run(lo, from, [&](size_t s, size_t e) {
      start = s;
      end = e;
      any = true;
      return false;
    });
    if (any) return true;
    if (lo == 0) return false;
    span = span > (npos >> 1) ? npos : span * 2;
  }
}

}  // namespace tarn::vsearch
