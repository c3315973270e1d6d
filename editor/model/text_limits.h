// The sizes a document holds, checked at its doors (loading a file, setting
// the whole text, ReplaceRows) before anything changes.
//
// The positions the editor publishes -- character offsets over the whole
// text, row indexes, byte indexes within a row, row and line counts -- are
// 32-bit Integers. So:
//   - the text, as Text reads it (CR LF after every line break), is at most
//     kMaxTextBytes = 2^31 - 1 bytes, and every character offset fits;
//   - a line, and so a row, is at most kMaxLineBytes = 2^31 - 1 bytes: the
//     whole text as one line without a line break.
// Beneath, sizes are size_t or int64_t; cell numbers inside a line are
// int64_t (a tab is up to 8 cells for its one byte, so a line at the limit
// is wider than an int); the row store keeps 32-bit end offsets within each
// block, which the text limit keeps exact (a block never holds more bytes
// than the text).
//
// A text past the limit is refused with ETextTooLarge; the program shows
// kTextTooLargeMessage and keeps the document as it was.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/portable/exceptions.h"

namespace tarn {

class TPointerStringList;

constexpr int64_t kMaxTextBytes = INT32_MAX;
constexpr int64_t kMaxLineBytes = INT32_MAX;

// What the program shows for ETextTooLarge (Shift_JIS): "テキストが大きす
// ぎます。1 つの文書に入るのは 2,147,483,647 バイトまでです。"
extern const char kTextTooLargeMessage[];

// A text that would pass MaxTextBytes(). The message (English, for the
// tools) gives the size it would have had, or at least that size when the
// reading stopped early.
class ETextTooLarge : public Exception {
 public:
  explicit ETextTooLarge(int64_t Bytes);
  int64_t Bytes() const { return FBytes; }

 private:
  int64_t FBytes;
};

// The limit in force: kMaxTextBytes, lowered only by a test (the object
// below, for its lifetime) so that every door can be tried with small texts.
namespace text_limits_detail {
extern int64_t gMaxTextBytes;
}  // namespace text_limits_detail
// Inline: the loader and the row store ask for every row.
inline int64_t MaxTextBytes() {
  return text_limits_detail::gMaxTextBytes;
}
class TTextLimitForTesting {
 public:
  explicit TTextLimitForTesting(int64_t Bytes);
  ~TTextLimitForTesting();
  TTextLimitForTesting(const TTextLimitForTesting&) = delete;
  TTextLimitForTesting& operator=(const TTextLimitForTesting&) = delete;

 private:
  int64_t FSaved;
};

// Raises ETextTooLarge when Bytes > MaxTextBytes().
void CheckTextBytes(int64_t Bytes);

// The bytes Text becomes inside a document when every CR, LF and CR LF in
// it is a CR LF: what an edit putting in Text adds.
int64_t NormalizedTextBytes(std::string_view Text);
// The bytes of the document text made by setting the whole text to Text:
// its lines, each followed by CR LF.
int64_t SetTextBytes(std::string_view Text);
// The bytes of the document's text: its rows, CR LF after each ekLineBreak row.
int64_t DocumentTextBytes(const TPointerStringList& Rows);
// The same of rows First ... First + Count - 1 (a valid range): what their
// GetRowsText would hold, without building it.
int64_t RangeTextBytes(const TPointerStringList& Rows, int First, int Count);

// Raises ETextTooLarge when replacing rows First ... First + Count - 1 of
// Rows (a valid range; Count 0 inserts) by Text would make a text past the
// limit. Cheap unless the document is near it.
void CheckReplaceFits(const TPointerStringList& Rows, int First, int Count, std::string_view Text);

}  // namespace tarn
