// A descendant of the editor control is made with TEditor::Create, which
// runs its initialisation after its constructor.
#include <memory>

#include "editor/control/editor.h"

class TMine : public tarn::TEditor {
 public:
  explicit TMine(TCreation Key) : TEditor(Key) {}
};

std::unique_ptr<TMine> Make() {
  return tarn::TEditor::Create<TMine>();
}
