// TEditorScreenStrings: the saved tokenizer state of each row. A row's
// BracketState and ResumeKind hold the state at its start, so any row can
// be painted without tokenizing the rows above it. States are kept only as
// far ahead as the screen may soon show (two screen heights); the rest are
// -2, "not computed", and are computed when painted.
#include <algorithm>

#include "editor/model/screen_strings.h"

namespace tarn {

namespace {

// Rows assumed on a screen when no editor is attached to ask.
constexpr int kDefaultRowHeight = 16;

}  // namespace

int TEditorScreenStrings::ScreenRows() const {
  TDocumentEditor* owner = OwnerEditor();
  if (!owner) return kDefaultScreenHeight / kDefaultRowHeight;
  const TDocumentLayout layout = owner->Layout();
  return std::max(0, layout.ScreenHeight) / std::max(1, layout.RowHeight);
}

void TEditorScreenStrings::ParseRowAt(TRowStateTokenizer& Tokenizer, int Row, int& Resume,
                                      int& Bracket) const {
  const bool wrapped = Row < Count() - 1 && EndKind(Row) == ekWrapped;
  Tokenizer.ParseRow(RowText(Row), wrapped, wrapped ? RowText(Row + 1) : std::string_view(), Resume,
                     Bracket);
}

void TEditorScreenStrings::StoreState(int Row, int Resume, int Bracket) {
  SetAttribute(Row, row_attribute::WithResumeKind(
                        row_attribute::WithBracketState(Attribute(Row), Bracket), Resume));
}

int TEditorScreenStrings::FreshLineStart(int Row, int Saved) const {
  // Without brackets a row that ends its logical line leaves the next row
  // in the starting state (a line comment, the one other state carried,
  // ends with its line), so the tokenizer need not walk there from far
  // above: a paint after a jump to the end of a large paste tokenizes the
  // rows on screen and not the whole paste. The rows skipped keep "not
  // computed". Only for painting: an edit's reparse reports its rows.
  TDocumentEditor* owner = OwnerEditor();
  if (owner && owner->Layout().BracketCount > 0) return -1;
  const int first = FirstRowOfLine(Row);
  return first > Saved + 1 ? first : -1;
}

int TEditorScreenStrings::Reparse(int Row, bool Notify) {
  if (Row < 0 || Row >= Count() || !FParserClass) return 0;
  TDocumentEditor* owner = OwnerEditor();
  std::unique_ptr<TRowStateTokenizer> tokenizer =
      FParserClass->CreateStateTokenizer(owner ? owner->ParserEditor() : nullptr);

  // Start from the nearest row above with a saved state, or from the top.
  int resume = 0;
  int bracket = -1;
  int r = 0;
  const int p = FRows.LastStateBefore(Row);
  const int lineStart = Notify ? -1 : FreshLineStart(Row, p);
  if (lineStart >= 0) {
    r = lineStart;
  } else if (p >= 0) {
    resume = ResumeKind(p);
    bracket = BracketState(p);
    ParseRowAt(*tokenizer, p, resume, bracket);
    r = p + 1;
  }

  const int horizon = std::min(Row + 2 * ScreenRows(), Count() - 1);
  int rewritten = 0;
  bool stopped = false;
  for (; r <= horizon; ++r) {
    // At a row that starts a logical line the bracket state decides the
    // resume kind; a row inside a line that an edit kept (the rows after
    // the place where the re-wrap met the old rows) may have the bracket
    // state right and the resume kind not, so both are compared.
    if (BracketState(r) == bracket && ResumeKind(r) == resume) {
      stopped = true;
      break;
    }
    StoreState(r, resume, bracket);
    if (Notify) {
      ++rewritten;
      for (TDocumentEditor* e : FEditors) e->InvalidateRowText(r);
    }
    ParseRowAt(*tokenizer, r, resume, bracket);
  }
  // The rows below may now start in another state; they are computed again
  // when they are painted.
  if (!stopped) FRows.ResetStatesFrom(horizon + 1);
  return Notify ? rewritten : 0;
}

void TEditorScreenStrings::ComputeStates() {
  if (OwnerLoading()) return;
  TDocumentEditor* owner = OwnerEditor();
  const TDocumentLayout layout = owner ? owner->Layout() : TDocumentLayout();
  const bool carries = (owner && layout.BracketCount > 0) || FWordWrap;
  const int n = Count();
  if (!carries) {
    // No brackets and whole lines in rows: every row starts afresh.
    FRows.MapAttributes(0, n, [](uint32_t a) {
      return row_attribute::WithResumeKind(row_attribute::WithBracketState(a, -1), 0);
    });
    return;
  }
  FRows.ResetStatesFrom(0);
  if (!FParserClass || n == 0) return;
  std::unique_ptr<TRowStateTokenizer> tokenizer =
      FParserClass->CreateStateTokenizer(owner ? owner->ParserEditor() : nullptr);
  int resume = 0;
  int bracket = -1;
  const int limit = std::min(n - 1, 2 * ScreenRows() + (owner ? layout.TopRow : 0));
  for (int r = 0; r <= limit; ++r) {
    StoreState(r, resume, bracket);
    ParseRowAt(*tokenizer, r, resume, bracket);
  }
}

}  // namespace tarn
