// TEditorScreenStrings::ReplaceRows, the one edit of the row list.
//
// The new text is re-cut from the row before the change towards the end of
// its logical line, but only until a new row ends where an old row ended,
// in the unchanged text after the change, with nothing that could make the
// old rows from there come out differently: those rows are kept as they
// are, and only the rows before them are replaced and kept in the undo
// step. A character typed into a long wrapped line so costs the rows up to
// where the shift it makes is taken up (a row that kept a cell less, or
// one more, because of a double-byte character at its edge), however long
// the line; in mixed Japanese text that is mostly a few rows.
//
// When the old rows from such a place are sure to be what re-cutting them
// would give:
//   - without wrapping, always: every line is one row, and the place is the
//     start of a line;
//   - with wrapping, when the rows from there to the end of the line hold no
//     tab (a tab's width depends on the cells before it, counted from
//     wherever the cut that made it began) and word break is off. Then a
//     row's cut looks only at its own cells and the next row's (a row
//     keeps at least (WrapByte div 5) * 4 - 1 cells, and the rules look at
//     most a few cells past WrapByte), so an old row was cut from bytes that
//     are still there; word break may back a row up to WrapByte div 3 cells
//     and look further.
// The search re-cuts the text before and in the change and a few old rows
// after it, trusting only new rows whose cut cannot reach past the rows
// taken; without a match it takes four times as many, up to the whole line.
#include <algorithm>

#include "editor/model/screen_strings.h"
#include "editor/model/text_limits.h"

namespace tarn {

namespace {

// Old rows after the change re-cut at first.
constexpr int kFirstRows = 4;
// The narrowest wrap width for which a row's cut stays within its own
// cells and the next row's.
constexpr int kNarrowestMatch = 20;

// Where the new rows and the old ones after the change meet.
struct TMatch {
  int NewRows = -1;  // new rows kept; -1: no match, all of them
  int OldRow = 0;    // the first old row kept
};

// The rows the re-cut text made, walked with the byte where each starts.
struct TCutRows {
  const std::string& Text;
  const TPointerStringList& Rows;

