#include "search/vsearch.h"

#include <cstdint>

#include "search/byte_classes.h"
#include "search/candidate_filter.h"
#include "search/char_boundary.h"
#include "search/filter_builder.h"
#include "search/fold_tables.h"
#include "search/linear_search.h"
#include "search/matcher.h"
#include "search/prepared_pattern.h"
#include "search/search_tuning.h"
#include "search/whole_words.h"

namespace tarn {

using namespace vsearch;

namespace {

constexpr size_t npos = static_cast<size_t>(-1);

// What a candidate of the filter costs before any comparison, in compared bytes.
constexpr size_t kCandidateWork = 8;

// When folding, a backward search steps back over text characters as the
// comparison reads them: a double-byte character, or a half-width kana with the
// voicing mark it takes, is one.
bool TakesMarkBefore(const uint8_t* text, size_t p, TCharBoundary& bounds) {
  if (p == 0) return false;
  uint8_t mark = text[p], kana = text[p - 1];
  bool takes = (mark == kVoicedMark && kFold.Voiced[kana]) ||
               (mark == kSemiVoicedMark && kFold.SemiVoiced[kana]);
  return takes && !bounds.IsTrail(p - 1);
}

}  // namespace

bool SearchText(const char* text, size_t textLength, TSearchPosition& position,
                std::string_view pattern, TSearchOptions options) {
  return SearchTextTuned(text, textLength, position, pattern, options, TSearchTuning{});
}

bool vsearch::SearchTextTuned(const char* text, size_t textLength, TSearchPosition& position,
                              std::string_view pattern, TSearchOptions options,
                              const TSearchTuning& tuning) {
  if (pattern.empty() || text == nullptr || textLength == 0) return false;
  if (position.Start < 0 || position.Length < 0 || static_cast<size_t>(position.Start) > textLength)
    return false;
  const bool down = options & soDown;
  const bool wholeWord = options & soWholeWord;
  const TSkipRules skips{.LineBreaks = (options & soSkipLineBreaks) != 0,
                         .Spaces = (options & soSkipSpaces) != 0};
  const TPreparedPattern prepared(pattern, options & soMatchCase, options & soFoldWidth);
  const auto* t = reinterpret_cast<const uint8_t*>(text);
  const size_t length = textLength;
  const size_t start = static_cast<size_t>(position.Start);
  const size_t shortest = prepared.ShortestMatch();
  TCharBoundary bounds(t, length);

  // Candidates: forwards from just after the selection up to the last place a
  // match fits; backwards from where a match would end at the selection's start.
  size_t from, to;
  if (down) {
    size_t selLength = static_cast<size_t>(position.Length);
    if (selLength > length - start) return false;
    size_t p = start + selLength;
    if (bounds.IsTrail(p)) ++p;
    if (length - p < shortest) return false;
    from = p;
    to = length - shortest;
  } else {
    size_t p = start;
    if (!prepared.Mode.Fold) {
      if (p < shortest) return false;
      p -= shortest;
    } else {
      for (size_t k = 0; k < prepared.Codes.size(); ++k) {
        if (p == 0) return false;
        --p;
        if (bounds.IsTrail(p) || TakesMarkBefore(t, p, bounds)) --p;
      }
    }
    if (bounds.IsTrail(p)) --p;
    from = p;
    to = 0;
  }

  const bool linear = TLinearSearch::Applies(prepared, skips);
  size_t found = npos, end = npos;
  auto linearFrom = [&](size_t q) {
    TLinearSearch scan(t, length, prepared, skips, wholeWord);
    size_t s = 0, e = 0;
    if (down ? scan.FindForward(q, s, e) : scan.FindBackward(q, s, e)) {
      found = s;
      end = e;
    }
  };
  if (linear && tuning.LinearOnly) {
    linearFrom(from);
  } else {
    // Each candidate is compared in full; should that cost more than a few
    // times the text scanned (candidates that fail late, again and again),
    // the rest is left to the linear scan from that candidate on.
    const TMatcher matcher(prepared, skips);
    const size_t slack = tuning.Slack + tuning.SlackPerPatternByte * prepared.Bytes.size();
    size_t work = 0;
    size_t handOver = npos;
    auto accept = [&](size_t q) {
      // Each candidate costs a little however soon it is ruled out.
      work += kCandidateWork;
      // A word start is never a trail byte: the byte before it is a delimiter.
      if (!(wholeWord ? !IsWordStart(t, q) : bounds.IsTrail(q))) {
        size_t e = matcher.MatchAt(t, length, q, work);
        if (e != TMatcher::npos && (!wholeWord || IsWordEnd(t, length, e))) {
          end = e;
          return true;
        }
      }
      const size_t scanned = down ? q - from : from - q;
      if (linear && work > tuning.PerByte * scanned + slack) {
        // The linear scan starts where a character does.
        handOver = !bounds.IsTrail(q) ? q : down ? q + 1 : q - 1;
        return true;
      }
      return false;
    };
    const bool fixedLayout = !skips.LineBreaks && !skips.Spaces;
    const TCandidateFilter filter = BuildFilter(prepared, fixedLayout);
    found = down ? filter.ScanForward(t, length, from, to, accept)
                 : filter.ScanBackward(t, length, from, to, accept);
    if (handOver != npos) {
      found = npos;
      linearFrom(handOver);
    }
  }
  if (found == npos) return false;
  position.Start = static_cast<ptrdiff_t>(found);
  position.Length = static_cast<ptrdiff_t>(end - found);
  return true;
}

}  // namespace tarn
