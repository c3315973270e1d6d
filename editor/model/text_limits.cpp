#include "editor/model/text_limits.h"

#include <algorithm>
#include <cstring>

#include "editor/model/pointer_string_list.h"

namespace tarn {

// Compiled to Shift_JIS (the source's execution character set).
const char kTextTooLargeMessage[] =
    "テキストが大きすぎます。1 つの文書に入るのは 2,147,483,647 バイトまでです。";

namespace text_limits_detail {
int64_t gMaxTextBytes = kMaxTextBytes;
}  // namespace text_limits_detail

using text_limits_detail::gMaxTextBytes;

TTextLimitForTesting::TTextLimitForTesting(int64_t Bytes) : FSaved(gMaxTextBytes) {
  gMaxTextBytes = std::min(Bytes, kMaxTextBytes);
}

TTextLimitForTesting::~TTextLimitForTesting() {
  gMaxTextBytes = FSaved;
}

ETextTooLarge::ETextTooLarge(int64_t Bytes)
    : Exception("the text would be at least " + std::to_string(Bytes) + " bytes, more than the " +
                std::to_string(MaxTextBytes()) + " a document holds"),
      FBytes(Bytes) {}

void CheckTextBytes(int64_t Bytes) {
  if (Bytes > gMaxTextBytes) throw ETextTooLarge(Bytes);
}

namespace {

struct TBreaks {
  int64_t Breaks = 0;      // line ends: CR, LF or CR LF, each counted once
  int64_t BreakBytes = 0;  // the bytes they take
};

TBreaks CountBreaks(std::string_view Text) {
  TBreaks b;
  const char* p = Text.data();
  const char* const end = p + Text.size();
  // The next CR and the next LF, each looked for again only once passed.
  auto find = [end](const char* From, char C) {
    const void* hit = From < end ? std::memchr(From, C, static_cast<size_t>(end - From)) : nullptr;
    return hit ? static_cast<const char*>(hit) : end;
  };
  const char* cr = find(p, '\r');
  const char* lf = find(p, '\n');
  for (;;) {
    if (cr < p) cr = find(p, '\r');
    if (lf < p) lf = find(p, '\n');
    const char* stop = std::min(cr, lf);
    if (stop == end) break;
    ++b.Breaks;
    ++b.BreakBytes;
    p = stop + 1;
    if (*stop == '\r' && p < end && *p == '\n') {
      ++b.BreakBytes;
      ++p;
    }
  }
  return b;
}

}  // namespace

int64_t NormalizedTextBytes(std::string_view Text) {
  const TBreaks b = CountBreaks(Text);
  return static_cast<int64_t>(Text.size()) - b.BreakBytes + 2 * b.Breaks;
}

int64_t SetTextBytes(std::string_view Text) {
  if (Text.empty()) return 0;
  const TBreaks b = CountBreaks(Text);
  // A last line without a break gets one too.
  const bool open = Text.back() != '\r' && Text.back() != '\n';
  return static_cast<int64_t>(Text.size()) - b.BreakBytes + 2 * (b.Breaks + (open ? 1 : 0));
}

int64_t RangeTextBytes(const TPointerStringList& Rows, int First, int Count) {
  if (Count <= 0) return 0;
  const TRowStore& store = Rows.Store();
  int64_t breaks = store.LineEndsBefore(First + Count) - store.LineEndsBefore(First);
  // The line-end count includes the ekEndOfText row, which has no break.
  if (First + Count == Rows.Count() && Rows.EndKind(Rows.Count() - 1) == ekEndOfText) --breaks;
  return static_cast<int64_t>(store.ByteCount(First, Count)) + 2 * breaks;
}

int64_t DocumentTextBytes(const TPointerStringList& Rows) {
  const int n = Rows.Count();
  if (n == 0) return 0;
  const TRowStore& store = Rows.Store();
  const int64_t breaks = store.LineEnds() - (Rows.EndKind(n - 1) == ekEndOfText ? 1 : 0);
  return static_cast<int64_t>(store.TotalBytes()) + 2 * breaks;
}

void CheckReplaceFits(const TPointerStringList& Rows, int First, int Count, std::string_view Text) {
  // The edit replaces the range's text, breaks included, by Text with its
  // breaks made CR LF; the rows around it keep theirs.
  const int64_t rest = DocumentTextBytes(Rows) - RangeTextBytes(Rows, First, Count);
  // Each byte of Text becomes at most two: look closer only near the limit.
  if (rest + 2 * static_cast<int64_t>(Text.size()) <= gMaxTextBytes) return;
  CheckTextBytes(rest + NormalizedTextBytes(Text));
}

}  // namespace tarn
