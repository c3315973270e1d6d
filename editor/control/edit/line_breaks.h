// Line breaks of text that comes into the editor: CR LF, a lone CR and a
// lone LF each end a line, as the string list splits text, and the rows
// store every one of them as CR LF.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

// Text with every line break written as CR LF.
std::string WithCrLf(std::string_view Text);
// Whether Text holds a line break of any kind.
bool HasLineBreak(std::string_view Text);

}  // namespace tarn
