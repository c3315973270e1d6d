// TSelectionState: where the editor's selection stands. A selection starts
// with its anchor, becomes a selection once the caret has moved away from
// the anchor, and may then be pressed on and dragged; cancelling ends all
// of it. The mode (normal or box) is kept across selections.
//
// Invariant: a press or drag of the selection exists only while there is a
// selection (Dragging implies Selected).
#pragma once

#include <cstdint>

namespace tarn {

enum TSelectionMode : uint8_t { smNormal, smBox };

enum class TSelectionPhase : uint8_t {
  None,          // no selection
  AnchorPlaced,  // the anchor is down, nothing selected yet
  Selected,      // a selection is shown
};

enum class TSelectionDrag : uint8_t {
  None,
  Pressed,   // the mouse went down inside the selection
  Dragging,  // and has moved: the selection is being dragged
};

class TSelectionState {
 public:
  TSelectionPhase Phase() const { return FPhase; }
  bool Selected() const { return FPhase == TSelectionPhase::Selected; }
  TSelectionDrag Drag() const { return FDrag; }
  bool Dragging() const { return FDrag == TSelectionDrag::Dragging; }
  TSelectionMode Mode() const { return FMode; }
  void SetMode(TSelectionMode Value) { FMode = Value; }

  // The anchor of a new selection (any old one ends).
  void PlaceAnchor() {
    FPhase = TSelectionPhase::AnchorPlaced;
    FDrag = TSelectionDrag::None;
  }
  // The caret moved away from the anchor: a selection is shown.
  void Select() { FPhase = TSelectionPhase::Selected; }
  // No selection, no press, no drag.
  void Cancel() {
    FPhase = TSelectionPhase::None;
    FDrag = TSelectionDrag::None;
  }
  // A press inside the selection and the drag that follows it; false
  // (nothing changes) without a selection.
  bool Press() {
    if (!Selected()) return false;
    FDrag = TSelectionDrag::Pressed;
    return true;
  }
  bool StartDrag() {
    if (FDrag != TSelectionDrag::Pressed) return false;
    FDrag = TSelectionDrag::Dragging;
    return true;
  }
  // The press or drag is over; the selection stays.
  void Release() { FDrag = TSelectionDrag::None; }

 private:
  TSelectionPhase FPhase = TSelectionPhase::None;
  TSelectionDrag FDrag = TSelectionDrag::None;
  TSelectionMode FMode = smNormal;
};

}  // namespace tarn
