// The bands beside and above the text in tarn-dump paint's output:
//   leftbar ROW FG BG TEXT   each number the left bar drew (FG "-" and TEXT
//                            empty for a blank row), in order
//   top Y PIXELS             each pixel row above the text, one character per
//                            pixel of the window: e the editor's colour, .
//                            the ruler's background, # the ruler's colour, m
//                            its caret mark, l the left bar's background, w
//                            white, g gray (the first that matches), else ?
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_surface.h"

namespace tarn {
class TEditor;
}

namespace tarn::dump {

// The "leftbar" lines of Calls, appended to Lines.
void AppendLeftbarLines(const TEditor& Editor, const std::vector<TDrawCall>& Calls,
                        std::vector<std::string>& Lines);

// The "top" lines of Window's pixels, appended to Lines.
void AppendTopLines(const TEditor& Editor, const THeadlessSurface& Window,
                    std::vector<std::string>& Lines);

}  // namespace tarn::dump
