// What a second start of the program hands to the running one: the number
// of its arguments and the first of them, a full path as bytes in the
// system code page, followed by one NUL (the WM_COPYDATA record's count,
// size and data). The receiver trusts nothing of it: it reads at most the
// size given, stops at the first NUL, and opens a file only when exactly
// one argument came and its name is not empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarn {

struct TForwardedOpen {
  uint32_t Count = 0;   // the arguments of the second start
  std::string Payload;  // the first one (empty without any) and a NUL
};

// The record for Arguments, whose first one the caller has already made a
// full path.
TForwardedOpen MakeForwardedOpen(const std::vector<std::string>& Arguments);

// The file name a received record asks to open, or nothing.
std::optional<std::string> ForwardedFileName(uint32_t Count, const void* Data, std::size_t Size);

}  // namespace tarn
