#include "editor/model/screen_strings.h"
