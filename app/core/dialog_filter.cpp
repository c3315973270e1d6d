/*
 * Cuts the configured filter at its separators, then writes out the complete name and mask pairs
 * with a NUL after each piece.
 */
#include "app/core/dialog_filter.h"

#include <vector>

#include "editor/text/lead_bytes.h"

namespace tarn {

std::string DialogFilter(std::string_view Filters) {
  std::vector<std::string> pieces(1);
  for (std::size_t i = 0; i < Filters.size(); ++i) {
    const char c = Filters[i];
    if (c == '\0') break;
    if (IsLeadByte(c) && i + 1 < Filters.size() && Filters[i + 1] != '\0') {
      pieces.back() += c;
      pieces.back() += Filters[++i];
    } else if (c == '|') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  std::string result;
  // "A|*.a||*.b|C" gives five pieces: the first pair stays, the second has an empty name, and C
  // has no partner at i + 1.
  for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
    if (pieces[i].empty() || pieces[i + 1].empty()) continue;
    result += pieces[i];
    result += '\0';
    result += pieces[i + 1];
    result += '\0';
  }
  result += '\0';
  return result;
}

}  // namespace tarn
