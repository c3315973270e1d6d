// The program's command line taken apart into arguments, as bytes in the
// system code page. The rules are the C runtime's (blanks separate, double
// quotes group, 2n backslashes before a quote give n and the quote groups,
// 2n + 1 give n and a literal quote, other backslashes are literal), with
// one difference: a double-byte character is copied whole, so a trail byte
// 0x5C (表 95 5C, ソ 83 5C) is never taken for a backslash before a quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarn {

// The arguments after the program's own path (which is skipped as the
// system reads it: up to the closing quote, or to the first blank).
std::vector<std::string> SplitCommandLine(std::string_view CommandLine);

}  // namespace tarn
