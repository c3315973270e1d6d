/*
 * Turns what a headless window recorded into text lines for the left bar and for the area above
 * the text. The left bar's lines come from the recorded draw calls, in call order; the others are
 * read from the window's pixels as they stand. Both functions append to the caller's Lines.
 */
#include "tools/tarn-dump/paint_bands.h"

#include <algorithm>
#include <utility>

#include "editor/control/editor.h"
#include "editor/control/view/paint_trace.h"

namespace tarn::dump {

void AppendLeftbarLines(const TEditor& Editor, const std::vector<TDrawCall>& Calls,
                        std::vector<std::string>& Lines) {
  using namespace paint_trace;
  if (!Editor.Leftbar().Visible()) return;
  const int leftbar = Editor.LeftbarWidth();
  const int T = Editor.TextTop(), h = Editor.RowHeight();
  // With the text top at 20, rows of 16 and top row 5, Y 52 gives 5 + 32 / 16 = 7.
  auto rowOf = [&](int Y) { return h > 0 ? Editor.TopRow() + (Y - T) / h : 0; };
  for (const TDrawCall& call : Calls) {
    if (call.Kind == dcTextOut) {
      const TTextOutCall& t = call.Text;
      // Text drawn without a rectangle, or in one that ends right of the bar, is not a left bar
      // number.
      if (!t.HasRect || t.Rect.Right > leftbar) continue;
      Lines.push_back(Join({"leftbar", std::to_string(rowOf(t.Y)), Colour(t.TextColor),
                            t.Transparent ? "-" : Colour(t.BkColor), t.Text}));
    } else if (call.Kind == dcFillRect && call.Rect.Right <= leftbar && h > 0) {
      // One fill may blank several rows (numbers switched off).
      for (int y = call.Rect.Top; y < call.Rect.Bottom; y += h)
        Lines.push_back(Join({"leftbar", std::to_string(rowOf(y)), "-", Colour(call.Color), ""}));
    }
  }
}

void AppendTopLines(const TEditor& Editor, const THeadlessSurface& Window,
                    std::vector<std::string>& Lines) {
  // Order decides when colours coincide: if the editor's colour and the ruler's background are
  // both white, a white pixel prints as 'e'.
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
    Lines.push_back("top\t" + std::to_string(y) + "\t" + pixels);
  }
}

}  // namespace tarn::dump
