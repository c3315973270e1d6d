// Folding of half-width forms to full width: what one single-byte character of
// the text (with a voicing mark after it, when it takes one) becomes, as a
// Shift_JIS character code. The tables are written in JIS X 0208 codes, the way
// the standards list them, and converted at compile time.
#pragma once

#include <array>
#include <cstdint>

#include "search/byte_classes.h"

namespace tarn::vsearch {

// The standard JIS X 0208 to Shift_JIS arithmetic.
inline constexpr TCharCode JisToSjis(uint16_t jis) {
  unsigned j1 = jis >> 8, j2 = jis & 0xFF;
  unsigned s1 = ((j1 - 0x21) >> 1) + 0x81;
  if (s1 > 0x9F) s1 += 0x40;
  unsigned s2;
  if (j1 & 1) {
    s2 = j2 + 0x1F;
    if (s2 >= 0x7F) ++s2;
  } else {
    s2 = j2 + 0x7E;
  }
  return static_cast<TCharCode>(s1 << 8 | s2);
}

struct TFoldTables {
  // Every byte's full-width form; a byte without one maps to itself.
  std::array<TCharCode, 256> FullWidth{};
  // The voiced kana for a half-width kana followed by ﾞ, or 0.
  std::array<TCharCode, 256> Voiced{};
  // The semi-voiced kana for ﾊ-ﾎ followed by ﾟ, or 0.
  std::array<TCharCode, 256> SemiVoiced{};
};

inline constexpr uint8_t kVoicedMark = 0xDE;      // ﾞ
inline constexpr uint8_t kSemiVoicedMark = 0xDF;  // ﾟ

namespace fold_detail {

// 0x20-0x7E. The quote, apostrophe, backslash and tilde take ”, ’, ￥ and ￣.
inline constexpr uint16_t kAsciiJis[95] = {
    0x2121, 0x212A, 0x2149, 0x2174, 0x2170, 0x2173, 0x2175, 0x2147,  // sp ! " # $ % & '
    0x214A, 0x214B, 0x2176, 0x215C, 0x2124, 0x215D, 0x2125, 0x213F,  // ( ) * + , - . /
    0x2330, 0x2331, 0x2332, 0x2333, 0x2334, 0x2335, 0x2336, 0x2337,  // 0-7
    0x2338, 0x2339, 0x2127, 0x2128, 0x2163, 0x2161, 0x2164, 0x2129,  // 8 9 : ; < = > ?
    0x2177, 0x2341, 0x2342, 0x2343, 0x2344, 0x2345, 0x2346, 0x2347,  // @ A-G
    0x2348, 0x2349, 0x234A, 0x234B, 0x234C, 0x234D, 0x234E, 0x234F,  // H-O
    0x2350, 0x2351, 0x2352, 0x2353, 0x2354, 0x2355, 0x2356, 0x2357,  // P-W
    0x2358, 0x2359, 0x235A, 0x214E, 0x216F, 0x214F, 0x2130, 0x2132,  // X Y Z [ \ ] ^ _
    0x212E, 0x2361, 0x2362, 0x2363, 0x2364, 0x2365, 0x2366, 0x2367,  // ` a-g
    0x2368, 0x2369, 0x236A, 0x236B, 0x236C, 0x236D, 0x236E, 0x236F,  // h-o
    0x2370, 0x2371, 0x2372, 0x2373, 0x2374, 0x2375, 0x2376, 0x2377,  // p-w
    0x2378, 0x2379, 0x237A, 0x2150, 0x2143, 0x2151, 0x2131,          // x y z { | } ~
};

// 0xA1-0xDF. The middle dot ･ takes the full stop ．, as '.' does.
inline constexpr uint16_t kKanaJis[63] = {
    0x2123, 0x2156, 0x2157, 0x2122, 0x2125, 0x2572, 0x2521,          // ｡ ｢ ｣ ､ ･ ｦ ｧ
    0x2523, 0x2525, 0x2527, 0x2529, 0x2563, 0x2565, 0x2567, 0x2543,  // ｨ ｩ ｪ ｫ ｬ ｭ ｮ ｯ
    0x213C, 0x2522, 0x2524, 0x2526, 0x2528, 0x252A, 0x252B, 0x252D,  // ｰ ｱ ｲ ｳ ｴ ｵ ｶ ｷ
    0x252F, 0x2531, 0x2533, 0x2535, 0x2537, 0x2539, 0x253B, 0x253D,  // ｸ ｹ ｺ ｻ ｼ ｽ ｾ ｿ
    0x253F, 0x2541, 0x2544, 0x2546, 0x2548, 0x254A, 0x254B, 0x254C,  // ﾀ ﾁ ﾂ ﾃ ﾄ ﾅ ﾆ ﾇ
    0x254D, 0x254E, 0x254F, 0x2552, 0x2555, 0x2558, 0x255B, 0x255E,  // ﾈ ﾉ ﾊ ﾋ ﾌ ﾍ ﾎ ﾏ
    0x255F, 0x2560, 0x2561, 0x2562, 0x2564, 0x2566, 0x2568, 0x2569,  // ﾐ ﾑ ﾒ ﾓ ﾔ ﾕ ﾖ ﾗ
    0x256A, 0x256B, 0x256C, 0x256D, 0x256F, 0x2573, 0x212B, 0x212C,  // ﾘ ﾙ ﾚ ﾛ ﾜ ﾝ ﾞ ﾟ
};

inline constexpr TFoldTables Build() {
  TFoldTables t;
  for (int b = 0; b < 256; ++b) t.FullWidth[b] = static_cast<TCharCode>(b);
  for (int b = 0x20; b <= 0x7E; ++b) t.FullWidth[b] = JisToSjis(kAsciiJis[b - 0x20]);
  for (int b = 0xA1; b <= 0xDF; ++b) t.FullWidth[b] = JisToSjis(kKanaJis[b - 0xA1]);
  // ｶ-ﾄ and ﾊ-ﾎ: the voiced kana is the next JIS code, the semi-voiced one
  // (ﾊ-ﾎ only: no other kana takes ﾟ) the code after it.
  for (int b = 0xB6; b <= 0xC4; ++b) t.Voiced[b] = JisToSjis(kKanaJis[b - 0xA1] + 1);
  for (int b = 0xCA; b <= 0xCE; ++b) {
    t.Voiced[b] = JisToSjis(kKanaJis[b - 0xA1] + 1);
    t.SemiVoiced[b] = JisToSjis(kKanaJis[b - 0xA1] + 2);
  }
  t.Voiced[0xB3] = JisToSjis(0x2574);  // ｳﾞ: ヴ
  return t;
}

}  // namespace fold_detail

inline constexpr TFoldTables kFold = fold_detail::Build();

}  // namespace tarn::vsearch
