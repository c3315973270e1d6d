// Cutting a text with embedded line breaks into the lines of a string list.
#pragma once

#include <string>

#include "platform/portable/string_list.h"

namespace tarn {

// Replaces List's contents by the lines of Text, inside one update bracket.
// CR, LF and CR LF each end a line (LF CR is two line ends); a final line
// break adds no empty line; an empty text gives no lines. NUL bytes are kept
// as ordinary bytes of their line.
void SplitText(const std::string& Text, TStrings& List);

}  // namespace tarn
