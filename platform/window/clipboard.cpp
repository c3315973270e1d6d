/*
 * Counts nested opens so that only the outermost Open and Close reach the backend. Reads and
 * writes hold a TOpenScope, which either opens the clipboard itself or just deepens the caller's
 * pair. FEmptied belongs to the current outermost open and lets the first put clear the old
 * contents.
 */
#include "platform/window/clipboard.h"

#include "platform/portable/exceptions.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

// Holds the clipboard open for one call made outside an Open/Close pair.
class TOpenScope {
 public:
  explicit TOpenScope(TClipboard& Clipboard) : FClipboard(Clipboard) { FClipboard.Open(); }
  ~TOpenScope() { FClipboard.Close(); }
  TOpenScope(const TOpenScope&) = delete;
  TOpenScope& operator=(const TOpenScope&) = delete;

 private:
  TClipboard& FClipboard;
};

}  // namespace

void TClipboard::Open() {
  if (FOpenCount == 0) {
    // Throws before the count rises, so a failed open needs no Close; a TOpenScope whose
    // constructor throws runs no destructor either.
    if (!DoOpen()) throw Exception("Cannot open clipboard");
    FEmptied = false;
  }
  ++FOpenCount;
}

void TClipboard::Close() {
  if (FOpenCount == 0) return;
  if (--FOpenCount == 0) DoClose();
}

void TClipboard::Adding() {
  if (FOpenCount > 0 && !FEmptied) {
    DoEmpty();
    FEmptied = true;
  }
}

void TClipboard::Clear() {
  TOpenScope open(*this);
  DoEmpty();
  // Marks the clipboard as emptied, so a put later in the same open does not empty it again.
  FEmptied = true;
}

bool TClipboard::HasFormat(uint32_t Format) {
  TOpenScope open(*this);
  return DoHasFormat(Format);
}

std::string TClipboard::AsText() {
  TOpenScope open(*this);
  if (!DoHasFormat(CF_TEXT)) return {};
  std::string bytes = DoGetData(CF_TEXT);
  const auto zero = bytes.find('\0');
  if (zero != std::string::npos) bytes.resize(zero);
  return bytes;
}

void TClipboard::SetAsText(std::string_view Text) {
  std::string block(Text);
  block.push_back('\0');
  SetBuffer(CF_TEXT, block);
}

void TClipboard::SetBuffer(uint32_t Format, std::string_view Bytes) {
  TOpenScope open(*this);
  // Outside an Open/Close pair each call is a new open, so a second SetBuffer discards what the
  // first one put.
  Adding();
  DoSetData(Format, Bytes);
}

std::string TClipboard::GetBuffer(uint32_t Format) {
  TOpenScope open(*this);
  if (!DoHasFormat(Format)) return {};
  return DoGetData(Format);
}

}  // namespace tarn
