// Without Create there is no key to construct a descendant with, so none
// can exist uninitialised.
#include "editor/control/editor.h"

class TMine : public tarn::TEditor {
 public:
  explicit TMine(TCreation Key) : TEditor(Key) {}
};

void Make() {
  TMine mine{TMine::TCreation{}};
}
