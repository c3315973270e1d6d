// Preparing a search text: upper-casing (when case is ignored) and folding to
// full width (when forms are folded), on whole characters so that no trail byte
// is ever changed on its own.
#pragma once

#include <string>
#include <string_view>

namespace tarn::vsearch {

// a-z become A-Z, as the ANSI upper-casing of code page 932 does, and ａ-ｚ
// become Ａ-Ｚ, which that function leaves alone but the comparison needs: the
// text's full-width small letters are compared as capitals.
std::string UpperCasePattern(std::string_view pattern);

// Every single-byte character that has a full-width form takes it; a voiceable
// half-width kana and the ﾞ or ﾟ after it become one voiced kana.
std::string FoldToFullWidth(std::string_view pattern);

}  // namespace tarn::vsearch
