#include "editor/parser/editor_parser.h"
