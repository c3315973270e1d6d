#include "editor/control/edit/line_breaks.h"

#include <cstring>

namespace tarn {

std::string WithCrLf(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  // The bytes between line breaks go over a run at a time, each break
  // found by a search for LF and one for CR within the line: a pasted
  // megabyte is mostly such runs.
  const char* const data = Text.data();
  const size_t n = Text.size();
  size_t i = 0;
  while (i < n) {
    const void* lf = std::memchr(data + i, '\n', n - i);
    const size_t end = lf ? static_cast<size_t>(static_cast<const char*>(lf) - data) : n;
    const void* cr = std::memchr(data + i, '\r', end - i);
    const size_t at = cr ? static_cast<size_t>(static_cast<const char*>(cr) - data) : end;
    out.append(data + i, at - i);
    if (at == n) break;
    out += "\r\n";
    i = at + (data[at] == '\r' && at + 1 < n && data[at + 1] == '\n' ? 2 : 1);
  }
  return out;
}

bool HasLineBreak(std::string_view Text) {
  return Text.find_first_of("\r\n") != std::string_view::npos;
}

}  // namespace tarn
