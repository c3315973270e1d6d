#include "editor/control/edit/line_breaks.h"

namespace tarn {

std::string WithCrLf(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  // The bytes between line breaks go over a run at a time: a pasted
  // megabyte is mostly such runs.
  size_t i = 0;
  while (i < Text.size()) {
    const size_t at = Text.find_first_of("\r\n", i);
    if (at == std::string_view::npos) {
      out.append(Text.substr(i));
      break;
    }
    out.append(Text.substr(i, at - i));
    out += "\r\n";
    i = at + (Text[at] == '\r' && at + 1 < Text.size() && Text[at + 1] == '\n' ? 2 : 1);
  }
  return out;
}

bool HasLineBreak(std::string_view Text) {
  return Text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace tarn
