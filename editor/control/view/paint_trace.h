// The paint trace: one paint of an editor on the headless backend as lines
// of text, for tests and the developer's tools (headless builds only: it
// reads the headless surface's call records). Tab-separated; colours as
// six hex digits red-green-blue, "-" for none; a style as the letters of
// "bius" it has, or "-":
//   geometry W H TEXTLEFT TEXTTOP COLWIDTH ROWHEIGHT FONTHEIGHT LEFTBARWIDTH RULERHEIGHT TOPROW
//   TOPCOL text ROW X Y FG BG STYLE L,T,R,B HEX   each text output right of the left bar, in order
//   fill ROW L T R B COLOUR                each fill right of the left bar, in order
//   mark ROW X Y COLOUR KIND               the marks, as an editor descendant logged them
//   cell ROW COL FG BG STYLE HEX           the visible cells as the outputs and fills leave
//                                          them, one line per run of equal FG, BG and STYLE
//                                          ("--" where no byte shows)
// ROW is the text row a y lies in.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "platform/headless/headless_surface.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"

namespace tarn {

// A mark an editor drew (kind: eof, ret, selret, underline, nul).
struct TPaintMark {
  std::string Kind;
  int X = 0;
  int Y = 0;
  TColorRef Color = 0;
};

namespace paint_trace {

inline std::string Colour(TColorRef C) {
  char buf[8];
  std::snprintf(buf, sizeof(buf), "%02X%02X%02X", static_cast<unsigned>(C & 0xFF),
                static_cast<unsigned>((C >> 8) & 0xFF), static_cast<unsigned>((C >> 16) & 0xFF));
  return buf;
}

inline std::string Style(uint8_t Bits) {
  std::string s;
  if (Bits & kFontBold) s += 'b';
  if (Bits & kFontItalic) s += 'i';
  if (Bits & kFontUnderline) s += 'u';
  if (Bits & kFontStrikeOut) s += 's';
  return s.empty() ? "-" : s;
}

inline std::string Hex(const std::string& Bytes) {
  std::string s;
  char buf[4];
  for (unsigned char c : Bytes) {
    std::snprintf(buf, sizeof(buf), "%02X", c);
    s += buf;
  }
  return s;
}

inline std::string Join(std::initializer_list<std::string> Fields) {
  std::string line;
  for (const std::string& f : Fields) {
    if (!line.empty()) line += '\t';
    line += f;
  }
  return line;
}

// One cell as the paint left it.
struct TCell {
  bool Known = false;
  std::string Fore = "-";
  std::string Back = "-";
  std::string StyleText = "-";
  int Byte = -1;  // none shows
};

}  // namespace paint_trace

// The cells of the screen as drawing calls and window scrolls leave them,
// replayed with their clips.
class TPaintCells {
 public:
  explicit TPaintCells(const TEditor& Editor)
      : FEditor(Editor),
        FRows(Editor.RowHeight() > 0 ? std::max(0, (Editor.ClientHeight() - Editor.TextTop() +
                                                    Editor.RowHeight() - 1) /
                                                       Editor.RowHeight())
                                     : 0),
        FCols(Editor.ColWidth() > 0
                  ? std::max(0, (Editor.ClientWidth() - Editor.TextLeft() + Editor.ColWidth() - 1) /
                                    Editor.ColWidth())
                  : 0),
        FCells(static_cast<size_t>(FRows) * static_cast<size_t>(FCols)) {}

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
      const int advance = t.Dx.empty() ? FEditor.ColWidth() : t.Dx[i];
      Each(IntersectRect(Rect(x, t.Y, x + advance, t.Y + FEditor.FontHeight()), area),
           [&](TCell& C) {
             C.Known = true;
             C.Fore = Colour(t.TextColor);
             if (!t.Transparent) C.Back = Colour(t.BkColor);
             C.StyleText = Style(t.Font.StyleBits);
             C.Byte = static_cast<unsigned char>(t.Text[i]);
           });
      x += advance;
    }
  }

  // The contents inside the scroll's clip moved by whole cells.
  void Scroll(const TScrollCall& Call) {
    const int cw = FEditor.ColWidth(), rh = FEditor.RowHeight();
    if (cw <= 0 || rh <= 0) return;
    const int dc = Call.DX / cw, dr = Call.DY / rh;
    const TRect clip =
        Call.HasClip ? Call.Clip : Rect(0, 0, FEditor.ClientWidth(), FEditor.ClientHeight());
    const std::vector<paint_trace::TCell> old = FCells;
    for (int r = 0; r < FRows; ++r)
      for (int c = 0; c < FCols; ++c) {
        const int sr = r - dr, sc = c - dc;
        if (!Inside(r, c, clip) || sr < 0 || sc < 0 || sr >= FRows || sc >= FCols ||
            !Inside(sr, sc, clip))
          continue;
        FCells[Index(r, c)] = old[Index(sr, sc)];
      }
  }

  // "cell ROW COL FG BG STYLE HEX" per run of equal colours and style.
  void AppendLines(std::vector<std::string>& Lines) const {
    using namespace paint_trace;
    for (int r = 0; r < FRows; ++r) {
      int c = 0;
      while (c < FCols) {
        const TCell& first = FCells[Index(r, c)];
        if (!first.Known) {
          ++c;
          continue;
        }
        std::string bytes;
        const int start = c;
        for (; c < FCols; ++c) {
          const TCell& cell = FCells[Index(r, c)];
          if (!cell.Known || cell.Fore != first.Fore || cell.Back != first.Back ||
              cell.StyleText != first.StyleText)
            break;
          bytes +=
              cell.Byte < 0 ? std::string("--") : Hex(std::string(1, static_cast<char>(cell.Byte)));
        }
        Lines.push_back(Join({"cell", std::to_string(FEditor.TopRow() + r),
                              std::to_string(FEditor.TopCol() + start), first.Fore, first.Back,
                              first.StyleText, bytes}));
      }
    }
  }

 private:
  size_t Index(int R, int C) const { return static_cast<size_t>(R * FCols + C); }
  TRect CellRect(int R, int C) const {
    const int x = FEditor.TextLeft() + C * FEditor.ColWidth();
    const int y = FEditor.TextTop() + R * FEditor.RowHeight();
    return Rect(x, y, x + FEditor.ColWidth(), y + FEditor.FontHeight());
  }
  // A cell belongs to an area when its middle does (a paint of a partial
  // row or a scroll's strip decides the cells whose middle it reaches).
  bool Inside(int R, int C, const TRect& Area) const {
    const TRect cell = CellRect(R, C);
    return Area.Contains({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2});
  }
  // Each cell whose middle lies in Area.
  template <typename F>
  void Each(const TRect& Area, F&& Fn) {
    for (int r = 0; r < FRows; ++r)
      for (int c = 0; c < FCols; ++c)
        if (Inside(r, c, Area)) Fn(FCells[Index(r, c)]);
  }

  const TEditor& FEditor;
  int FRows;
  int FCols;
  std::vector<paint_trace::TCell> FCells;
};

