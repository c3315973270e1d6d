/*
 * Keeps clipboard data in memory as a map from format number to bytes, beside a list of registered
 * format names. A name's number is 0xC000 plus its position in that list, so numbers stay valid
 * only while names are added at the end. DoOpen refuses a second opening until DoClose, and only
 * DoSetData insists on an open clipboard.
 */
#include "platform/headless/headless_clipboard.h"

#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

bool SameName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t i = 0; i < A.size(); ++i) {
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    if (lower(static_cast<unsigned char>(A[i])) != lower(static_cast<unsigned char>(B[i])))
      return false;
  }
  return true;
}

}  // namespace

uint32_t THeadlessClipboard::RegisterFormat(std::string_view Name) {
  // An empty name is not stored; 0 lies below the numbers given to names.
  if (Name.empty()) return 0;
  for (std::size_t i = 0; i < FNames.size(); ++i)
    if (SameName(FNames[i], Name)) return static_cast<uint32_t>(0xC000 + i);
  FNames.emplace_back(Name);
  // The first name gives 0xC000 + 1 - 1 = 0xC000, matching the number the search above returns
  // later.
  return static_cast<uint32_t>(0xC000 + FNames.size() - 1);
}

std::vector<uint32_t> THeadlessClipboard::Formats() const {
  std::vector<uint32_t> formats;
  for (const auto& [format, bytes] : FData) formats.push_back(format);
  return formats;
}

bool THeadlessClipboard::DoOpen() {
  if (FOpen) return false;
  FOpen = true;
  return true;
}

void THeadlessClipboard::DoEmpty() {
  FData.clear();
  ++FEmptyCount;
}

void THeadlessClipboard::DoSetData(uint32_t Format, std::string_view Bytes) {
  if (!FOpen) throw Exception("Clipboard is not open");
  FData[Format] = std::string(Bytes);
}

std::string THeadlessClipboard::DoGetData(uint32_t Format) {
  auto it = FData.find(Format);
  return it == FData.end() ? std::string() : it->second;
}

}  // namespace tarn
