// TEditorScreenStrings: caret rows and character offsets, the one walk over
// row lengths that every editor's caret placement goes through.
#include <algorithm>

#include "editor/model/screen_strings.h"

namespace tarn {

TOffsetPlace TEditorScreenStrings::PlaceOfOffset(TDisplayRow StartRow, TCharOffset Offset) const {
  const int n = Count();
  int start = std::max(0, StartRow.Value());
  int64_t skipped = Offset.Value();
  FRows.SkipByOffset(start, skipped);
  int offset = static_cast<int>(skipped);
  for (int i = start; i < n; ++i) {
    const std::string_view text = RowText(i);
    const TEndKind end = EndKind(i);
    const int length = TRowCells::OffsetLength(text.size(), end);
    if (offset < length || end == ekEndOfText) {
      const int bytes = static_cast<int>(text.size());
      return {TDisplayRow(i), TByteIndex(std::clamp(offset, 0, bytes))};
    }
    offset -= length;
  }
  const TDisplayRow row = ClampCaretRow(TDisplayRow(n));
  const int bytes = row.Value() < n ? static_cast<int>(RowText(row.Value()).size()) : 0;
  return {row, TByteIndex(bytes)};
}

TCharOffset TEditorScreenStrings::OffsetOfRows(TDisplayRow From, TDisplayRow Row) const {
  const int count = Count();
  const int first = std::clamp(From.Value(), 0, count);
  const int last = std::clamp(Row.Value(), first, count);  // rows first ... last - 1
  int offset = static_cast<int>(FRows.ByteCount(first, last - first));
  // Rows that end a line: CR LF, except the end-of-text row, which adds 1.
  const int lineEnds = FRows.LineEndsBefore(last) - FRows.LineEndsBefore(first);
  const bool endRow = last == count && last > first && EndKind(count - 1) == ekEndOfText;
  offset += 2 * (lineEnds - (endRow ? 1 : 0)) + (endRow ? 1 : 0);
  return TCharOffset(offset);
}

TCharOffset TEditorScreenStrings::TextLength() const {
  const int count = Count();
  if (count == 0) return TCharOffset(0);
  const int breaks = FRows.LineEnds() - (EndKind(count - 1) == ekEndOfText ? 1 : 0);
  return TCharOffset(static_cast<int>(FRows.TotalBytes()) + 2 * breaks);
}

}  // namespace tarn
