// Slow, literal models of the code detection and conversions, one byte at a
// time with no fast paths, for comparing against the library on random input.
// A read one past the end gives 00; a read further out fails the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace tarn::reference {

// Sorts a text into a number from 0 to 6 and converts it between Shift_JIS, JIS and EUC. In
// Pipeline, Detect picks the conversion to Shift_JIS, a second conversion gives the wanted code,
// and ConvertBreaks then changes the line breaks. The converters share the inverse formulas
// JisPair and SjisPair and read through TBytes, so a lead byte at the very end gets 00 as its
// partner. TBytes does not own its text, which must outlive it.
class TBytes {
 public:
  explicit TBytes(std::string_view s) : s_(s) {}
  size_t Size() const { return s_.size(); }
  // 0-based; index Size() reads as 00.
  unsigned At(size_t i) const {
    if (i < s_.size()) return static_cast<unsigned char>(s_[i]);
    EXPECT_EQ(i, s_.size()) << "read beyond the one byte past the end";
    return 0;
  }

 private:
  std::string_view s_;
};

inline bool In(unsigned c, unsigned lo, unsigned hi) {
  return c >= lo && c <= hi;
}

inline int Detect(std::string_view text) {
  TBytes s(text);
  const size_t n = s.Size();
  // Looks at no more than 512 bytes and leaves out the last byte of the text, so the single byte
  // 00 gives 0, not 1. The test for n == 0 keeps n - 1 from wrapping.
  for (size_t p = 1; p <= std::min<size_t>(512, n == 0 ? 0 : n - 1); ++p) {
    const unsigned c = s.At(p - 1);
    if (c < 0x08 || c == 0xFF) return 1;
  }
  int result = 0;
  size_t p = 1;  // 1-based, like the description of the scan
  auto byte = [&](size_t q) { return s.At(q - 1); };
  // A 6 means that EUC and Shift_JIS katakana both fit so far, so the scan goes on for firmer
  // evidence. With p < n, byte(p + 2) is at worst the 00 past the end.
  while ((result == 0 || result == 6) && p < n) {
    const unsigned c = byte(p);
    const unsigned next = byte(p + 1);
    if (c == 0x1B) {
      if (next == 0x24) {
        const unsigned after = byte(p + 2);
        if (after == 0x42) result = 2;
        if (after == 0x40) result = 3;
        p += 3;
      } else {
        p += 2;
      }
    } else if (c <= 0x07 || c == 0xFF) {
      result = 1;
    } else if (c <= 0x7F) {
      p += 1;
    } else if (In(c, 0x81, 0x8D) || In(c, 0x8F, 0x9F)) {
      result = 5;
    } else if (c == 0x8E) {
      // 8E is a Shift_JIS lead byte and also the EUC prefix of half-width katakana. A second byte
      // from A1 to DF fits both and settles nothing.
      if (In(next, 0x40, 0x7E) || In(next, 0x80, 0xA0) || In(next, 0xE0, 0xFC)) {
        result = 5;
      } else if (In(next, 0xA1, 0xDF)) {
        result = 6;
        p += 2;
      } else {
        p += 2;
      }
    } else if (In(c, 0xA1, 0xDF)) {
      if (In(next, 0xF0, 0xFE)) {
        result = 4;
      } else if (In(next, 0xA1, 0xDF)) {
        result = 6;
        p += 2;
      } else if (In(next, 0xE0, 0xEF)) {
        result = 6;
        size_t q = p + 1;
        // The run ends at a byte below 40 or at the end of the text. 8E is left out of the
        // Shift_JIS evidence because EUC uses it too.
        while (q <= n && byte(q) >= 0x40 && result == 6) {
          const unsigned b = byte(q);
          if (In(b, 0x81, 0x8D) || In(b, 0x8F, 0x9C)) result = 5;
          if (In(b, 0xFD, 0xFE)) result = 4;
          q += 1;
        }
        // Where the scan stopped on a decision, the main loop ends anyway.
        p = q + 1;
      } else if (next <= 0x9F) {
        result = 5;
      } else {
        p += 2;
      }
    } else if (In(c, 0xE0, 0xEF)) {
      if (In(next, 0x40, 0x7E) || In(next, 0x80, 0xA0)) {
        result = 5;
      } else if (In(next, 0xFD, 0xFE)) {
        result = 4;
      } else if (In(next, 0xA1, 0xFC)) {
        result = 6;
        p += 2;
      } else {
        p += 2;
      }
    } else if (In(c, 0xF0, 0xFE)) {
      result = 4;
    } else {  // 80, A0
      p += 1;
    }
  }
  return result;
}

