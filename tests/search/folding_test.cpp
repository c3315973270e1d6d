// Folding of the search text to full width, and its upper-casing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/pattern_folding.h"
#include "search/reference_search.h"

namespace tarn::vsearch {
namespace {

// The texts are std::string because one case holds a zero byte, which needs an explicit length.
struct TFoldCase {
  const char* name;
  std::string in;
  std::string out;
};

TEST(FoldToFullWidth, TableChoicesAndVoicing) {
  // A mark joins the byte before it only when that byte is a single-byte kana that can take the
  // mark. So B6 DE becomes the one character 83 4B, while B6 DF becomes two, 83 4A and 81 4B.
  // After 83 B6 the mark stays separate, since B6 is there a trail byte and not a kana.
  const std::vector<TFoldCase> cases = {
      {"space becomes the ideographic space", " ", "\x81\x40"},
      {"double quote", "\"", "\x81\x68"},
      {"apostrophe", "'", "\x81\x66"},
      {"backslash", "\\", "\x81\x8F"},
      {"tilde", "~", "\x81\x50"},
      {"grave accent", "`", "\x81\x4D"},
      {"half-width middle dot takes the full stop", "\xA5", "\x81\x44"},
      {"full stop", ".", "\x81\x44"},
      {"letters and digits", "Az09", "\x82\x60\x82\x9A\x82\x4F\x82\x58"},
      {"half-width punctuation", "\xA1\xA2\xA3\xA4\xB0",
       "\x81\x42\x81\x75\x81\x76\x81\x41\x81\x5B"},
      {"first and last kana", "\xA6\xA7\xDD", "\x83\x92\x83\x40\x83\x93"},
      {"marks alone", "\xDE\xDF", "\x81\x4A\x81\x4B"},
      {"voiced ka", "\xB6\xDE", "\x83\x4B"},
      {"voiced tsu", "\xC2\xDE", "\x83\x64"},
      {"voiced ho crosses no gap", "\xCE\xDE", "\x83\x7B"},
      {"semi-voiced ha", "\xCA\xDF", "\x83\x70"},
      {"semi-voiced ho", "\xCE\xDF", "\x83\x7C"},
      {"u with voicing mark is vu", "\xB3\xDE", "\x83\x94"},
      {"u takes no semi-voicing mark", "\xB3\xDF", "\x83\x45\x81\x4B"},
      {"ka takes no semi-voicing mark", "\xB6\xDF", "\x83\x4A\x81\x4B"},
      {"tsu takes no semi-voicing mark", "\xC2\xDF", "\x83\x63\x81\x4B"},
      {"a mark after a trail byte stays a mark", "\x83\xB6\xDE", "\x83\xB6\x81\x4A"},
      {"double-byte characters stay", "\x82\xA0\x88\x9F", "\x82\xA0\x88\x9F"},
      {"a lead byte takes any next byte", "\x82\xDE", "\x82\xDE"},
      {"bytes without a full-width form stay", std::string("\x00\x09\x7F\x80\xA0\xFD\xFF", 7),
       std::string("\x00\x09\x7F\x80\xA0\xFD\xFF", 7)},
      {"a lone lead byte at the end stays", "a\x82", "\x82\x81\x82"},
  };
  for (const auto& c : cases) EXPECT_EQ(FoldToFullWidth(c.in), c.out) << c.name;
}

// Every single byte, alone and before each voicing mark, folds as the
// reference's table (typed as full-width characters) says.
TEST(FoldToFullWidth, EveryByteAgreesWithTheTypedTable) {
  for (int b = 0; b < 256; ++b) {
    // After a lead byte such as 0x82 the tail is a trail byte and must stay as it is; after other
    // bytes it is a mark that joins or is folded by itself.
    for (std::string tail : {std::string(), std::string("\xDE"), std::string("\xDF")}) {
      std::string in = std::string(1, static_cast<char>(b)) + tail;
      // Passing true for matchCase leaves out the reference's upper-casing, so folding alone is
      // compared.
      EXPECT_EQ(FoldToFullWidth(in), test::ReferencePreparePattern(in, true, true))
          << "byte " << b << " with tail size " << tail.size();
    }
  }
}

TEST(UpperCasePattern, ChangesOnlyLettersOfWholeCharacters) {
  // Full-width small letters run from 82 81 to 82 9A and move down by 0x21, so 82 9A becomes 82
  // 79. In 83 61 the second byte has the value of a small a but belongs to a double-byte
  // character, so changing it would make another character. The last case relies on the compiler
  // writing literals in Shift_JIS.
  const std::vector<TFoldCase> cases = {
      {"ASCII small letters", "abz", "ABZ"},
      {"capitals and others stay", "AZ@[`{09", "AZ@[`{09"},
      {"full-width small letters", "\x82\x81\x82\x9A", "\x82\x60\x82\x79"},
      {"just outside the full-width small letters", "\x82\x80\x82\x9B", "\x82\x80\x82\x9B"},
      {"a trail byte that looks like a letter stays", "\x83\x61\x83\x7A", "\x83\x61\x83\x7A"},
      {"the same trail after another lead stays", "\x81\x81", "\x81\x81"},
      {"half-width kana stay", "\xB1\xDE", "\xB1\xDE"},
      {"Japanese literal", "ａｂｃdef", "ＡＢＣDEF"},
  };
  for (const auto& c : cases) EXPECT_EQ(UpperCasePattern(c.in), c.out) << c.name;
}

}  // namespace
}  // namespace tarn::vsearch
