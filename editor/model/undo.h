// Undo and redo of a document's edits. Every ReplaceRows of the row list is
// one step; a step keeps the complete old text of the rows the edit replaced,
// how that text was cut into rows, and how many rows replaced them, so
// applying it deletes those rows and puts the very same old rows back, and
// the step becomes its own inverse.
// Steps are valid only against the rows they were recorded on: whatever
// re-wraps or replaces the whole document empties the history.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "editor/model/row_attribute.h"
#include "platform/portable/object.h"

namespace tarn {

class TEditorScreenStrings;

// One undo step.
struct TUndoData {
  int32_t CaretRow = 0;  // caret of the focused editor when the step was made
  int32_t CaretCol = 0;
  int32_t Row = -1;              // first row of the range
  int32_t RowCount = 0;          // rows now in the range (removed when applied)
  TEndKind OldEndKind = ekNone;  // of the last old row; ekNone = no old text
  std::string OldText;           // the old rows, each ekLineBreak row with CR LF
  // How OldText was cut into rows: each old row's byte length << 2 | its
  // end kind. Applying the step puts these very rows back; re-wrapping the
  // text instead could cut it differently from rows that were wrapped as
  // part of a longer line (tab stops are counted from the line's start),
  // and the older steps' row counts would no longer match. Empty: OldText
  // is re-wrapped.
  std::vector<uint32_t> OldShapes;
  // The old rows' saved tokenizer states (bits 4-15 of their attribute
  // words), put back with them: the text before them is again what it was,
  // so the states are right and the state walk after the step stops at
  // once instead of parsing on from the last state above. Empty: the rows
  // come back without states.
  std::vector<uint16_t> OldStates;
};

// A stack of steps, oldest first; the steps are values, so dropping one frees
// it. References to the steps stay valid while others are added at the back
// or dropped at the front.
using TUndoSteps = std::deque<TUndoData>;

class TEditorUndoObj : public TObject {
 public:
  explicit TEditorUndoObj(TEditorScreenStrings* Rows) : FRows(Rows) {}

  TEditorScreenStrings* Rows() const { return FRows; }
  // The most steps the undo stack keeps; 64 at creation. Not clamped here
  // (the editor's property keeps it at 64 or more).
  int UndoListMax() const { return FUndoListMax; }
  void SetUndoListMax(int Value) { FUndoListMax = Value; }
  bool Replaying() const { return FReplaying; }
  const TUndoSteps& RedoList() const { return FRedoList; }
  const TUndoSteps& UndoList() const { return FUndoList; }

  // A new step on the undo stack, with the focused editor's caret, for the
  // caller to fill; drops the oldest step beyond UndoListMax and, unless a
  // redo is being recorded, empties the redo stack.
  virtual TUndoData* NewStep();
  virtual bool CanRedo() const { return !FRedoList.empty(); }
  virtual bool CanUndo() const { return !FUndoList.empty(); }
  virtual void Redo();
  virtual void Undo();
  // A copy of the step's range and old text on the redo stack, with the
  // focused editor's caret now.
  virtual void PushRedo(const TUndoData& Step);
  virtual void Clear();

 private:
  struct TApplied {
    TEndKind OldEndKind = ekNone;
    int OldRowCount = 0;
    std::string OldText;
    std::vector<uint32_t> OldShapes;
    std::vector<uint16_t> OldStates;
    int NewRowCount = 0;
  };
  // Replaces the step's rows by its old text, which the step gives up (the
  // caller stores what was there instead); returns what was there.
  TApplied Apply(TUndoData& Step);
  // Applies the newest step of From with the caret hidden and the rows in
  // one update bracket, records its inverse on the other stack, drops it
  // from From and puts the caret where the step had it.
  void Replay(TUndoSteps& From, bool Undoing);

  TEditorScreenStrings* FRows;
  int FUndoListMax = 64;
  bool FReplaying = false;
  TUndoSteps FRedoList;
  TUndoSteps FUndoList;
};

}  // namespace tarn
