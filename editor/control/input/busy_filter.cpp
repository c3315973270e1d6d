// TEditor: the messages dropped while the mouse is busy, that is while the
// left button is held down in the editor or the selection is pressed on or
// dragged. Keys would move the caret under the pointer and characters would
// be typed where the press is about to put them; double clicks, the right
// and middle buttons and the wheel would start something else mid-way.
// While the selection is dragged the keys still count (Ctrl switches to
// copying, Escape cancels: the dragging piece handles them before the key's
// normal handling).
#include "editor/control/editor.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

constexpr uint32_t kImeKeyLast = 0x108;  // WM_KEYLAST of old: keys of the input method

}  // namespace

bool TEditor::DroppedWhileMouseBusy(const TMessage& Message) const {
  const bool dragging = FSelection.Dragging();
  // The button state rises as a press arrives: a double click's own press
  // does not make the mouse busy.
  const bool held = LeftButtonHeld() && Message.Msg != WM_LBUTTONDBLCLK;
  if (!held && FSelection.Drag() == TSelectionDrag::None) return false;
  switch (Message.Msg) {
    case WM_KEYDOWN:
    case WM_KEYUP:
      return !dragging;
    case WM_CHAR:
    case WM_DEADCHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
    case WM_SYSDEADCHAR:
    case kImeKeyLast:
      return true;
    default:
      // Double clicks, the right and middle buttons, the wheel.
      return Message.Msg >= WM_LBUTTONDBLCLK && Message.Msg <= WM_MOUSEWHEEL;
  }
}

}  // namespace tarn
