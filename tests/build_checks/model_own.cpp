// The model includes its own headers and those below it.
#include "editor/model/screen_strings.h"
#include "editor/text/cell_map.h"
#include "editor/settings/wrap_option.h"
