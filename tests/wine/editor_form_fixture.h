// A real editor in a real form, driven through the system's input (see
// system_input.h): messages pumped until an expected state arrives, the
// scroll bars read back; the window's pixels are captured with Capture of
// window_capture.h.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "wine/editor_selection.h"
#include "wine/system_input.h"
#include "wine/win32_test.h"
#include "wine/window_capture.h"

namespace tarn::testing {

// How a test's editor is made before the form shows it.
struct TFormEditorSetup {
  int FontHeight = -15;  // of ＭＳ ゴシック; 0 keeps the editor's own font
  TScrollStyle ScrollBars = ssBoth;
  int Width = 500;
  int Height = 300;
  std::string Text;        // the document, when there is one
  bool ClearUndo = false;  // the loaded text is nothing to undo
  bool FixedCaret = true;  // the caret stays inside the text (FreeCaret off)
  bool Focused = true;     // the editor takes the focus
};

// The editor is of class TEditorClass, a TEditor or a descendant.
template <typename TEditorClass>
class EditorOnFormOf : public Win32Test {
 protected:
  explicit EditorOnFormOf(const TFormEditorSetup& Setup = {})
      : Editor(TEditor::Create<TEditorClass>()) {
    if (Setup.FontHeight != 0) {
      Editor->Font().SetName("ＭＳ ゴシック");
      Editor->Font().SetHeight(Setup.FontHeight);
      Editor->Font().SetCharset(SHIFTJIS_CHARSET);
    }
    Editor->SetScrollBars(Setup.ScrollBars);
    Editor->SetBounds(10, 10, Setup.Width, Setup.Height);
    Editor->SetParent(&Form);
    if (!Setup.Text.empty()) Editor->Lines().SetText(Setup.Text);
    if (Setup.ClearUndo) Editor->Rows()->UndoObj().Clear();
    if (Setup.FixedCaret) Editor->Caret().FreeCaret = false;
    if (Setup.Focused) Editor->SetFocus();
    Win32.ProcessMessages();
  }
  HWND Hwnd() const { return HwndOf(*Editor); }

  // Lets the system deliver what was sent, until Done holds or Rounds
  // rounds have passed.
  template <typename F>
  bool PumpUntil(F Done, int Rounds = 200) {
    for (int i = 0; i < Rounds; ++i) {
      Win32.ProcessMessages();
      if (Done()) return true;
      Sleep(5);
    }
    return false;
  }
  void Pump(int Rounds = 200) {
    PumpUntil([] { return false; }, Rounds);
  }

  // A client point of the editor in screen coordinates.
  POINT Screen(int X, int Y) const {
    POINT p{X, Y};
    ClientToScreen(Hwnd(), &p);
    return p;
  }
  // The client point inside a cell: a pixel right of its left edge.
  int CellX(int Col) const {
    return Editor->TextLeft() + (Col - Editor->TopCol()) * Editor->ColWidth() + 1;
  }
  int CellY(int Row) const {
    return Editor->TextTop() + (Row - Editor->TopRow()) * Editor->RowHeight() + 2;
  }

  int ScrollPos(int Bar) const {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    GetScrollInfo(Hwnd(), Bar, &info);
    return info.nPos;
  }
  SCROLLBARINFO BarInfo(LONG Object) const {
    SCROLLBARINFO info{};
    info.cbSize = sizeof(info);
    GetScrollBarInfo(Hwnd(), Object, &info);
    return info;
  }

  std::unique_ptr<TEditorClass> Editor;
};

using EditorOnForm = EditorOnFormOf<TEditor>;

}  // namespace tarn::testing
