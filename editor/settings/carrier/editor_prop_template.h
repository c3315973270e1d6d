// The stored values of the main window's settings carrier: the program's
// editor defaults, which replace a new carrier's construction defaults
// before the configuration file overrides some of them.
#pragma once

#include "editor/settings/carrier/editor_prop.h"

namespace tarn {

// Writes the template values into Prop through its setters (so its change
// callbacks run for the values that differ). The view gets exactly the four
// HTML bracket items; the reserved words become "<" and ">".
void ApplyTemplateDefaults(TEditorProp& Prop);

}  // namespace tarn
