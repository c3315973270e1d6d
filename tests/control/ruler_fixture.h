// The ruler and left-bar tests' fixture: an editor with the real ruler-mark
// operations that paints, as the text painter will, the corner, the ruler
// and the left bar, and helpers comparing its window with the ruler model.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor_fixture.h"
#include "ruler_model.h"

namespace tarn::test {

class TRulerEditor : public TEditor {
 public:
  explicit TRulerEditor(TCreation Key) : TEditor(Key) {}

  using TEditor::DrawRulerMark;
  using TEditor::DrawRulerNumbers;
  using TEditor::EraseRulerMark;
  using TEditor::FImages;
  using TEditor::RulerImageWidth;
  using TEditor::ScrollLeftbarWidth;

 protected:
  // The frame of the text area, as the text painter draws it.
  void Paint() override {
    TEditor::Paint();
    Canvas().Draw(0, 0, FImages.Corner);
    PaintRuler();
    if (Leftbar().Visible()) PaintLeftbar(TopRow(), TopRow() + VisibleRows());
  }
};

class RulerFixture : public EditorTest {
 protected:
  static constexpr TColor kRulerBk = 0xE0E0E0;
  static constexpr TColor kRulerInk = 0x800000;
  static constexpr TColor kRulerMark = 0x0000C0;
  static constexpr TColor kWindow = 0xF0FFFF;
  static constexpr TColor kLeftbarBk = 0xD0F0D0;
  static constexpr TColor kLeftbarInk = 0x004000;

  RulerFixture() : Owned(TEditor::Create<TRulerEditor>()), Editor(*Owned) {
    Editor.SetColor(kWindow);
    Editor.Ruler().SetBkColor(kRulerBk);
    Editor.Ruler().SetColor(kRulerInk);
    Editor.Ruler().SetMarkColor(kRulerMark);
    Editor.Leftbar().SetBkColor(kLeftbarBk);
    Editor.Leftbar().SetColor(kLeftbarInk);
    Editor.Caret().FreeCaret = true;
  }
  ~RulerFixture() override { Editor.SetParent(nullptr); }

  THeadlessSurface& Screen() { return Window(Editor).Surface(); }

  // The model of the band as the editor stands.
  TRulerModel Model() const {
    TRulerModel m;
    m.TextLeft = Editor.TextLeft();
    m.ColWidth = Editor.ColWidth();
    m.Range = Editor.Ruler().GaugeRange();
    m.Height = Editor.RulerHeight();
    m.Edge = Editor.Ruler().Edge();
    m.Bk = static_cast<TColorRef>(kRulerBk);
    m.Ink = static_cast<TColorRef>(kRulerInk);
    m.Mark = static_cast<TColorRef>(kRulerMark);
    m.TopCol = Editor.TopCol();
    m.VisibleCols = Editor.VisibleCols();
    m.MarkCol = Editor.Col();
    return m;
  }

  // The first pixel of the band that differs from the model, or "".
  std::string BandMismatch(const TRulerModel& M) {
    for (int y = 0; y < M.Height; ++y)
      for (int x = M.TextLeft; x < Editor.ClientWidth(); ++x)
        if (Screen().PixelAt(x, y) != M(x, y))
          return "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                 std::to_string(Screen().PixelAt(x, y)) + ", want " + std::to_string(M(x, y));
    return "";
  }

  // The digits on the screen at (X, 0) in ink colour Ink.
  std::string ScreenNumber(int X, TColorRef Ink) {
    return ReadNumber([&](int x, int y) { return Screen().PixelAt(x, y) == Ink; }, X);
  }

  std::unique_ptr<TRulerEditor> Owned;
  TRulerEditor& Editor;
};

}  // namespace tarn::test
