// The caret's state beside its row and column: the column a vertical move
// remembers, the hide nesting of the caret and of the caret-row underline,
// whether the system caret is shown, and the lock and pending move of
// compound moves and key repeat.
//
// Invariants: a column is remembered only until Forget, and a second
// Remember while one is kept keeps the first; a hide count changes only by
// one Hide or Show at a time, and reports the step that hides (0 -> 1) and
// the one that shows again (1 -> 0).
#pragma once

namespace tarn {

// A nesting counter of Hide and Show.
class THideCount {
 public:
  int Count() const { return FCount; }
  // Whether this Hide is the outermost one (the thing must go now).
  bool Hide() { return ++FCount == 1; }
  // Whether this Show closes the outermost Hide (the thing may come back).
  bool Show() { return --FCount == 0; }
  bool Hidden() const { return FCount != 0; }

 private:
  int FCount = 0;
};

class TCaretState {
 public:
  // The column of a vertical move, remembered at its first change.
  bool ColKept() const { return FColKept; }
  int KeptCol() const { return FKeptCol; }
  void Remember(int Col) {
    if (FColKept) return;
    FKeptCol = Col;
    FColKept = true;
  }
  void Forget() { FColKept = false; }

  THideCount CaretHides;
  THideCount UnderlineHides;
  // The system caret is shown (only while the window has the focus).
  bool Shown = false;
  // Compound moves: the caret is not placed until the lock is released.
  bool UpdateLocked = false;
  // While a key repeats the input method's window waits for the last move.
  bool KeyRepeating = false;
  bool MovePending = false;

 private:
  int FKeptCol = 0;
  bool FColKept = false;
};

}  // namespace tarn
