// TEditorScreen: the editor's repaint object. After a change of the rows,
// Update repaints what the change touched, as the document's change record
// describes it, and moves the rows below with a window scroll.
#pragma once

namespace tarn {

class TEditor;

class TEditorScreen {
 public:
  explicit TEditorScreen(TEditor& Editor) : FEditor(Editor) {}
  virtual ~TEditorScreen() = default;
  TEditorScreen(const TEditorScreen&) = delete;
  TEditorScreen& operator=(const TEditorScreen&) = delete;

  TEditor& Editor() const { return FEditor; }

  // Run by the editor's RowsChanged: repaints the rows the document's
  // change record names and those whose tokenizer state changed, and moves
  // the rows below by the rows gained or lost; a change of more rows than
  // the screen shows repaints the whole text area.
  virtual void Update();

 private:
  TEditor& FEditor;
};

}  // namespace tarn
