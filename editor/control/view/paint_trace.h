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

#include <cstdio>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "platform/headless/headless_surface.h"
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

// The trace of Calls (one paint's records of Editor's window surface) and
// Marks.
inline std::vector<std::string> PaintTrace(const TEditor& Editor,
                                           const std::vector<TDrawCall>& Calls,
                                           const std::vector<TPaintMark>& Marks) {
  using namespace paint_trace;
  auto s = [](int V) { return std::to_string(V); };
  const int W = Editor.ClientWidth(), H = Editor.ClientHeight();
  const int L = Editor.TextLeft(), T = Editor.TextTop();
  const int cw = Editor.ColWidth(), rh = Editor.RowHeight();
  const int leftbar = Editor.Leftbar().Visible() ? Editor.LeftbarWidth() : 0;
  auto rowOf = [&](int Y) { return rh > 0 ? Editor.TopRow() + (Y - T) / rh : 0; };
  std::vector<std::string> lines;
  lines.push_back(Join({"geometry", s(W), s(H), s(L), s(T), s(cw), s(rh), s(Editor.FontHeight()),
                        s(Editor.LeftbarWidth()), s(Editor.RulerHeight()), s(Editor.TopRow()),
                        s(Editor.TopCol())}));
  const int rows = rh > 0 ? std::max(0, (H - T + rh - 1) / rh) : 0;
  const int cols = cw > 0 ? std::max(0, (W - L + cw - 1) / cw) : 0;
  std::vector<TCell> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
  // The cells wholly inside Area.
  auto each = [&](const TRect& Area, auto&& F) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        const TRect cell =
            Rect(L + c * cw, T + r * rh, L + (c + 1) * cw, T + r * rh + Editor.FontHeight());
        if (IntersectRect(cell, Area) == cell) F(cells[static_cast<size_t>(r * cols + c)], c);
      }
  };
  for (const TDrawCall& call : Calls) {
    if (call.Kind == dcFillRect) {
      if (call.Rect.Right <= leftbar) continue;
      lines.push_back(Join({"fill", s(rowOf(call.Rect.Top)), s(call.Rect.Left), s(call.Rect.Top),
                            s(call.Rect.Right), s(call.Rect.Bottom), Colour(call.Color)}));
      each(IntersectRect(call.Rect, call.Clip), [&](TCell& c, int) {
        c = TCell{true, "-", Colour(call.Color), "-", -1};
      });
    } else if (call.Kind == dcTextOut) {
      const TTextOutCall& t = call.Text;
      if (t.X < leftbar && t.HasRect && t.Rect.Right <= leftbar) continue;
      const TRect r = t.HasRect ? t.Rect : Rect(0, 0, W, H);
      lines.push_back(
          Join({"text", s(rowOf(t.Y)), s(t.X), s(t.Y), Colour(t.TextColor),
                t.Transparent ? "-" : Colour(t.BkColor), Style(t.Font.StyleBits),
                s(r.Left) + "," + s(r.Top) + "," + s(r.Right) + "," + s(r.Bottom), Hex(t.Text)}));
      TRect area = call.Clip;
      if ((t.Options & ETO_CLIPPED) && t.HasRect) area = IntersectRect(area, t.Rect);
      if ((t.Options & ETO_OPAQUE) && t.HasRect)
        each(IntersectRect(t.Rect, area), [&](TCell& c, int) {
          c = TCell{true, "-", Colour(t.BkColor), "-", -1};
        });
      int x = t.X;
      for (size_t i = 0; i < t.Text.size(); ++i) {
        const int advance = t.Dx.empty() ? cw : t.Dx[i];
        each(IntersectRect(Rect(x, t.Y, x + advance, t.Y + Editor.FontHeight()), area),
             [&](TCell& c, int) {
               c.Known = true;
               c.Fore = Colour(t.TextColor);
               if (!t.Transparent) c.Back = Colour(t.BkColor);
               c.StyleText = Style(t.Font.StyleBits);
               c.Byte = static_cast<unsigned char>(t.Text[i]);
             });
        x += advance;
      }
    }
  }
  for (const TPaintMark& m : Marks)
    lines.push_back(Join({"mark", s(rowOf(m.Y)), s(m.X), s(m.Y), Colour(m.Color), m.Kind}));
  for (int r = 0; r < rows; ++r) {
    int c = 0;
    while (c < cols) {
      const TCell& first = cells[static_cast<size_t>(r * cols + c)];
      if (!first.Known) {
        ++c;
        continue;
      }
      std::string bytes;
      const int start = c;
      for (; c < cols; ++c) {
        const TCell& cell = cells[static_cast<size_t>(r * cols + c)];
        if (!cell.Known || cell.Fore != first.Fore || cell.Back != first.Back ||
            cell.StyleText != first.StyleText)
          break;
        bytes +=
            cell.Byte < 0 ? std::string("--") : Hex(std::string(1, static_cast<char>(cell.Byte)));
      }
      lines.push_back(Join({"cell", s(Editor.TopRow() + r), s(Editor.TopCol() + start), first.Fore,
                            first.Back, first.StyleText, bytes}));
    }
  }
  return lines;
}

}  // namespace tarn
