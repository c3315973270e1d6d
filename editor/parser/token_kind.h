// The token kinds the tokenizers report, and the colour class each one is
// drawn with. A kind is one byte: the row list stores it as a row's resume
// kind, and the tokenizer uses it as an index into its method table, so the
// numbers are fixed (2, 5, 10, 13 and 27 are never produced).
#pragma once

#include <cstdint>

namespace tarn {

using TTokenKind = uint8_t;

inline constexpr TTokenKind tkEnd = 0;           // NUL, CR or LF where a token would begin
inline constexpr TTokenKind tkSymbol = 1;        // one byte of punctuation and the like
inline constexpr TTokenKind tkInt = 3;           // decimal digits
inline constexpr TTokenKind tkFloat = 4;         // digits with a fraction and/or an exponent
inline constexpr TTokenKind tkBracket = 6;       // a bracketed region of one bracket item
inline constexpr TTokenKind tkComment = 7;       // the commenter and the rest of the row
inline constexpr TTokenKind tkAnk = 8;           // a word of ASCII letters, digits, "_"
inline constexpr TTokenKind tkTab = 9;           // one tab byte
inline constexpr TTokenKind tkDBSymbol = 11;     // one double-byte symbol
inline constexpr TTokenKind tkDBNumber = 12;     // full-width digits
inline constexpr TTokenKind tkDBAlpha = 14;      // full-width Latin letters
inline constexpr TTokenKind tkHiragana = 15;     // hiragana
inline constexpr TTokenKind tkKatakana = 16;     // full-width katakana
inline constexpr TTokenKind tkKanji = 17;        // kanji (lead bytes 88-9F, E0-FC)
inline constexpr TTokenKind tkKanaSymbol = 18;   // one half-width punctuation byte A1-A5
inline constexpr TTokenKind tkKana = 19;         // half-width katakana A6-DF
inline constexpr TTokenKind tkUrl = 20;          // a URL
inline constexpr TTokenKind tkMail = 21;         // a mail address
inline constexpr TTokenKind tkHex = 22;          // the hex prefix and hexadecimal digits
inline constexpr TTokenKind tkString = 23;       // text in quotes
inline constexpr TTokenKind tkControlCode = 24;  // "#" and decimal digits
inline constexpr TTokenKind tkControlHex = 25;   // "#$" and hexadecimal digits
inline constexpr TTokenKind tkReserveRest = 26;  // the rest of a reserved word cut by wrapping
inline constexpr TTokenKind tkTagName = 28;      // an HTML tag name

// The colour classes of the view (one colour object each), plus "none" for
// tokens drawn in the editor's own colours and "bracket" for the colour of
// the token's bracket item.
enum TColorClass : uint8_t {
  ccNone,
  ccAnk,
  ccComment,
  ccDBCS,
  ccInt,
  ccMail,
  ccReserve,
  ccStr,
  ccSymbol,
  ccUrl,
  ccBracket,
};

// The colour class a token of this kind is drawn with when it is not a
// reserved word. A tag name outside any tag (which the HTML tokenizer makes
// only after a "<" that a ">" closed before the word) is drawn as a word.
constexpr TColorClass TokenColorClass(TTokenKind Kind) {
  switch (Kind) {
    case tkSymbol:
      return ccSymbol;
    case tkInt:
    case tkFloat:
    case tkHex:
      return ccInt;
    case tkBracket:
      return ccBracket;
    case tkComment:
      return ccComment;
    case tkAnk:
    case tkTagName:
      return ccAnk;
    case tkDBSymbol:
    case tkDBNumber:
    case tkDBAlpha:
    case tkHiragana:
    case tkKatakana:
    case tkKanji:
    case tkKanaSymbol:
    case tkKana:
      return ccDBCS;
    case tkUrl:
      return ccUrl;
    case tkMail:
      return ccMail;
    case tkString:
    case tkControlCode:
    case tkControlHex:
      return ccStr;
    case tkReserveRest:
      return ccReserve;
    default:
      return ccNone;  // tkEnd, tkTab and the numbers no handler produces
  }
}

}  // namespace tarn
