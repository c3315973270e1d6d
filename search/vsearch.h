// The search engine: finds a search text in a Shift_JIS document, forwards or
// backwards from the selection, optionally ignoring case, whole words only, and
// with full-width and half-width forms compared alike (so that ｶﾞ is found for
// ガ). Works on the raw bytes of the document and knows nothing of the editor.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tarn {

// The search options word.
using TSearchOptions = uint16_t;
inline constexpr TSearchOptions soDown = 0x0001;       // forwards; clear: backwards
inline constexpr TSearchOptions soMatchCase = 0x0002;  // clear: a-z and ａ-ｚ match capitals
inline constexpr TSearchOptions soWholeWord = 0x0004;
inline constexpr TSearchOptions soFoldWidth = 0x0008;   // half-width forms match full-width ones
inline constexpr TSearchOptions soReplaceAll = 0x0020;  // the dialog's; the engine ignores it
inline constexpr TSearchOptions soReplaceConfirm = 0x0040;  // the dialog's; the engine ignores it
inline constexpr TSearchOptions soSkipLineBreaks =
    0x0080;  // inside a match, CR and LF are passed over
inline constexpr TSearchOptions soSkipSpaces =
    0x0100;  // inside a match, tab, space, full-width space

// A range of the text in bytes: the selection going in, the match coming out.
struct TSearchPosition {
  ptrdiff_t Start = 0;
  ptrdiff_t Length = 0;
};

// Searches text[0 .. textLength) for pattern. Forwards, the search starts just
// after the selection; backwards, at the place from which a match would end at
// the selection's start, and goes on towards the text's start. True with position set to the match;
// false, with position untouched, when the pattern or the text is empty, when position is invalid
// (Start < 0, Start > textLength or Length < 0) or when nothing matches.
// Never reads outside the text. The time is linear in the text searched,
// whatever the pattern and the options, except when bytes are skipped inside
// a match and the pattern itself holds such a byte (a space with soSkipSpaces).
bool SearchText(const char* text, size_t textLength, TSearchPosition& position,
                std::string_view pattern, TSearchOptions options);

inline bool SearchText(std::string_view text, TSearchPosition& position, std::string_view pattern,
                       TSearchOptions options) {
  return SearchText(text.data(), text.size(), position, pattern, options);
}

}  // namespace tarn
