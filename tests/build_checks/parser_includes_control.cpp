#include "editor/control/editor.h"
