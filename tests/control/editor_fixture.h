// The editor tests' fixture: the headless platform installed, a shown form
// to put editors on, an editor that exposes its protected state and records
// the calls of the hooks the caret and scrolling make, and helpers that give
// an editor an exact text (with or without a final line break).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"
#include "platform/window/form.h"

namespace tarn::test {

// Made with TEditor::Create, as every descendant is.
class TTestEditor : public TEditor {
 public:
  explicit TTestEditor(TCreation Key) : TEditor(Key) {}

  // The calls of the ruler-mark hooks, as "erase 3" / "draw 4".
  std::vector<std::string> MarkCalls;
  // Senders of SettingsChanged, in order.
  std::vector<TObject*> SettingsSenders;
  int EraseUnderlineCalls = 0;
  int DrawUnderlineCalls = 0;

  using TEditor::FCaretState;
  using TEditor::FSelection;

  void SettingsChanged(TObject* Sender) override {
    SettingsSenders.push_back(Sender);
    TEditor::SettingsChanged(Sender);
  }

 protected:
  void DrawRulerMark(int ACol) override { MarkCalls.push_back("draw " + std::to_string(ACol)); }
  void EraseRulerMark(int ACol) override { MarkCalls.push_back("erase " + std::to_string(ACol)); }
  void DrawUnderline(int ARow) override {
    ++DrawUnderlineCalls;
    TEditor::DrawUnderline(ARow);
  }
  void EraseUnderline(int ARow) override {
    ++EraseUnderlineCalls;
    TEditor::EraseUnderline(ARow);
  }
};

// Replaces the editor's whole text by exactly these bytes: rows end where
// CR LF is, and the last row has no line break unless the text ends with one.
inline void SetText(TEditor& Editor, const std::string& Text) {
  Editor.Rows()->Clear();
  if (!Text.empty()) Editor.Rows()->ReplaceRows(0, 0, Text);
}

// The rows of an editor as "text|end kind" items.
inline std::vector<std::string> RowsOf(const TEditor& Editor) {
  std::vector<std::string> rows;
  for (int i = 0; i < Editor.RowCount(); ++i)
    rows.push_back(Editor.RowString(i) + "|" + std::to_string(Editor.RowEnd(i)));
  return rows;
}

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() : Scope(Headless) {
    Form.SetBounds(0, 0, 800, 600);
    Form.Show();
    Form.HandleNeeded();
  }

  // Gives the editor a window on the form, with a 16-pixel font (cells 16
  // high and 8 wide on the headless platform) and the given outer size.
  void Place(TEditor& Editor, int Width = 400, int Height = 300) {
    Editor.Font().SetHeight(-16);
    Editor.SetBounds(0, 0, Width, Height);
    Editor.SetParent(&Form);
  }
  // Place, and give it the focus.
  void PlaceFocused(TEditor& Editor, int Width = 400, int Height = 300) {
    Place(Editor, Width, Height);
    Editor.SetFocus();
  }
  THeadlessWindow& Window(const TWinControl& Control) {
    THeadlessWindow* w = HeadlessWindowOf(Control);
    if (!w) throw std::runtime_error("control has no headless window");
    return *w;
  }
  // The system caret's size, {0, 0} when there is none.
  TPoint CaretSize() const {
    const THeadlessCaret* caret = Headless.Caret();
    return caret ? TPoint{caret->Width, caret->Height} : TPoint{};
  }

  THeadlessPlatform Headless;
  TPlatformScope Scope;
  TForm Form;
};

}  // namespace tarn::test
