#include "search/matcher.h"

#include <cstring>

#include "search/byte_classes.h"
#include "search/text_chars.h"

namespace tarn::vsearch {

TMatcher::TMatcher(const TPreparedPattern& pattern, TSkipRules skips)
    : pattern_(pattern), skips_(skips) {
  bytewise_ = !pattern.Mode.Fold && !pattern.Mode.IgnoreCase && !skips.LineBreaks && !skips.Spaces;
  const std::string& b = pattern.Bytes;
  // A lone lead byte is a character of its own only at the very end.
  ends_in_lone_lead_ = !pattern.Codes.empty() && pattern.Codes.back() <= 0xFF &&
                       IsLead(static_cast<uint8_t>(b.back()));
}

size_t TMatcher::MatchAt(const uint8_t* text, size_t length, size_t q, size_t& work) const {
  if (!bytewise_) return MatchByCharacters(text, length, q, work);
  // The same bytes from a character start are the same characters, except for
  // a lone lead byte at the pattern's end, which is only one at the text's end.
  size_t size = pattern_.Bytes.size();
  if (length - q < size) return npos;
  if (ends_in_lone_lead_ && q + size != length) return npos;
  work += size;
  return std::memcmp(text + q, pattern_.Bytes.data(), size) == 0 ? q + size : npos;
}

size_t TMatcher::MatchByCharacters(const uint8_t* text, size_t length, size_t q,
                                   size_t& work) const {
  size_t j = q;
  // However it ends, the bytes from q to j were read.
  struct TCount {
    size_t& Work;
    const size_t& From;
    const size_t& To;
    ~TCount() { Work += To - From + 1; }
  } count{work, q, j};
  const auto& codes = pattern_.Codes;
  for (size_t k = 0; k < codes.size(); ++k) {
    for (;;) {
      if (j >= length) return npos;
      TTextChar c = ReadTextChar(text, length, j, pattern_.Mode);
      if (c.Code == codes[k]) {
        j += c.Width;
        break;
      }
      // Bytes passed over only inside a match, after its first character.
      if (k == 0) return npos;
      uint8_t b = text[j];
      if (skips_.LineBreaks && (b == '\r' || b == '\n')) {
        j += 1;
      } else if (skips_.Spaces && (b == '\t' || b == ' ')) {
        j += 1;
      } else if (skips_.Spaces && b == 0x81 && j + 1 < length && text[j + 1] == 0x40) {
        j += 2;
      } else {
        return npos;
      }
    }
  }
  return j;
}

}  // namespace tarn::vsearch
