// The cells of the paint trace (see paint_trace.h): the screen as an
// editor's drawing calls and window scrolls leave it, replayed in the order
// they were made, each call with its clip.
//
// The cells are kept at the window's pixels: a grid of cells as wide as a
// column and as high as the font, one every row height, laid from the text
// origin the editor had when the replay began and covering the whole window.
// A call lands where its pixels were, whatever origin the editor had then,
// and a scroll moves the cells with the pixels; so when the left bar widens
// during a repaint, the text drawn before the bar's scroll moves with it.
// The lines are read at the text origin the editor has at the end.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/control/view/paint_trace_fields.h"
#include "platform/headless/headless_surface.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"

namespace tarn {

namespace paint_trace {

// One cell as the paint left it.
struct TCell {
  bool Known = false;
  std::string Fore = "-";
  std::string Back = "-";
  std::string StyleText = "-";
  int Byte = -1;  // none shows
};

inline int FloorDiv(int A, int B) {
  return A / B - ((A % B != 0) && ((A < 0) != (B < 0)) ? 1 : 0);
}
inline int CeilDiv(int A, int B) {
  return -FloorDiv(-A, B);
}

}  // namespace paint_trace

class TPaintCells {
 public:
  explicit TPaintCells(const TEditor& Editor)
      : FEditor(Editor),
        FColWidth(Editor.ColWidth()),
        FRowHeight(Editor.RowHeight()),
        FFontHeight(Editor.FontHeight()),
        FLeft(Editor.TextLeft()),
        FTop(Editor.TextTop()) {
    using paint_trace::CeilDiv;
    if (FColWidth <= 0 || FRowHeight <= 0) return;
    // Every cell that reaches into the window, left of and above the text too.
    FFirstCol = -CeilDiv(FLeft, FColWidth);
    FCols = std::max(0, CeilDiv(Editor.ClientWidth() - FLeft, FColWidth) - FFirstCol);
    FFirstRow = -CeilDiv(FTop, FRowHeight);
    FRows = std::max(0, CeilDiv(Editor.ClientHeight() - FTop, FRowHeight) - FFirstRow);
    FCells.resize(static_cast<size_t>(FRows) * static_cast<size_t>(FCols));
  }

  void Apply(const TDrawCall& Call) {
    using namespace paint_trace;
    if (Call.Suppressed) return;
    if (Call.Kind == dcFillRect) {
      Each(IntersectRect(Call.Rect, Call.Clip), [&](TCell& C) {
        C = TCell{true, "-", Colour(Call.Color), "-", -1};
      });
      return;
    }
    if (Call.Kind != dcTextOut) return;
    const TTextOutCall& t = Call.Text;
    TRect area = Call.Clip;
    if ((t.Options & ETO_CLIPPED) && t.HasRect) area = IntersectRect(area, t.Rect);
    if ((t.Options & ETO_OPAQUE) && t.HasRect)
      Each(IntersectRect(t.Rect, area), [&](TCell& C) {
        C = TCell{true, "-", Colour(t.BkColor), "-", -1};
      });
    int x = t.X;
    for (size_t i = 0; i < t.Text.size(); ++i) {
      const int advance = t.Dx.empty() ? FColWidth : t.Dx[i];
      Each(IntersectRect(Rect(x, t.Y, x + advance, t.Y + FFontHeight), area), [&](TCell& C) {
        C.Known = true;
        C.Fore = Colour(t.TextColor);
        if (!t.Transparent) C.Back = Colour(t.BkColor);
        C.StyleText = Style(t.Font.StyleBits);
        C.Byte = static_cast<unsigned char>(t.Text[i]);
      });
      x += advance;
    }
  }

  // The cells inside the scrolled area moved by whole cells, as the window's
  // pixels do: each takes the one the scroll brings from inside the area;
  // the others, uncovered, keep theirs.
  void Scroll(const TScrollCall& Call) {
    if (FColWidth <= 0 || FRowHeight <= 0) return;
    const int dc = Call.DX / FColWidth, dr = Call.DY / FRowHeight;
    const TRect client = Rect(0, 0, FEditor.ClientWidth(), FEditor.ClientHeight());
    const TRect area = IntersectRect(IntersectRect(Call.HasScroll ? Call.Scroll : client, client),
                                     Call.HasClip ? Call.Clip : client);
    const std::vector<paint_trace::TCell> old = FCells;
    for (int r = 0; r < FRows; ++r)
      for (int c = 0; c < FCols; ++c) {
        const int sr = r - dr, sc = c - dc;
        if (!Inside(r, c, area) || sr < 0 || sc < 0 || sr >= FRows || sc >= FCols ||
            !Inside(sr, sc, area))
          continue;
        FCells[Index(r, c)] = old[Index(sr, sc)];
      }
  }

