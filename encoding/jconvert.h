// Japanese character codes: guessing the code of a text, converting between
// Shift_JIS, JIS (7-bit, ISO-2022 style escapes) and EUC, and detecting and
// converting line-break styles.
//
// Every function is a pure byte-string function: bytes in, bytes out, no state,
// no wide characters. Positions are 0-based. Where an algorithm wants the byte
// one past the end of its input (the second byte of a pair that starts at the
// last byte), that byte counts as 00; nothing is ever read beyond the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tarn {

// What DetectKanjiCode saw.
enum TKanjiCode : int {
  kcNone = 0,       // nothing telling: plain ASCII, empty input, undecidable bytes only
  kcBinary = 1,     // a control byte 00-07 or a byte FF
  kcJis = 2,        // the escape ESC $ B
  kcJisOld = 3,     // the escape ESC $ @
  kcEuc = 4,        // bytes only EUC uses
  kcSjis = 5,       // bytes only Shift_JIS uses
  kcEucOrSjis = 6,  // only bytes valid in both EUC and Shift_JIS
};

// Line-break styles; 1 to 3 also name the target of ConvertLineBreaks.
enum TLineBreak : int {
  lbNone = 0,  // no line break found
  lbCrLf = 1,  // 0D 0A
  lbCr = 2,    // 0D
  lbLf = 3,    // 0A
};

// Leading bytes the detector examines for binary control bytes before it
// starts to classify.
inline constexpr size_t BinaryCheckLength = 512;

// Two bytes of a double-byte character, in either code.
struct TBytePair {
  uint8_t First;
  uint8_t Second;
  friend bool operator==(const TBytePair&, const TBytePair&) = default;
};

// Guesses the character code of s.
TKanjiCode DetectKanjiCode(std::string_view s);

// Whole-text conversions; each returns a new byte string.
//
// JisToSjis takes every escape as three bytes and produces nothing for an
// escape that reaches the end of the text, complete or cut off, so a text that
// ends with ESC ( B gains nothing at its end.
std::string JisToSjis(std::string_view s);
std::string EucToSjis(std::string_view s);
std::string SjisToJis(std::string_view s);
std::string SjisToEuc(std::string_view s);

// The style of the first line break in s.
TLineBreak DetectLineBreak(std::string_view s);

// Replaces every line break of s's own style (the style of its first break) by
// target. A text without breaks, or already in target, comes back unchanged.
// Throws EInvalidOperation when target is not lbCrLf, lbCr or lbLf.
std::string ConvertLineBreaks(std::string_view s, TLineBreak target);

// The arithmetic relations between JIS X 0208 row/cell bytes and Shift_JIS
// pairs. Bytes that are not a valid character go through the same formulas.
TBytePair JisPairToSjis(uint8_t j1, uint8_t j2);
TBytePair SjisPairToJis(uint8_t s1, uint8_t s2);

// The full-width JIS character for the half-width katakana s[pos] (A1-DF),
// joined with a following sound mark where the pair has a full-width form.
// pos is advanced past the bytes consumed (1 or 2). Throws EConvertError when
// pos is outside s or s[pos] is not a half-width katakana byte.
TBytePair HankanaToJis(std::string_view s, size_t& pos);

}  // namespace tarn