inline void Put(std::string& out, unsigned a, unsigned b) {
  out += static_cast<char>(a & 0xFF);
  out += static_cast<char>(b & 0xFF);
}

// Pairs as plain integer formulas, reduced to a byte at every step.
inline std::pair<unsigned, unsigned> JisPair(unsigned j1, unsigned j2) {
  // Two JIS rows share one lead byte, and the parity of j1 picks the half: 30 21 gives 18 + 70 =
  // 88 and, as 30 is even, 21 + 7E = 9F.
  const unsigned s1 = ((((j1 + 1) & 0xFF) >> 1) + (j1 < 0x5F ? 0x70 : 0xB0)) & 0xFF;
  unsigned s2;
  if (j1 % 2 == 0) {
    s2 = (j2 + 0x7E) & 0xFF;
  } else {
    // The extra one from 60 up steps over 7F: 5F becomes 7E and 60 becomes 80.
    s2 = (j2 + (j2 <= 0x5F ? 0x1F : 0x20)) & 0xFF;
  }
  return {s1, s2};
}

// Undoes JisPair: 89 51 gives 2 * 19 = 32, less 1 for a second byte below 9F, and 51 - 1F = 32, so
// 31 32. The masks also undo any unsigned wrap.
inline std::pair<unsigned, unsigned> SjisPair(unsigned s1, unsigned s2) {
  unsigned j1 = (2 * (s1 - (s1 < 0xA0 ? 0x70 : 0xB0))) & 0xFF;
  unsigned j2;
  if (s2 < 0x9F) {
    j1 = (j1 - 1) & 0xFF;
    j2 = (s2 - (s2 <= 0x7F ? 0x1F : 0x20)) & 0xFF;
  } else {
    j2 = (s2 - 0x7E) & 0xFF;
  }
  return {j1, j2};
}

// Full-width JIS of half-width katakana A1-DF, in table order.
inline const unsigned kKana[63] = {
    0x2123, 0x2156, 0x2157, 0x2122, 0x2126, 0x2572, 0x2521, 0x2523, 0x2525, 0x2527, 0x2529,
    0x2563, 0x2565, 0x2567, 0x2543, 0x213C, 0x2522, 0x2524, 0x2526, 0x2528, 0x252A, 0x252B,
    0x252D, 0x252F, 0x2531, 0x2533, 0x2535, 0x2537, 0x2539, 0x253B, 0x253D, 0x253F, 0x2541,
    0x2544, 0x2546, 0x2548, 0x254A, 0x254B, 0x254C, 0x254D, 0x254E, 0x254F, 0x2552, 0x2555,
    0x2558, 0x255B, 0x255E, 0x255F, 0x2560, 0x2561, 0x2562, 0x2564, 0x2566, 0x2568, 0x2569,
    0x256A, 0x256B, 0x256C, 0x256D, 0x256F, 0x2573, 0x212B, 0x212C};

// pos is 0-based; returns row and cell.
inline std::pair<unsigned, unsigned> Kana(std::string_view text, size_t& pos) {
  // The byte at pos must be A1 to DF, or the table index is out of range. pos also moves past a
  // sound mark that merges: B6 DE gives 25 2C, and CA DF gives 25 51.
  TBytes s(text);
  const unsigned c = s.At(pos);
  unsigned row = kKana[c - 0xA1] >> 8;
  unsigned cell = kKana[c - 0xA1] & 0xFF;
  pos += 1;
  if (pos < s.Size()) {
    const unsigned m = s.At(pos);
    if (c == 0xB3 && m == 0xDE) {
      cell = 0x74;
      pos += 1;
    } else if (In(c, 0xB6, 0xC4) && m == 0xDE) {
      cell += 1;
      pos += 1;
    } else if (In(c, 0xCA, 0xCE) && (m == 0xDE || m == 0xDF)) {
      cell += m == 0xDE ? 1 : 2;
      pos += 1;
    }
  }
  return {row, cell};
}

// Writes an escape only where the mode changes: 82 A0 0D gives ESC $ B 24 22 ESC ( J 0D.
// Half-width katakana become full-width here, so they do not survive a round trip.
inline std::string SjisToJis(std::string_view text) {
  TBytes s(text);
  std::string out;
  bool two = false;
  size_t p = 0;
  while (p < s.Size()) {
    const unsigned c = s.At(p);
    if (c == 0x0D || c == 0x0A || c < 0x80) {
      if (two) {
        out += "\x1b(J";
        two = false;
      }
      out += static_cast<char>(c);
      p += 1;
    } else {
      if (!two) {
        out += "\x1b$B";
        two = true;
      }
      if (In(c, 0xA1, 0xDF)) {
        const auto [row, cell] = Kana(text, p);
        Put(out, row, cell);
      } else {
        const auto [j1, j2] = SjisPair(c, s.At(p + 1));
        Put(out, j1, j2);
        p += 2;
      }
    }
  }
  if (two) out += "\x1b(J";
  return out;
}