  // Calls and Scrolls, the records of one window, in the order they were made.
  void Replay(const std::vector<TDrawCall>& Calls, const std::vector<TScrollCall>& Scrolls) {
    size_t next = 0;
    for (const TScrollCall& s : Scrolls) {
      for (; next < std::min(s.DrawCallsBefore, Calls.size()); ++next) Apply(Calls[next]);
      Scroll(s);
    }
    for (; next < Calls.size(); ++next) Apply(Calls[next]);
  }

  // "cell ROW COL FG BG STYLE HEX" per run of equal colours and style, for
  // the visible cells at the editor's text origin now.
  void AppendLines(std::vector<std::string>& Lines) const {
    using namespace paint_trace;
    const int cw = FEditor.ColWidth(), rh = FEditor.RowHeight();
    if (cw <= 0 || rh <= 0) return;
    const int left = FEditor.TextLeft(), top = FEditor.TextTop();
    const int rows = std::max(0, CeilDiv(FEditor.ClientHeight() - top, rh));
    const int cols = std::max(0, CeilDiv(FEditor.ClientWidth() - left, cw));
    // The stored cell under the middle of a visible one, null for none.
    auto at = [&](int R, int C) -> const TCell* {
      const int r = FloorDiv(top + R * rh + FFontHeight / 2 - FTop, FRowHeight) - FFirstRow;
      const int c = FloorDiv(left + C * cw + cw / 2 - FLeft, FColWidth) - FFirstCol;
      if (r < 0 || c < 0 || r >= FRows || c >= FCols) return nullptr;
      return &FCells[Index(r, c)];
    };
    for (int r = 0; r < rows; ++r) {
      int c = 0;
      while (c < cols) {
        const TCell* first = at(r, c);
        if (!first || !first->Known) {
          ++c;
          continue;
        }
        std::string bytes;
        const int start = c;
        for (; c < cols; ++c) {
          const TCell* cell = at(r, c);
          if (!cell || !cell->Known || cell->Fore != first->Fore || cell->Back != first->Back ||
              cell->StyleText != first->StyleText)
            break;
          bytes += cell->Byte < 0 ? std::string("--")
                                  : Hex(std::string(1, static_cast<char>(cell->Byte)));
        }
        Lines.push_back(Join({"cell", std::to_string(FEditor.TopRow() + r),
                              std::to_string(FEditor.TopCol() + start), first->Fore, first->Back,
                              first->StyleText, bytes}));
      }
    }
  }

 private:
  // R and C count the stored rows and columns from the first.
  size_t Index(int R, int C) const {
    return static_cast<size_t>(R) * static_cast<size_t>(FCols) + static_cast<size_t>(C);
  }
  int CellX(int C) const { return FLeft + (FFirstCol + C) * FColWidth; }
  int CellY(int R) const { return FTop + (FFirstRow + R) * FRowHeight; }
  // A cell belongs to an area when its middle does (a paint of a partial
  // row or a scroll's strip decides the cells whose middle it reaches).
  int MiddleX(int C) const { return CellX(C) + FColWidth / 2; }
  int MiddleY(int R) const { return CellY(R) + FFontHeight / 2; }
  bool Inside(int R, int C, const TRect& Area) const {
    return Area.Contains({MiddleX(C), MiddleY(R)});
  }
  // Each cell whose middle lies in Area.
  template <typename F>
  void Each(const TRect& Area, F&& Fn) {
    using paint_trace::CeilDiv;
    if (FCols == 0 || FRows == 0 || Area.IsEmpty()) return;
    // The middles grow with the index: the first at or past each edge.
    const int c0 = std::clamp(CeilDiv(Area.Left - MiddleX(0), FColWidth), 0, FCols);
    const int c1 = std::clamp(CeilDiv(Area.Right - MiddleX(0), FColWidth), 0, FCols);
    const int r0 = std::clamp(CeilDiv(Area.Top - MiddleY(0), FRowHeight), 0, FRows);
    const int r1 = std::clamp(CeilDiv(Area.Bottom - MiddleY(0), FRowHeight), 0, FRows);
    for (int r = r0; r < r1; ++r)
      for (int c = c0; c < c1; ++c) Fn(FCells[Index(r, c)]);
  }

  const TEditor& FEditor;
  int FColWidth;
  int FRowHeight;
  int FFontHeight;
  // The text origin when the replay began: stored column and row -FFirstCol
  // and -FFirstRow start there.
  int FLeft;
  int FTop;
  int FFirstCol = 0;
  int FFirstRow = 0;
  int FCols = 0;
  int FRows = 0;
  std::vector<paint_trace::TCell> FCells;
};

}  // namespace tarn
