/*
 * Builds the record that a second start hands over and reads the file name back out of a received
 * one.
 */
#include "app/core/forwarded_open.h"

#include <cstring>

namespace tarn {

TForwardedOpen MakeForwardedOpen(const std::vector<std::string>& Arguments) {
  TForwardedOpen record;
  record.Count = static_cast<uint32_t>(Arguments.size());
  if (!Arguments.empty()) record.Payload = Arguments.front();
  record.Payload += '\0';
  return record;
}

std::optional<std::string> ForwardedFileName(uint32_t Count, const void* Data, std::size_t Size) {
  if (Count != 1 || !Data || Size == 0) return std::nullopt;
  const char* bytes = static_cast<const char*>(Data);
  const void* nul = std::memchr(bytes, '\0', Size);
  // Without a NUL in the first Size bytes the whole buffer is the name, so nothing past Size is
  // read.
  const std::size_t length =
      nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - bytes) : Size;
  if (length == 0) return std::nullopt;
  return std::string(bytes, length);
}

}  // namespace tarn
