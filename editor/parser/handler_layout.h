// The layout of the tokenizers' method tables: which handler each of the 256
// entries names, written once as small handler numbers. Each class turns its
// layout into the table of member pointers (MakeMethodTable) and into its
// direct table of concrete functions, so the two cannot disagree.
#pragma once

#include <array>
#include <cstdint>

#include "editor/parser/token_kind.h"

namespace tarn::parser_layout {

enum THandler : std::uint8_t {
  hSymbol,
  hNull,
  hNumber,
  hBracket,
  hComment,
  hAnk,
  hTab,
  hLF,
  hDBSymbol,
  hDBCS,
  hCR,
  hKanji,
  hKanaSymbol,
  hKana,
  hUrl,
  hMail,
  hHex,
  hQuotation,
  hControlCode,
  hControlHex,
  hReserveRest,
  hBaseCount,
  // Added by the HTML tokenizer.
  hOpenTag = hBaseCount,
  hCloseTag,
  hCount
};

using TLayout = std::array<std::uint8_t, 256>;

// Indexes 01-1A other than the tab are never a token's first byte (the
// blanks are skipped), so they serve as the resume entries of the kinds
// with the same numbers.
constexpr TLayout MakeBaseLayout() {
  TLayout t{};
  for (auto& entry : t) entry = hSymbol;
  auto set = [&t](int First, int Last, THandler H) {
    for (int c = First; c <= Last; ++c) t[c] = H;
  };
  set(0x00, 0x00, hNull);
  set(0x03, 0x04, hNumber);
  set('0', '9', hNumber);
  set(0x06, 0x06, hBracket);
  set(0x07, 0x07, hComment);
  set(0x08, 0x08, hAnk);
  set('A', 'Z', hAnk);
  set('a', 'z', hAnk);
  set('_', '_', hAnk);
  set(0x09, 0x09, hTab);
  set(0x0A, 0x0A, hLF);
  set(0x0B, 0x0B, hDBSymbol);
  set(0x81, 0x81, hDBSymbol);
  set(0x84, 0x87, hDBSymbol);
  set(0x0C, 0x0C, hDBCS);
  set(0x0E, 0x10, hDBCS);
  set(0x82, 0x83, hDBCS);
  set(0x0D, 0x0D, hCR);
  set(0x11, 0x11, hKanji);
  set(0x88, 0x9F, hKanji);
  set(0xE0, 0xFC, hKanji);
  set(0x12, 0x12, hKanaSymbol);
  set(0xA1, 0xA5, hKanaSymbol);
  set(0x13, 0x13, hKana);
  set(0xA6, 0xDF, hKana);
  set(0x14, 0x14, hUrl);
  set(0x15, 0x15, hMail);
  set(0x16, 0x16, hHex);
  set(0x17, 0x17, hQuotation);
  set(0x18, 0x18, hControlCode);
  set(0x19, 0x19, hControlHex);
  set(0x1A, 0x1A, hReserveRest);
  return t;
}

inline constexpr TLayout kBaseLayout = MakeBaseLayout();

// The HTML tokenizer's: a declaration name after "!" and a closing tag's
// name after "/" are words, "<" and ">" open and close tags, and a tag name
// cut by wrapping goes on as a word on the next row.
constexpr TLayout MakeHtmlLayout() {
  TLayout t = kBaseLayout;
  t['!'] = hAnk;
  t['/'] = hAnk;
  t['<'] = hOpenTag;
  t['>'] = hCloseTag;
  t[tkTagName] = hAnk;
  return t;
}

inline constexpr TLayout kHtmlLayout = MakeHtmlLayout();

}  // namespace tarn::parser_layout
