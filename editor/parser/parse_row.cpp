// ParseRow: the state carried from one display row to the next.
//
// The row is tokenized with the next row appended when it is wrapped, up to
// the token that reaches the row's end. That token decides the next row's
// state: nothing when it ends inside the row or begins after it; its kind
// when it crosses the cut, so that the next row continues it through the
// resume entry of its kind. Some cuts cannot be continued that way and the
// next row starts afresh instead: inside a region's closing text, and
// between the two quotes of a doubled quote (where the rest reads the same
// as a new string).
#include "editor/parser/parse_row.h"

#include <string>

#include "editor/text/lead_bytes.h"

namespace tarn {

namespace {

bool MatchAt(const std::string& Text, int Pos, std::string_view What) {
  return Text.compare(static_cast<size_t>(Pos), What.size(), What) == 0;
}

// Whether a quoted string, scanned the way the tokenizer scans it from
// Start (just inside the string) to End, has a doubled quote whose second
// quote begins at Cut. Resuming inside the string at Cut would take that
// quote for the closing one.
bool DoubledQuoteAt(const std::string& Text, int Start, int End, int Cut, std::string_view Quote) {
  const int q = static_cast<int>(Quote.size());
  int p = Start;
  while (p < End) {
    if (MatchAt(Text, p, Quote)) {
      if (!MatchAt(Text, p + q, Quote)) return false;  // the closing quote
      if (p + q == Cut) return true;
      p += 2 * q;
    } else {
      p += (IsLeadByte(Text[p]) && p + 1 < static_cast<int>(Text.size())) ? 2 : 1;
    }
  }
  return false;
}

}  // namespace

void ParseRow(TEditorParser& Parser, std::string_view Row, bool Wrapped, std::string_view NextRow,
              TParserEditor* Editor, TTokenKind& ResumeKind, int32_t& BracketState) {
  // A line comment runs on through wrapped rows only.
  if (ResumeKind == tkComment) {
    if (!Wrapped) ResumeKind = 0;
    return;
  }
  const int len = static_cast<int>(Row.size());
  int32_t saved = BracketState;
  std::string& text = Parser.FRowText;
  text.assign(Row);
  if (Wrapped) text.append(NextRow);

  const TTokenKind startKind = ResumeKind;
  Parser.Reset(text.c_str(), Editor, ResumeKind, BracketState);
  // A row of blanks inside a region, or a wrapped one inside a string: the
  // region or string goes on.
  if (Parser.TokenPos() >= len && (startKind == tkBracket || (startKind == tkString && Wrapped)))
    return;

  int32_t stateBefore = BracketState;
  while (Parser.TokenKind() != tkEnd) {
    if (Parser.TokenPos() >= len) {
      // A token that begins on the next row is that row's to find; it
      // starts from the state in front of the token.
      ResumeKind = 0;
      BracketState = stateBefore;
      return;
    }
    ResumeKind = Parser.TokenKind();
    BracketState = Parser.BracketState();
    if (ResumeKind == tkBracket) saved = Parser.TokenBracket();
    if (Parser.TokenPos() + Parser.TokenLength() >= len) break;
    stateBefore = BracketState;
    Parser.NextToken();
  }

  // A region still open at the end carries over as it is.
  if (ResumeKind == tkBracket && BracketState >= 0) return;

  const int pos = Parser.TokenPos();
  const int end = pos + Parser.TokenLength();
  if (pos >= len || end <= len) {
    ResumeKind = 0;  // the last token ends inside the row, or the row is empty
    return;
  }
  // The last token crosses into the next row.
  const TTokenKind kind = Parser.TokenKind();
  if (kind == tkBracket) {
    // Closed within the next row's part: the next row starts inside the
    // region, unless the closing text itself was cut, which the next row
    // could not recognise; then it starts outside.
    std::string_view right = Editor ? Editor->RightBracket(saved) : std::string_view();
    if (end - static_cast<int>(right.size()) < len) {
      ResumeKind = 0;
      BracketState = -1;
    } else {
      BracketState = saved;
    }
  } else if (Parser.IsReserveWord()) {
    ResumeKind = tkReserveRest;
  } else if (kind == tkString && Editor) {
    // Cut between the two quotes of a doubled quote: the rest, which begins
    // with a quote, is the same string when read as a new one.
    std::string_view quote = Editor->Quotation();
    if (quote.size() >= 2 && IsLeadByte(quote[0]))
      quote = quote.substr(0, 2);
    else
      quote = quote.substr(0, 1);
    int inside = Parser.FTokenResumed ? pos : pos + static_cast<int>(quote.size());
    if (!quote.empty() && DoubledQuoteAt(text, inside, end, len, quote)) ResumeKind = 0;
  }
}

}  // namespace tarn
