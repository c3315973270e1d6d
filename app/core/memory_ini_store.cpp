#include "app/core/memory_ini_store.h"

#include <algorithm>

#include "editor/text/lead_bytes.h"

namespace tarn {
namespace {

char AsciiUpper(char C) {
  return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

bool SameName(const std::string& A, const std::string& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char x, char y) {
           return AsciiUpper(x) == AsciiUpper(y);
         });
}

bool IsBlank(char C) {
  return C == ' ' || C == '\t';
}

// How many bytes of Value a read returns: at most the longest value, never
// ending inside a double-byte character.
std::size_t ReadLength(std::string_view Value) {
  std::size_t n = 0;
  while (n < Value.size()) {
    const std::size_t step = IsLeadByte(Value[n]) && n + 1 < Value.size() ? 2 : 1;
    if (n + step > TIniStore::kMaxValueLength) break;
    n += step;
  }
  return n;
}

// A stored value as a read returns it: blanks around it and one pair of
// enclosing quotes removed, cut to the longest value a read returns.
std::string AsRead(const std::string& Stored) {
  std::size_t begin = 0;
  std::size_t end = Stored.size();
  while (begin < end && IsBlank(Stored[begin])) ++begin;
  while (end > begin && IsBlank(Stored[end - 1])) --end;
  if (end - begin >= 2 && (Stored[begin] == '"' || Stored[begin] == '\'') &&
      Stored[end - 1] == Stored[begin]) {
    ++begin;
    --end;
  }
  const std::string_view value = std::string_view(Stored).substr(begin, end - begin);
  return std::string(value.substr(0, ReadLength(value)));
}

}  // namespace

const TMemoryIniStore::TSection* TMemoryIniStore::Find(const std::string& Section) const {
  for (const TSection& s : FSections)
    if (SameName(s.Name, Section)) return &s;
  return nullptr;
}

std::string TMemoryIniStore::ReadString(const std::string& Section, const std::string& Ident,
                                        const std::string& Default) const {
  if (const TSection* s = Find(Section))
    for (const TEntry& e : s->Entries)
      if (SameName(e.Ident, Ident)) return AsRead(e.Value);
  return Default.substr(0, ReadLength(Default));
}

void TMemoryIniStore::WriteString(const std::string& Section, const std::string& Ident,
                                  const std::string& Value) {
  auto* s = const_cast<TSection*>(Find(Section));
  if (!s) s = &FSections.emplace_back(TSection{Section, {}});
  for (TEntry& e : s->Entries)
    if (SameName(e.Ident, Ident)) {
      e.Value = Value;
      return;
    }
  s->Entries.push_back({Ident, Value});
}

void TMemoryIniStore::EraseSection(const std::string& Section) {
  std::erase_if(FSections, [&](const TSection& s) { return SameName(s.Name, Section); });
}

}  // namespace tarn
