/*
 * Finds a pattern in Shift_JIS text by plain character-by-character comparison, as a yardstick for
 * the tests. The pattern is first upper-cased and folded as the options ask, then split into
 * characters, and a byte map of the text tells lead from trail bytes. The search then walks
 * candidate positions down or up and compares at each one. Pattern and text are read through the
 * same character reader, so both sides reach the same form. No state is kept between calls, and
 * the caller's position changes only on a match.
 */
#include "search/reference_search.h"

#include <vector>

namespace tarn::test {
namespace {

using Byte = unsigned char;

// Full-width forms as the compiler writes them in Shift_JIS: 0x20-0x7E, then
// 0xA1-0xDF, then the voiced kana of ｶ-ﾄ and ﾊ-ﾎ and the semi-voiced of ﾊ-ﾎ.
const char kAscii[] =
    "　！”＃＄％＆’（）＊＋，－．／０１２３４５６７８９：；＜＝＞？"
    "＠ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ［￥］＾＿"
    "｀ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ｛｜｝￣";
const char kKana[] =
    "。「」、．ヲァィゥェォャュョッーアイウエオカキクケコサシスセソ"
    "タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワン゛゜";
const char kVoicedKaToTo[] = "ガギグゲゴザジズゼゾダヂヅデド";
const char kVoicedHaToHo[] = "バビブベボ";
const char kSemiVoicedHaToHo[] = "パピプペポ";
const char kVu[] = "ヴ";
// Two bytes a character plus the closing zero: the sizes fail to match if a character is lost or
// the literals are compiled in another encoding, and either would break the indexing by 2 * index.
static_assert(sizeof(kAscii) == 95 * 2 + 1);
static_assert(sizeof(kKana) == 63 * 2 + 1);
static_assert(sizeof(kVoicedKaToTo) == 15 * 2 + 1);
static_assert(sizeof(kVoicedHaToHo) == 5 * 2 + 1);

bool Lead(Byte b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
// Judges a byte by its value alone, so a trail byte can count as a delimiter: in 81 40 the second
// byte does.
bool Delimiter(Byte b) {
  return b <= 0x2F || (b >= 0x3A && b <= 0x40) || (b >= 0x5B && b <= 0x60) ||
         (b >= 0x7B && b <= 0x80) || (b >= 0xA0 && b <= 0xA5) || b >= 0xFD;
}
bool KaToTo(Byte b) {
  return b >= 0xB6 && b <= 0xC4;
}
bool HaToHo(Byte b) {
  return b >= 0xCA && b <= 0xCE;
}
const Byte kDakuten = 0xDE, kHandakuten = 0xDF, kU = 0xB3;

// The index is not checked here; callers test the byte's range first. For 0xB6 in kKana the index
// is 21, so the form is read at byte 42.
std::string Pair(const char* table, int index) {
  return std::string(table + 2 * index, 2);
}

// Byte map: 0 single, 1 lead, 2 trail; one more entry for the end. A lead byte
// with nothing after it stands alone.
std::vector<int> ByteMap(const std::string& s) {
  // The map is built from the start of the string because a trail byte may have a lead byte's
  // value. The extra entry lets a position equal to the length be looked up.
  std::vector<int> map(s.size() + 1, 0);
  for (size_t i = 0; i < s.size();) {
    if (Lead(s[i]) && i + 1 < s.size()) {
      map[i] = 1;
      map[i + 1] = 2;
      i += 2;
    } else {
      i += 1;
    }
  }
  return map;
}

void Capitalise(std::string& c) {
  if (c.size() == 2 && Byte(c[0]) == 0x82 && Byte(c[1]) >= 0x81 && Byte(c[1]) <= 0x9A)
    c[1] = static_cast<char>(Byte(c[1]) - 0x21);
}

// Width can differ from the size of Form: a folded half-width kana takes one byte but compares as
// two.
struct TChar {
  std::string Form;  // as compared
  size_t Width;      // bytes taken from the string read
};

// One character of s at j under the comparison's rules.
TChar ReadChar(const std::string& s, const std::vector<int>& map, size_t j, bool fold,
               bool ignoreCase) {
  // Double-byte characters are not folded, only capitalised when case is ignored.
  if (map[j] == 1) {
    TChar c{s.substr(j, 2), 2};
    if (ignoreCase) Capitalise(c.Form);
    return c;
  }
  Byte b = s[j];
  if (!fold) {
    char u = ignoreCase && b >= 'a' && b <= 'z' ? static_cast<char>(b - 'a' + 'A') : s[j];
    return {std::string(1, u), 1};
  }
  Byte next = j + 1 < s.size() ? Byte(s[j + 1]) : 0;
  bool hasNext = j + 1 < s.size();
  // Kana with a mark are tried before the single-byte tables; otherwise B6 DE would be read as two
  // characters and never equal 83 4B.
  if (hasNext && next == kDakuten) {
    if (KaToTo(b)) return {Pair(kVoicedKaToTo, b - 0xB6), 2};
    if (HaToHo(b)) return {Pair(kVoicedHaToHo, b - 0xCA), 2};
    if (b == kU) return {kVu, 2};
  }
  if (hasNext && next == kHandakuten && HaToHo(b)) return {Pair(kSemiVoicedHaToHo, b - 0xCA), 2};
  TChar c{std::string(1, s[j]), 1};
  if (b >= 0x20 && b <= 0x7E) c.Form = Pair(kAscii, b - 0x20);
  if (b >= 0xA1 && b <= 0xDF) c.Form = Pair(kKana, b - 0xA1);
  // Capitalising comes after folding because it knows only full-width letters: a becomes 82 81 and
  // then 82 60.
  if (ignoreCase) Capitalise(c.Form);
  return c;
}

std::vector<std::string> Characters(const std::string& s) {
  std::vector<int> map = ByteMap(s);
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size(); i += map[i] == 1 ? 2 : 1)
    out.push_back(s.substr(i, map[i] == 1 ? 2 : 1));
  return out;
}

}  // namespace

std::string ReferencePreparePattern(const std::string& pattern, bool matchCase, bool fold) {
  std::string p = pattern;
  if (!matchCase) {
    std::string upper;
    std::vector<int> map = ByteMap(p);
    for (size_t i = 0; i < p.size();) {
      TChar c = ReadChar(p, map, i, false, true);
      upper += c.Form;
      i += c.Width;
    }
    p = upper;
  }
  if (fold) {
    std::string folded;
    // Folding changes lengths and works on the upper-cased string, so it needs a map of its own.
    std::vector<int> map = ByteMap(p);
    for (size_t i = 0; i < p.size();) {
      TChar c = ReadChar(p, map, i, true, false);
      folded += c.Form;
      i += c.Width;
    }
    p = folded;
  }
  return p;
}

bool ReferenceSearch(const std::string& text, TReferencePosition& position,
                     const std::string& pattern, unsigned options) {
  const bool down = options & 0x0001, matchCase = options & 0x0002;
  const bool word = options & 0x0004, fold = options & 0x0008;
  const bool skipBreaks = options & 0x0080, skipSpaces = options & 0x0100;
  if (pattern.empty() || text.empty()) return false;
  const long long L = static_cast<long long>(text.size());
  if (position.Start < 0 || position.Start > L || position.Length < 0) return false;

  const std::string pat = ReferencePreparePattern(pattern, matchCase, fold);
  const std::vector<std::string> chars = Characters(pat);
  const long long n = static_cast<long long>(chars.size());
  const long long m = static_cast<long long>(pat.size());
  const std::vector<int> map = ByteMap(text);
  auto at = [&](long long i) { return Byte(text[static_cast<size_t>(i)]); };
  auto trail = [&](long long i) { return map[static_cast<size_t>(i)] == 2; };
  // At the text's end the string yields its closing zero, which is a delimiter, so no word starts
  // there.
  auto wordStart = [&](long long i) {
    return !Delimiter(at(i)) && (i == 0 || Delimiter(at(i - 1)));
  };

  long long p, c;
  if (down) {
    p = position.Start + position.Length;
    if (p > L) return false;
    if (trail(p)) ++p;
    // c counts the bytes p may still advance. A folded character may take just one byte of text,
    // so n bytes are the least room needed; otherwise it is m. For cat in 14 bytes from 0, c is
    // 11.
    c = L - p - (fold ? n : m);
  } else {
    if (!fold) {
      p = position.Start - m;
    } else {
      p = position.Start;
      // Steps back n characters of text, counting a kana and its mark as one. From 11, with B6 DE
      // at 9 and 10, one step lands on 9.
      for (long long k = 0; k < n && p >= 0; ++k) {
        --p;
        if (p < 0) break;
        bool mark =
            p > 0 && map[p - 1] == 0 &&
            ((at(p) == kDakuten && (at(p - 1) == kU || KaToTo(at(p - 1)) || HaToHo(at(p - 1)))) ||
             (at(p) == kHandakuten && HaToHo(at(p - 1))));
        if (trail(p) || mark) --p;
      }
    }
    if (p >= 0 && trail(p)) --p;
    c = p;
  }
  if (c < 0) return false;

  while (c >= 0) {
    bool candidate = true;
    if (word) {
      if (down) {
        // Passes the rest of the current word and the delimiters after it. Running out of c can
        // stop this short of a word, hence the test of wordStart below.
        if (!wordStart(p)) {
          while (c > 0 && !Delimiter(at(p))) ++p, --c;
          while (c > 0 && Delimiter(at(p))) ++p, --c;
        }
        if (trail(p)) ++p, --c;
        if (c < 0) break;
      } else {
        // Goes back to the start of the nearest word. In con cat, from 6 it stops at the space at
        // 3 and moves on to 4.
        long long from = p;
        while (p > 0 && Delimiter(at(p))) --p;
        while (p > 0 && !Delimiter(at(p))) --p;
        if (Delimiter(at(p))) ++p;
        if (p > from) break;  // no word at or before the candidate
        c = p;
      }
      candidate = wordStart(p);
    }
    if (candidate) {
      // Compare character by character, passing over the allowed bytes.
      long long j = p;
      bool ok = true;
      for (long long k = 0; k < n && ok; ++k) {
        for (;;) {
          if (j >= L) {
            ok = false;
            break;
          }
          TChar t = ReadChar(text, map, static_cast<size_t>(j), fold, !matchCase);
          // Equality is tried before passing over, so a space in the pattern can still match a
          // space in the text.
          if (t.Form == chars[k]) {
            j += static_cast<long long>(t.Width);
            break;
          }
          // Requiring k > 0 allows bytes to be passed over only between characters, so a match
          // begins exactly at p.
          if (k > 0 && skipBreaks && (at(j) == '\r' || at(j) == '\n')) {
            ++j;
          } else if (k > 0 && skipSpaces && (at(j) == '\t' || at(j) == ' ')) {
            ++j;
          } else if (k > 0 && skipSpaces && at(j) == 0x81 && j + 1 < L && at(j + 1) == 0x40) {
            j += 2;
          } else {
            ok = false;
            break;
          }
        }
      }
      if (ok && (!word || j == L || Delimiter(at(j)))) {
        position.Start = p;
        // The length counts bytes of text, including those passed over: ab found in a, CR, LF, b
        // has length 4.
        position.Length = j - p;
        return true;
      }
    }
    if (down) {
      // p and c move by equal amounts, so their sum stays the last possible start.
      ++p, --c;
      if (p < L && trail(p)) ++p, --c;
    } else {
      --p, --c;
      if (p >= 0 && trail(p)) --p, --c;
    }
  }
  return false;
}

}  // namespace tarn::test
