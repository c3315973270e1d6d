// The file dialogs' filter list from its configuration form: names and
// masks alternating, all separated by "|" ("テキスト (*.txt)|*.txt|..."),
// into the system's form (each piece ending in a NUL, one more NUL at the
// end). A "|" is a separator only as a character of its own: it is also a
// Shift_JIS trail byte (ー is 81 5B, but － is 81 7C), which stays. Whatever
// the value holds, the result is a well-formed list: a pair with an empty
// name or mask is left out (an empty piece would end the list early), as is
// a last name without a mask.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

std::string DialogFilter(std::string_view Filters);

}  // namespace tarn
