// The paint trace: one paint of an editor on the headless backend as lines
// of text, for tests and the developer's tools (headless builds only: it
// reads the headless surface's and window's call records). Tab-separated;
// colours as six hex digits red-green-blue, "-" for none; a style as the
// letters of "bius" it has, or "-":
//   geometry W H TEXTLEFT TEXTTOP COLWIDTH ROWHEIGHT FONTHEIGHT LEFTBARWIDTH RULERHEIGHT
//            TOPROW TOPCOL
//   text ROW X Y FG BG STYLE L,T,R,B HEX   each text output right of the left bar, in order
//   fill ROW L T R B COLOUR                each fill right of the left bar, in order
//   mark ROW X Y COLOUR KIND               the marks, as an editor descendant logged them
//   leftbar ROW FG BG TEXT, top Y PIXELS   the bands (paint_trace_bands.h)
//   scroll DX DY L,T,R,B                   each window scroll and the area it moved
//   cell ROW COL FG BG STYLE HEX           the visible cells as the outputs and fills leave
//                                          them, one line per run of equal FG, BG and STYLE
//                                          ("--" where no byte shows; paint_trace_cells.h)
// ROW is the text row a y lies in.
#pragma once

#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/control/view/paint_trace_bands.h"
#include "editor/control/view/paint_trace_cells.h"
#include "editor/control/view/paint_trace_fields.h"
#include "platform/headless/headless_surface.h"
#include "platform/headless/headless_window.h"

namespace tarn {

// A mark an editor drew (kind: eof, ret, selret, underline, nul).
struct TPaintMark {
  std::string Kind;
  int X = 0;
  int Y = 0;
  TColorRef Color = 0;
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
  const int leftbar = Editor.Leftbar().Visible() ? Editor.LeftbarWidth() : 0;
  auto rowOf = [&](int Y) { return RowOf(Editor, Y); };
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

// The "scroll" lines of Scrolls, appended to Lines: each with the area that
// moved, the scroll and clip rectangles within the window.
inline void AppendScrollLines(const TEditor& Editor, const std::vector<TScrollCall>& Scrolls,
                              std::vector<std::string>& Lines) {
  auto s = [](int V) { return std::to_string(V); };
  const TRect client = Rect(0, 0, Editor.ClientWidth(), Editor.ClientHeight());
  for (const TScrollCall& call : Scrolls) {
    const TRect area =
        IntersectRect(call.HasScroll ? call.Scroll : client, call.HasClip ? call.Clip : client);
    Lines.push_back(paint_trace::Join(
        {"scroll", s(call.DX), s(call.DY),
         s(area.Left) + "," + s(area.Top) + "," + s(area.Right) + "," + s(area.Bottom)}));
  }
}

// The whole trace of one paint of Editor, whose window is Window: the
// geometry, the text, fill and mark lines, the left bar, the top band and
// the cells. Cells, made for Editor before the paint, holds the screen as
// the paint left it, for a repaint to go on from.
inline std::vector<std::string> WindowPaintTrace(const TEditor& Editor, THeadlessWindow& Window,
                                                 const std::vector<TPaintMark>& Marks,
                                                 TPaintCells& Cells) {
  const std::vector<TDrawCall>& calls = Window.Surface().Calls();
  std::vector<std::string> lines{PaintGeometry(Editor)};
  AppendPaintCalls(Editor, calls, Marks, lines);
  AppendLeftbarLines(Editor, calls, lines);
  AppendTopLines(Editor, Window.Surface(), lines);
  Cells.Replay(calls, Window.Scrolls());
  Cells.AppendLines(lines);
  return lines;
}

// The trace of a repaint after a change, appended to Lines: the text, fill
// and mark lines, the left bar, the window scrolls, the top band, and the
// cells of the screen as it then stands (Cells holding the screen before).
inline void AppendRepaintTrace(const TEditor& Editor, THeadlessWindow& Window,
                               const std::vector<TPaintMark>& Marks, TPaintCells& Cells,
                               std::vector<std::string>& Lines) {
  const std::vector<TDrawCall>& calls = Window.Surface().Calls();
  AppendPaintCalls(Editor, calls, Marks, Lines);
  AppendLeftbarLines(Editor, calls, Lines);
  AppendScrollLines(Editor, Window.Scrolls(), Lines);
  AppendTopLines(Editor, Window.Surface(), Lines);
  Cells.Replay(calls, Window.Scrolls());
  Cells.AppendLines(Lines);
}

}  // namespace tarn
