// The paint trace's lines of the bands beside and above the text (see
// paint_trace.h):
//   leftbar ROW FG BG TEXT   each number the left bar drew (FG "-" and TEXT
//                            empty for a blank row), in order
//   top Y PIXELS             each pixel row above the text, one character per
//                            pixel of the window: e the editor's colour, .
//                            the ruler's background, # the ruler's colour, m
//                            its caret mark, l the left bar's background, w
//                            white, g gray (the first that matches), else ?
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/control/editor.h"
#include "editor/control/view/paint_trace_fields.h"
#include "platform/headless/headless_surface.h"

namespace tarn {

// The "leftbar" lines of Calls, appended to Lines: the outputs and fills
// that end inside the left bar.
inline void AppendLeftbarLines(const TEditor& Editor, const std::vector<TDrawCall>& Calls,
                               std::vector<std::string>& Lines) {
  using namespace paint_trace;
  if (!Editor.Leftbar().Visible()) return;
  const int leftbar = Editor.LeftbarWidth();
  const int h = Editor.RowHeight();
  for (const TDrawCall& call : Calls) {
    if (call.Kind == dcTextOut) {
      const TTextOutCall& t = call.Text;
      if (!t.HasRect || t.Rect.Right > leftbar) continue;
      Lines.push_back(Join({"leftbar", std::to_string(RowOf(Editor, t.Y)), Colour(t.TextColor),
                            t.Transparent ? "-" : Colour(t.BkColor), t.Text}));
    } else if (call.Kind == dcFillRect && call.Rect.Right <= leftbar && h > 0) {
      // One fill may blank several rows (numbers switched off).
      for (int y = call.Rect.Top; y < call.Rect.Bottom; y += h)
        Lines.push_back(
            Join({"leftbar", std::to_string(RowOf(Editor, y)), "-", Colour(call.Color), ""}));
    }
  }
}

// The "top" lines of Window's pixels (the editor's window surface),
// appended to Lines.
inline void AppendTopLines(const TEditor& Editor, const THeadlessSurface& Window,
                           std::vector<std::string>& Lines) {
  const std::pair<TColorRef, char> kinds[] = {
      {ColorToRGB(Editor.Color()), 'e'},
      {ColorToRGB(Editor.Ruler().BkColor()), '.'},
      {ColorToRGB(Editor.Ruler().Color()), '#'},
      {ColorToRGB(Editor.Ruler().MarkColor()), 'm'},
      {ColorToRGB(Editor.Leftbar().BkColor()), 'l'},
      {0xFFFFFF, 'w'},
      {0x808080, 'g'},
  };
  const int width = Editor.ClientWidth();
  for (int y = 0; y < Editor.TextTop(); ++y) {
    std::string pixels(static_cast<size_t>(std::max(0, width)), '?');
    for (int x = 0; x < width; ++x) {
      const TColorRef p = Window.PixelAt(x, y);
      for (const auto& [colour, c] : kinds)
        if ((colour & 0xFFFFFF) == p) {
          pixels[static_cast<size_t>(x)] = c;
          break;
        }
    }
    Lines.push_back(paint_trace::Join({"top", std::to_string(y), pixels}));
  }
}

}  // namespace tarn