  // The byte after row R and its line break (the start of the next row).
  size_t EndOf(int R, size_t Start) const {
    size_t at = Start + Rows.RowText(R).size();
    if (Rows.EndKind(R) != ekLineBreak) return at;
    if (at < Text.size() && Text[at] == '\r') ++at;
    if (at < Text.size() && Text[at] == '\n') ++at;
    return at;
  }
};

}  // namespace

void TEditorScreenStrings::ReplaceRows(int First, int Count, const std::string& Text) {
  if (First < 0 || Count < 0 || First + Count > this->Count() || (Count == 0 && Text.empty()))
    return;
  CheckReplaceFits(*this, First, Count, Text);  // ETextTooLarge, nothing changed
  if (First == this->Count() && Count == 0 && First > 0 && EndKind(First - 1) == ekEndOfText) {
    // There is no place after a last row without a line break: text put
    // there continues that row.
    std::string joined(RowText(First - 1));
    joined += Text;
    ReplaceRows(First - 1, 1, joined);
    return;
  }

  const int start = std::max(FirstRowOfLine(First), First - 1);
  const int last = First + Count - 1;
  int stop = LastRowOfLine(last);

  auto bracket = UpdateBracket(*this);
  if (start == First && stop == last && Text.empty() && Count > 0) {
    // Whole logical lines deleted: nothing to re-wrap.
    TUndoData* u = FUndoObj->NewStep();
    u->Row = First;
    TRowsText old = GetRowsText(First, Count);
    u->OldEndKind = old.EndKind;
    const int oldRows = old.RowCount;
    u->OldText = std::move(old.Text);
    u->OldShapes = RowShapes(First, Count);
    u->OldStates = RowStates(First, Count);
    DeleteRows(First, Count);
    const int reparsed = Reparse(First, true);
    RecordChange(First, oldRows, reparsed, 0);
    return;
  }

  if (last >= stop && stop < this->Count() - 1) {
    // The range ends at a line end: the next logical line joins it, since
    // the text may not end with a line break.
    stop = LastRowOfLine(stop + 1);
  }
  // Inside the text the last new row ends as the range's logical line did;
  // at the end of the text it ends as the new text does.
  const bool reachesEnd = stop >= this->Count() - 1;

  // The new text: the rows before the range in its logical line, the text,
  // then the rows after the range up to the end of the (joined) logical
  // line, of which only the first `take` are re-cut while looking for a
  // match.
  const std::string before = GetRowsText(start, First - start).Text;
  const size_t changeEnd = before.size() + Text.size();
  const int after = stop - last;
  const TLineWrapper& wrapper = Wrapper();
  const TWrapSettings& settings = wrapper.Settings();
  const bool wrapping = settings.WordWrap;
  const bool matchable = !wrapping || (!settings.WordBreak && settings.WrapByte >= kNarrowestMatch);
  // A kept row must have no tab in it or after it in its line.
  const int lastTab = wrapping && matchable ? FRows.LastRowWithTab(last + 1, after) : -1;
  const size_t margin = static_cast<size_t>(std::max(1, settings.WrapByte)) + 16;

  int take = matchable ? std::min(after, std::max(kFirstRows, lastTab - last + kFirstRows)) : after;
  TEditorStringList rows;
  TMatch match;
  for (;;) {
    const bool complete = take == after;
    std::string joined;
    const TRowsText taken = GetRowsText(last + 1, take);
    // Text alone (a paste into an empty line at the end) is cut as it is,
    // without a copy.
    const bool alone = before.empty() && taken.Text.empty();
    if (!alone) {
      joined.reserve(changeEnd + taken.Text.size());
      joined += before;
      joined += Text;
      joined += taken.Text;
    }
    const std::string& text = alone ? Text : joined;
    rows.Clear();
    // Nothing left of the range at the end of the text: no row at all (an
    // empty last row would be a line the text does not have).
    if (!text.empty()) {
      WrapText(text, rows);
      if (complete) {
        TEndKind kind =
            reachesEnd ? (text.back() == '\n' ? ekLineBreak : ekEndOfText) : EndKind(stop);
        rows.SetEndKind(rows.Count() - 1, kind);
      }
    }
    if (!matchable) break;

    // New row ends (and the start of the text) against old row starts
    // after the change.
    const std::vector<uint32_t> shapes = RowShapes(last + 1, take);
    const size_t lineStart = text.find_last_of("\r\n");
    const size_t finalLine = lineStart == std::string::npos ? 0 : lineStart + 1;
    const TCutRows cut{text, rows};
    size_t oldAt = changeEnd;  // start of old row last + 1 + j
    int j = 0;
    // NewRows new rows ending at End, the last of them ending as Kind.
    auto meets = [&](int NewRows, size_t End, TEndKind Kind) {
      if (End < changeEnd) return false;
      while (j < take && oldAt < End) {
        const uint32_t shape = shapes[static_cast<size_t>(j)];
        oldAt += (shape >> 2) + ((shape & 3) == ekLineBreak ? 2 : 0);
        ++j;
      }
      if (j >= take || oldAt != End || last + 1 + j <= lastTab) return false;
      // An empty last row of the text exists only after a row cut exactly
      // at the end: after a line break or nothing at all there is no row.
      const uint32_t shape = shapes[static_cast<size_t>(j)];
      return !(shape == ekEndOfText && (NewRows == 0 || Kind != ekWrapped));
    };
    if (changeEnd == 0 && meets(0, 0, ekNone)) {
      match = {0, last + 1};
      break;
    }
    size_t at = 0;
    for (int r = 0; r < rows.Count(); ++r) {
      // A row of the last line taken is sure only when the line goes on far
      // enough past its start for the cut to see what it would see in the
      // whole line.
      if (!complete && at >= finalLine && at + margin > text.size()) break;
      const size_t end = cut.EndOf(r, at);
      if (meets(r + 1, end, rows.EndKind(r))) {
        match = {r + 1, last + 1 + j};
        break;
      }
      at = end;
    }
    if (match.NewRows >= 0 || complete) break;
    take = static_cast<int>(std::min<int64_t>(after, int64_t{take} * 4));
  }

  int oldRows = stop - start + 1;
  if (match.NewRows >= 0) {
    oldRows = match.OldRow - start;
    rows.DeleteRowRange(match.NewRows, rows.Count() - match.NewRows);
  }
  const int newRows = rows.Count();

  TUndoData* u = FUndoObj->NewStep();
  u->Row = start;
  if (oldRows > 0) {
    TRowsText old = GetRowsText(start, oldRows);
    u->OldEndKind = old.EndKind;
    u->OldText = std::move(old.Text);
    u->OldShapes = RowShapes(start, oldRows);
    u->OldStates = RowStates(start, oldRows);
  }
  u->RowCount = newRows;
  if (rows.Store().TotalBytes() > TRowStore::kTargetBytes) {
    // Many new rows (a paste) go in as they were built, without a copy.
    DeleteRows(start, oldRows);
    MoveRowsIn(start, rows);
  } else {
    SetRows(start, oldRows, rows);
  }
  const int reparsed = Reparse(start, true);
  RecordChange(start, oldRows, reparsed, newRows);
}

}  // namespace tarn
