// The editor side of a document: what the row list (TEditorScreenStrings),
// its undo engine and the Lines facade (TEditorStrings) tell and ask the
// editors attached to them. The editor control implements it; a program
// without windows implements it with plain fields (paint requests then do
// nothing).
//
// What the document tells a view: its rows changed (the change record says
// how), a row or everything must be painted again, the text now ends before
// the view's caret or top row, a selection no longer holds. What it asks:
// the caret (undo steps keep it, line edits and undo put it back), and the
// layout its wrapping and tokenizer states depend on.
//
// Positions are the editor's: Row is a display-row index (0 ... row count),
// Col a display column, an offset counts bytes over the text with a line
// break as 2.
#pragma once

#include "editor/text/delimiters.h"

namespace tarn {

class TEditorScreenStrings;
class TParserEditor;

// The screen height used for the tokenizer-state horizon where the platform
// reports none.
constexpr int kDefaultScreenHeight = 768;

// What a document reads from the editor that owns it.
struct TDocumentLayout {
  // What the cell map of a row depends on (Caret.TabSpaceCount, Delimiters:
  // the editor's own set, valid while it lives; null for the default set).
  int TabSpaceCount = 8;
  const TCharSet* Delimiters = nullptr;
  // Pixel height of a row and of the display (not the window), and the top
  // row: how far ahead tokenizer states are kept.
  int RowHeight = 16;
  int ScreenHeight = kDefaultScreenHeight;
  int TopRow = 0;
  // The bracket items of the view (View.Brackets): with none and without
  // wrapping no tokenizer state carries from a row to the next.
  int BracketCount = 0;
};

class TDocumentEditor {
 public:
  virtual ~TDocumentEditor() = default;

  // The row list the editor currently shows (its Rows); the Lines facade
  // works on it.
  virtual TEditorScreenStrings* Rows() const = 0;

  // ---- told by the document ----
  // The row list changed; its change record says how (repaint, Modified,
  // OnChange).
  virtual void RowsChanged() = 0;
  // Row's saved tokenizer state was rewritten: its text may paint otherwise.
  virtual void InvalidateRowText(int Row) = 0;
  // Everything is to be painted again; with the scroll bars when the rows
  // themselves were rebuilt.
  virtual void Repaint(bool ScrollBars) = 0;
  // The text now has RowCount rows: a caret row or top row at or past it
  // moves to LastRow.
  virtual void ClampToLastRow(int RowCount, int LastRow) = 0;
  // Ends the selection, if there is one: the rows under it are gone.
  virtual void CancelSelection() = 0;

  // ---- the caret, which undo steps keep and edits put back ----
  virtual int Row() const = 0;
  virtual int Col() const = 0;
  virtual void SetRow(int Value) = 0;
  virtual void SetCol(int Value) = 0;
  // Puts the caret Offset characters after the start of row StartRow.
  virtual void CaretFromOffset(int StartRow, int Offset) = 0;
  // Nesting counter around one change: every Hide has its Show.
  virtual void HideCaret() = 0;
  virtual void ShowCaret() = 0;
  // Around a run of changes (the Lines' update bracket): the caret and its
  // underline hidden, caret placement held back, drawing off. The end
  // undoes it and places the caret; it returns whether the editor is
  // visible, so that the document repaints its editors.
  virtual void BeginRowsUpdate() = 0;
  virtual bool EndRowsUpdate() = 0;

  // ---- asked by the document ----
  virtual TDocumentLayout Layout() const = 0;
  // The tokenizer's view of this editor (view settings, reserved words), or
  // null for plain tokenizing.
  virtual TParserEditor* ParserEditor() = 0;
  // The editor's stored properties are still being read from a stream;
  // re-wrapping and state computation wait for it.
  virtual bool LoadingFromStream() const = 0;
  // Whether the editor has the input focus (undo steps keep the focused
  // editor's caret).
  virtual bool Focused() const = 0;
};

}  // namespace tarn
