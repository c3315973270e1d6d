// An editor painted in colours a capture tells apart: plain text black on
// a light window, numbers red, double-byte characters blue, the selection
// white on dark blue, the line-break mark teal; no border, and a real
// Japanese font 16 pixels high.
#pragma once

#include "editor/control/editor.h"

namespace tarn::testing {

constexpr TColor kWindow = 0x00F0F0F0;
constexpr TColor kText = 0x00000000;
constexpr TColor kRed = 0x000000FF;
constexpr TColor kBlue = 0x00FF0000;
constexpr TColor kSelectBack = 0x00800000;
constexpr TColor kSelectText = 0x00FFFFFF;
constexpr TColor kRet = 0x00808000;

inline void UseDistinctPaintColors(TEditor& Editor) {
  Editor.SetBorderStyle(bsNone);
  Editor.Font().SetName("ＭＳ ゴシック");
  Editor.Font().SetHeight(-16);
  Editor.Font().SetCharset(SHIFTJIS_CHARSET);
  Editor.Font().SetColor(kText);
  Editor.SetColor(kWindow);
  TEditorColors& colors = Editor.View().Colors();
  colors.SetAllBkColor(kWindow);
  colors.SetAllColor(kText);
  colors.Int().SetColor(kRed);
  colors.DBCS().SetColor(kBlue);
  colors.Select().SetBkColor(kSelectBack);
  colors.Select().SetColor(kSelectText);
  Editor.Marks().RetMark().SetVisible(true);
  Editor.Marks().RetMark().SetColor(kRet);
}

}  // namespace tarn::testing