// The "geometry" line of Editor.
inline std::string PaintGeometry(const TEditor& Editor) {
  auto s = [](int V) { return std::to_string(V); };
  return paint_trace::Join({"geometry", s(Editor.ClientWidth()), s(Editor.ClientHeight()),
                            s(Editor.TextLeft()), s(Editor.TextTop()), s(Editor.ColWidth()),
                            s(Editor.RowHeight()), s(Editor.FontHeight()), s(Editor.LeftbarWidth()),
                            s(Editor.RulerHeight()), s(Editor.TopRow()), s(Editor.TopCol())});
}

// The "text", "fill" and "mark" lines of Calls and Marks, appended to Lines.
inline void AppendPaintCalls(const TEditor& Editor, const std::vector<TDrawCall>& Calls,
                             const std::vector<TPaintMark>& Marks,
                             std::vector<std::string>& Lines) {
  using namespace paint_trace;
  auto s = [](int V) { return std::to_string(V); };
  const int T = Editor.TextTop(), rh = Editor.RowHeight();
  const int leftbar = Editor.Leftbar().Visible() ? Editor.LeftbarWidth() : 0;
  auto rowOf = [&](int Y) { return rh > 0 ? Editor.TopRow() + (Y - T) / rh : 0; };
  for (const TDrawCall& call : Calls) {
    if (call.Kind == dcFillRect) {
      if (call.Rect.Right <= leftbar) continue;
      Lines.push_back(Join({"fill", s(rowOf(call.Rect.Top)), s(call.Rect.Left), s(call.Rect.Top),
                            s(call.Rect.Right), s(call.Rect.Bottom), Colour(call.Color)}));
    } else if (call.Kind == dcTextOut) {
      const TTextOutCall& t = call.Text;
      if (t.HasRect && t.Rect.Right <= leftbar) continue;
      const TRect r = t.HasRect ? t.Rect : Rect(0, 0, Editor.ClientWidth(), Editor.ClientHeight());
      Lines.push_back(
          Join({"text", s(rowOf(t.Y)), s(t.X), s(t.Y), Colour(t.TextColor),
                t.Transparent ? "-" : Colour(t.BkColor), Style(t.Font.StyleBits),
                s(r.Left) + "," + s(r.Top) + "," + s(r.Right) + "," + s(r.Bottom), Hex(t.Text)}));
    }
  }
  for (const TPaintMark& m : Marks)
    Lines.push_back(Join({"mark", s(rowOf(m.Y)), s(m.X), s(m.Y), Colour(m.Color), m.Kind}));
}

// The trace of one paint: Calls (the records of Editor's window surface)
// and Marks, then the cells they leave.
inline std::vector<std::string> PaintTrace(const TEditor& Editor,
                                           const std::vector<TDrawCall>& Calls,
                                           const std::vector<TPaintMark>& Marks) {
  std::vector<std::string> lines{PaintGeometry(Editor)};
  AppendPaintCalls(Editor, Calls, Marks, lines);
  TPaintCells cells(Editor);
  for (const TDrawCall& call : Calls) cells.Apply(call);
  cells.AppendLines(lines);
  return lines;
}

}  // namespace tarn
