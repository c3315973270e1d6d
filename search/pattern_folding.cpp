#include "search/pattern_folding.h"

#include <cstdint>

#include "search/byte_classes.h"
#include "search/case_map.h"
#include "search/text_chars.h"

namespace tarn::vsearch {
namespace {

void AppendCode(std::string& out, TCharCode code) {
  if (code > 0xFF) out += static_cast<char>(code >> 8);
  out += static_cast<char>(code & 0xFF);
}

// The pattern's characters as the text's would be read under the mode, which
// is exactly the preparation: the pattern is read as if it were text.
std::string Rewrite(std::string_view pattern, TCompareMode mode) {
  const auto* p = reinterpret_cast<const uint8_t*>(pattern.data());
  std::string out;
  out.reserve(pattern.size() * 2);
  for (size_t i = 0; i < pattern.size();) {
    TTextChar c = ReadTextChar(p, pattern.size(), i, mode);
    AppendCode(out, c.Code);
    i += c.Width;
  }
  return out;
}

}  // namespace

std::string UpperCasePattern(std::string_view pattern) {
  return Rewrite(pattern, {.Fold = false, .IgnoreCase = true});
}

std::string FoldToFullWidth(std::string_view pattern) {
  return Rewrite(pattern, {.Fold = true, .IgnoreCase = false});
}

}  // namespace tarn::vsearch
