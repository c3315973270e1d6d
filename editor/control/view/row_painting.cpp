// TEditor: painting one row: its text once in the default colours (or the
// row cleared when italics overhang), the tokens that look different drawn
// again on top, NUL bytes as boxes, the drawing event and the row's end
// mark; the selected form of the same; and a row split into its unselected
// and selected segments, in a stream or a box selection.
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>

#include "editor/control/editor.h"
#include "editor/model/screen_strings.h"
#include "editor/parser/editor_parser.h"
#include "editor/text/cell_map.h"
#include "editor/text/lead_bytes.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

// How far past the last column that can show a long row's text is taken,
// looking for a blank to end it at, so that the token crossing the window's
// edge is tokenized whole.
constexpr size_t kCutSlack = 256;

// Whether a token of this kind runs on over a NUL byte (it is open until
// something ends it, whatever the bytes are).
bool RunsOverNul(TTokenKind Kind, int32_t BracketState) {
  return Kind == tkString || Kind == tkComment || (Kind == tkBracket && BracketState >= 0);
}

// Calls Visit(position, length, colour) for each token of Text that starts
// before Limit, in order, until Visit returns false. A NUL byte ends only
// the piece before it: the piece after it is tokenized from the state
// reached there.
template <typename F>
void WalkTokens(TEditorParser& Parser, TParserEditor* Editor, const std::string& Text, int Limit,
                TTokenKind Resume, int32_t Bracket, F&& Visit) {
  size_t base = 0;
  TTokenKind kind = Parser.Reset(Text.c_str(), Editor, Resume, Bracket);
  TTokenKind lastKind = 0;
  size_t lastEnd = 0;
  for (;;) {
    const size_t pos = base + static_cast<size_t>(Parser.TokenPos());
    if (kind == tkEnd) {
      if (pos >= Text.size() || pos >= static_cast<size_t>(Limit) || Text[pos] != '\0') return;
      const int32_t bracket = Parser.BracketState();
      const TTokenKind resume = lastEnd == pos && RunsOverNul(lastKind, bracket) ? lastKind : 0;
      base = pos + 1;
      lastKind = 0;
      kind = Parser.Reset(Text.c_str() + base, Editor, resume, bracket);
      continue;
    }
    if (pos >= static_cast<size_t>(Limit)) return;
    const int length = Parser.TokenLength();
    if (!Visit(static_cast<int>(pos), length, Parser.TokenColor())) return;
    lastKind = kind;
    lastEnd = pos + static_cast<size_t>(length);
    kind = Parser.NextToken();
  }
}

// The start of the character before the one holding cell Col of an
// expanded row (one byte per cell); 0 near the row's start.
size_t SkipToColumn(const std::string& Text, int Col) {
  size_t previous = 0;
  size_t current = 0;
  for (size_t i = 0; i < Text.size() && static_cast<int>(i) <= Col;) {
    previous = current;
    current = i;
    i += IsLeadByte(Text[i]) && i + 1 < Text.size() ? 2 : 1;
  }
  return previous;
}

}  // namespace

std::string TEditor::PaintedText(int ARow, bool& Cut) {
  Cut = false;
  FCutRow = -1;
  const std::string_view raw = FRows->RowText(ARow);
  // Every byte takes a cell at least: this many bytes reach past the window.
  const int colWidth = std::max(1, FGeometry.ColWidth());
  const size_t need = static_cast<size_t>(
      std::max(0, FGeometry.HorzOffset() / colWidth + (ClientWidth() - TextLeft()) / colWidth + 2));
  if (raw.size() <= need) return ExpandTabs(raw, CellLayout());
  auto next = [&raw](size_t i) { return i + (IsLeadByte(raw[i]) && i + 1 < raw.size() ? 2 : 1); };
  size_t k = 0;
  while (k < raw.size() && k < need) k = next(k);
  const size_t limit = std::min(raw.size(), k + kCutSlack);
  while (k<limit&& static_cast<unsigned char>(raw[k])> 0x20) k = next(k);
  if (k >= raw.size()) return ExpandTabs(raw, CellLayout());
  Cut = true;
  std::string text = ExpandTabs(raw.substr(0, k), CellLayout());
  FCutRow = ARow;
  FCutLength = text.size();
  return text;
}

void TEditor::PaintRow(const TRect& ARect, int X, TEditorParser& Parser, int ARow,
                       const std::string& Text, int Y) {
  PaintTokens(ARect, X, Parser, ARow, Text, Y, false);
}

void TEditor::PaintSelectedRow(const TRect& ARect, int X, TEditorParser& Parser, int ARow,
                               const std::string& Text, int Y) {
  PaintTokens(ARect, X, Parser, ARow, Text, Y, true);
}

