// The ruler and left-bar painting the text painter calls: hooks of the
// ruler and left-bar piece, which draw nothing until it fills them.
#include "editor/control/editor.h"

namespace tarn {

void TEditor::PaintRuler() {}
void TEditor::PaintLeftbar(int, int) {}
void TEditor::InvalidateLeftbar(int, int) {}

}  // namespace tarn
