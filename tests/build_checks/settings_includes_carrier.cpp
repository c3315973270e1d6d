#include "editor/settings/carrier/editor_prop.h"