void TEditor::PaintTokens(const TRect& ARect, int X, TEditorParser& Parser, int ARow,
                          const std::string& Text, int Y, bool Selected) {
  if (!HandleAllocated() || !Showing()) return;
  const int count = RowCount();
  const bool inText = ARow >= 0 && ARow < count;
  if (inText && FRows->BracketState(ARow) == -2) FRows->Reparse(ARow, false);
  const int colWidth = FGeometry.ColWidth();
  const std::span<const int> dx(CharSpacing().data(), CharSpacing().size());
  const TEditorColor& select = FView->Colors().Select();
  const TColorRef window = ColorToRGB(Color());
  const TColorRef back = Selected ? ColorToRGB(select.BkColor()) : window;
  const TColorRef fore = ColorToRGB(Selected ? select.Color() : Font().Color());
  const uint8_t style = Font().StyleBits();
  const bool italic = FGeometry.HasItalic();

  // The cells left of the rectangle are not sent: output starts at the
  // character before the first one that shows (its glyph may reach over).
  const size_t skip = SkipToColumn(Text, (ARect.Left - X) / std::max(1, colWidth));
  const std::string_view shown = std::string_view(Text).substr(skip);

  TCanvas& canvas = Canvas();
  canvas.Font().Assign(&Font());
  canvas.Font().SetColor(static_cast<TColor>(fore));
  canvas.Brush().SetColor(static_cast<TColor>(back));
  if (italic)
    canvas.FillRect(ARect);
  else
    canvas.ExtTextOutA(X + static_cast<int>(skip) * colWidth, Y, ETO_OPAQUE | ETO_CLIPPED, &ARect,
                       shown, dx);

  // A row entirely left of the view shows nothing more.
  const int n = static_cast<int>(Text.size());
  if ((n + 1) * colWidth < FGeometry.HorzOffset()) return;
  const bool cut = ARow == FCutRow && Text.size() == FCutLength;
  TRect rect = ARect;
  std::string appended;
  const std::string* tokenText = &Text;
  if (n > 0) {
    // A token that goes on in the next row is recognised whole; only this
    // row's characters are drawn.
    if (!cut && FRows->WordWrap() && ARow < count - 1 && RowEnd(ARow) == ekWrapped) {
      appended = Text + ExpandedRow(ARow + 1);
      tokenText = &appended;
      rect.Right = std::min(rect.Right, X + n * colWidth);
    }
    const int resume = inText ? FRows->ResumeKind(ARow) : 0;
    int bracket = inText ? FRows->BracketState(ARow) : -1;
    if (bracket == -2) bracket = -1;
    const std::string& tokens = *tokenText;
    auto draw = [&](int Pos, int Length, TColorRef Fore, TColorRef Back, uint8_t Style,
                    bool Transparent) {
      canvas.Font().SetColor(static_cast<TColor>(Fore));
      canvas.Font().SetStyleBits(Style);
      if (Transparent)
        canvas.Brush().SetStyle(bsClear);
      else
        canvas.Brush().SetColor(static_cast<TColor>(Back));
      const int from = std::max(Pos, std::min(static_cast<int>(skip), Pos + Length));
      canvas.ExtTextOutA(X + from * colWidth, Y, ETO_CLIPPED, &rect,
                         std::string_view(tokens).substr(static_cast<size_t>(from),
                                                         static_cast<size_t>(Pos + Length - from)),
                         dx);
    };
    WalkTokens(Parser, this, tokens, n, static_cast<TTokenKind>(resume), bracket,
               [&](int Pos, int Length, const TEditorColor* Token) {
                 const int x = X + Pos * colWidth;
                 // The first token right of the rectangle ends the walk.
                 if (x >= rect.Right) return false;
                 if (x + Length * colWidth <= rect.Left) return true;
                 const uint8_t tokenStyle = Token ? Token->Style().Bits() : style;
                 if (Selected) {
                   if (italic)
                     draw(Pos, Length, fore, back, tokenStyle, true);
                   else if (tokenStyle != style)
                     draw(Pos, Length, fore, back, tokenStyle, false);
                   return true;
                 }
                 const TColorRef tokenFore = Token ? ColorToRGB(Token->Color()) : fore;
                 const TColorRef tokenBack = Token ? ColorToRGB(Token->BkColor()) : back;
                 if (italic)
                   draw(Pos, Length, tokenFore, tokenBack, tokenStyle, tokenBack == window);
                 else if (tokenFore != fore || tokenBack != back || tokenStyle != style)
                   draw(Pos, Length, tokenFore, tokenBack, tokenStyle, false);
                 return true;
               });
  }

  // NUL bytes, which draw no glyph of their own.
  const int left = std::max(rect.Left, TextLeft());
  for (size_t i = Text.find('\0'); i != std::string::npos; i = Text.find('\0', i + 1)) {
    const int x = X + static_cast<int>(i) * colWidth;
    if (x >= rect.Right) break;
    if (x >= left) DrawNulMark(x, Y);
  }

  if (OnDrawLine) DoDrawLine(rect, X, Selected, ARow, cut ? ExpandedRow(ARow) : *tokenText, Y);

  const int xm = X + n * colWidth;
  if (xm >= rect.Right) return;
  const TEndKind end = RowEnd(ARow);
  if (FMarks->EofMark().Visible() && ARow == count - 1 && end == ekEndOfText)
    DrawEofMark(xm, Y);
  else if (FMarks->RetMark().Visible() && end == ekLineBreak)
    Selected ? DrawSelectedRetMark(xm, Y) : DrawRetMark(xm, Y);
}