inline std::string SjisToEuc(std::string_view text) {
  TBytes s(text);
  std::string out;
  size_t p = 0;
  while (p < s.Size()) {
    const unsigned c = s.At(p);
    if (c <= 0x7F) {
      out += static_cast<char>(c);
      p += 1;
    } else if (In(c, 0xA1, 0xDF)) {
      // Unlike SjisToJis, this keeps katakana half-width and sound marks separate.
      Put(out, 0x8E, c);
      p += 1;
    } else {
      const auto [j1, j2] = SjisPair(c, s.At(p + 1));
      Put(out, j1 | 0x80, j2 | 0x80);
      p += 2;
    }
  }
  return out;
}

// An escape that reaches or passes the end of the text ends the conversion.
inline std::string JisToSjis(std::string_view text) {
  TBytes s(text);
  std::string out;
  bool two = false;
  size_t p = 0;
  while (p < s.Size()) {
    unsigned c = s.At(p);
    if (c == 0x1B) {
      const unsigned kind = s.At(p + 1);
      // Other kinds leave the mode alone. The third byte is skipped unread, so ESC ( B and ESC ( J
      // act alike.
      if (kind == 0x24) two = true;
      if (kind == 0x28) two = false;
      p += 3;
      if (p >= s.Size()) break;
      c = s.At(p);
    }
    if (two) {
      const auto [s1, s2] = JisPair(c, s.At(p + 1));
      Put(out, s1, s2);
      p += 2;
    } else {
      out += static_cast<char>(c);
      p += 1;
    }
  }
  return out;
}

inline std::string EucToSjis(std::string_view text) {
  TBytes s(text);
  std::string out;
  size_t p = 0;
  while (p < s.Size()) {
    const unsigned c = s.At(p);
    if (c <= 0x80 || c == 0xFF) {
      out += static_cast<char>(c);
      p += 1;
    } else if (c == 0x8E) {
      out += static_cast<char>(s.At(p + 1));
      p += 2;
    } else {
      // B1 B2 loses its high bits to become 31 32, which gives 89 51.
      const auto [s1, s2] = JisPair(c - 0x80, s.At(p + 1) & 0x7F);
      Put(out, s1, s2);
      p += 2;
    }
  }
  return out;
}

inline int LineBreak(std::string_view text) {
  for (size_t p = 0; p < text.size(); ++p) {
    if (text[p] == '\n') return 3;
    if (text[p] == '\r') return p + 1 < text.size() && text[p + 1] == '\n' ? 1 : 2;
  }
  return 0;
}

// Replaces the sequence of the first break wherever it occurs and copies other bytes. target must
// be 1 to 3, since 0 would select the empty sequence and drop the breaks; Pipeline tests for that
// first.
inline std::string ConvertBreaks(std::string_view text, int target) {
  const char* const seq[] = {"", "\r\n", "\r", "\n"};
  const int current = LineBreak(text);
  if (current == 0 || current == target) return std::string(text);
  const std::string from = seq[current];
  const std::string to = seq[target];
  std::string out;
  size_t p = 0;
  while (p < text.size()) {
    if (text.substr(p, from.size()) == from) {
      out += to;
      p += from.size();
    } else {
      out += text[p];
      p += 1;
    }
  }
  return out;
}

// Read as the editor reads a file, then written in code (0 sjis, 1 jis, 2 euc)
// and, unless style is 0, in that line-break style.
inline std::string Pipeline(std::string_view text, int code, int style) {
  std::string sjis;
  switch (Detect(text)) {
    case 2:
      sjis = JisToSjis(text);
      break;
    case 4:
    case 6:
      sjis = EucToSjis(text);
      break;
    // 0, 1, 3 and 5 stay as they are: nothing found, binary data, JIS opened by ESC $ @, and
    // Shift_JIS itself.
    default:
      sjis = std::string(text);
  }
  std::string out = code == 1 ? SjisToJis(sjis) : code == 2 ? SjisToEuc(sjis) : sjis;
  return style == 0 ? out : ConvertBreaks(out, style);
}

}  // namespace tarn::reference
