// The editor side of a document: what the row list (TEditorScreenStrings),
// its undo engine and the Lines facade (TEditorStrings) call back into the
// editors attached to them. The editor control implements it; a program
// without windows implements it with plain fields (the window queries then
// answer "no window" and the paint requests do nothing).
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

class TDocumentEditor {
 public:
  virtual ~TDocumentEditor() = default;

  // The row list the editor currently shows (its Rows); the Lines facade
  // works on it.
  virtual TEditorScreenStrings* Rows() const = 0;

  // The row list changed; its change record says how (repaint, Modified,
  // OnChange).
  virtual void RowsChanged() = 0;

  // Caret and scroll position.
  virtual int Row() const = 0;
  virtual int Col() const = 0;
  virtual int TopRow() const = 0;
  virtual void SetRow(int Value) = 0;
  virtual void SetCol(int Value) = 0;
  virtual void SetTopRow(int Value) = 0;
  // Puts the caret Offset characters after the start of row StartRow.
  virtual void CaretFromOffset(int StartRow, int Offset) = 0;
  // Compound caret moves: the caret is hidden and not repositioned until
  // the lock is released and UpdateCaret runs.
  virtual void SetCaretUpdateLocked(bool Value) = 0;
  virtual void UpdateCaret() = 0;
  // Nesting counters: every Hide has its Show.
  virtual void HideCaret() = 0;
  virtual void ShowCaret() = 0;
  virtual void HideUnderline() = 0;
  virtual void ShowUnderline() = 0;

  // Selection.
  virtual bool HasSelection() const = 0;
  virtual void CancelSelection() = 0;

  // Painting.
  virtual void InvalidateRowText(int Row) = 0;
  virtual void Invalidate() = 0;
  virtual void UpdateScrollBars() = 0;

  // Window state.
  virtual bool Focused() const = 0;
  virtual bool Visible() const = 0;
  virtual bool HandleAllocated() const = 0;
  // The redraw switch of the window (WM_SETREDRAW).
  virtual void SetRedraw(bool On) = 0;

  // Pixel height of a row and of the display (not the window), for how far
  // ahead tokenizer states are kept.
  virtual int RowHeight() const = 0;
  virtual int ScreenHeight() const = 0;

  // The editor's stored properties are still being read from a stream;
  // re-wrapping and state computation wait for it.
  virtual bool LoadingFromStream() const = 0;

  // What the cell map of a row depends on (Caret.TabSpaceCount, Delimiters).
  virtual int TabSpaceCount() const = 0;
  virtual const TCharSet& Delimiters() const = 0;

  // The tokenizer's view of this editor (view settings, reserved words), or
  // null for plain tokenizing.
  virtual TParserEditor* ParserEditor() = 0;
  // The number of bracket items of the view (View.Brackets): with none and
  // without wrapping no tokenizer state carries from a row to the next.
  virtual int BracketCount() const = 0;
};

}  // namespace tarn