TRect TEditor::BoxSegment(const std::string& Text, int ARow, int From, int To) {
  const int len = static_cast<int>(Text.size());
  const int colWidth = FGeometry.ColWidth();
  const int L = TextLeft();
  // The cells as far as the edges reach: a character that begins left of an
  // edge (the right half of a double-byte character, a tab's fillers) is
  // stepped over, so the box takes it whole or not at all.
  const std::string_view raw = ARow >= 0 && ARow < RowCount() ? FRows->RowText(ARow) : "";
  const size_t reach = static_cast<size_t>(std::max(0, std::max(From, To)) + 2);
  const std::string map =
      tarn::CellMap(raw.substr(0, std::min(raw.size(), reach)), FDelimiters, CellLayout());
  auto edge = [&](int Col) {
    int c = std::clamp(Col, 0, len);
    while (c < len && c < static_cast<int>(map.size()) &&
           (map[static_cast<size_t>(c)] == ccRightHalf || map[static_cast<size_t>(c)] == ccTabFill))
      ++c;
    return std::max(L, L + c * colWidth - FGeometry.HorzOffset());
  };
  const int top = TextTop() + (ARow - FTopRow) * RowHeight();
  return Rect(edge(From), top, edge(To), top + FGeometry.FontHeight() + FMargin->UnderlineHeight);
}

void TEditor::PaintRowWithSelection(const TRect& ARect, int X, int ARow, const std::string& Text,
                                    int Y) {
  if (!HandleAllocated() || !Showing()) return;
  std::unique_ptr<TEditorParser> own;
  TEditorParser* parser = FPaintParser;
  if (!parser) {
    own = FRows->ParserClass()->TokenizerClass()->CreateWithEditor("", -1, this);
    parser = own.get();
  }
  if (ARow < FSel.Rect.Top || ARow > FSel.Rect.Bottom) {
    PaintRow(ARect, X, *parser, ARow, Text, Y);
    return;
  }
  auto segment = [&](int Left, int Right, bool Selected) {
    const TRect r = IntersectRect(Rect(Left, ARect.Top, Right, ARect.Bottom), ARect);
    if (r.IsEmpty()) return;
    if (Selected)
      PaintSelectedRow(r, X, *parser, ARow, Text, Y);
    else
      PaintRow(r, X, *parser, ARow, Text, Y);
  };
  const int L = TextLeft();
  const int W = ClientWidth();
  if (FSelection.Mode() == smBox) {
    const TRect a = BoxSegment(Text, ARow, 0, FSel.Rect.Left);
    const TRect b = BoxSegment(Text, ARow, FSel.Rect.Left, FSel.Rect.Right);
    const TRect c =
        BoxSegment(Text, ARow, FSel.Rect.Right, FSel.Rect.Right + FGeometry.VisibleCols());
    segment(a.Left, a.Right, false);
    segment(b.Left, b.Right, true);
    segment(c.Left, W, false);
    return;
  }
  auto x = [&](int Col) { return std::max(L, L + (Col - FTopCol) * FGeometry.ColWidth()); };
  const bool top = ARow == FSel.Rect.Top;
  const bool bottom = ARow == FSel.Rect.Bottom;
  if (top && bottom) {
    segment(L, x(FSel.Rect.Left), false);
    segment(x(FSel.Rect.Left), x(FSel.Rect.Right), true);
    segment(x(FSel.Rect.Right), W, false);
  } else if (top) {
    segment(L, x(FSel.Rect.Left), false);
    segment(x(FSel.Rect.Left), W, true);
  } else if (bottom) {
    segment(L, x(FSel.Rect.Right), true);
    segment(x(FSel.Rect.Right), W, false);
  } else {
    segment(ARect.Left, ARect.Right, true);
  }
}

}  // namespace tarn
