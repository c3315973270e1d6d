// Byte-level helpers over Shift_JIS text and SplitText.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/text/dbcs_text.h"
#include "editor/model/pointer_string_list.h"
#include "editor/model/split_text.h"

namespace tarn {
namespace {

// Checks byte-level helpers that must tell a Shift_JIS trail byte from an ordinary character with
// the same value, and the splitting of a text into lines. Positions are 1-based, and positions
// outside the text give a plain false or zero. The helper tests are tables of inputs and results;
// the SplitText cases run through one parameterized test that also checks the list's attributes
// and change notifications.
TEST(DbcsText, CountCharCountsOnlyTheFirstNBytes) {
  struct TCase {
    std::string text;
    char c;
    int n;
    int expected;
  };
  const std::vector<TCase> cases = {
      {"a\tb\tc", '\t', 100, 2}, {"a\tb\tc", '\t', 3, 1},  {"a\tb\tc", '\t', 1, 0},
      {"a\tb\tc", '\t', 0, 0},   {"a\tb\tc", '\t', -4, 0}, {"", 'x', 5, 0},
      {"xxx", 'x', 2, 2},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(CountChar(c.text, c.c, c.n), c.expected) << c.text << " " << c.n;
}

// A byte's role depends on what precedes it: in 95 5C 5C the first 5C completes a character and
// the second stands alone, so looking at the byte itself is not enough. The literals with "b" are
// split because b is a hex digit and would otherwise be read into the escape before it.
TEST(DbcsText, IsTrailByteWalksFromTheStart) {
  struct TCase {
    std::string text;
    int p;
    bool expected;
  };
  // 82 A0 is one character; 5C after 95 is a trail byte, not a backslash.
  const std::vector<TCase> cases = {
      {"\x82\xa0", 1, false},
      {"\x82\xa0", 2, true},
      {"a\x82\xa0"
       "b",
       3, true},
      {"a\x82\xa0"
       "b",
       4, false},
      {"\x95\x5c\x5c", 2, true},
      {"\x95\x5c\x5c", 3, false},
      {"\x82\xa0\x82\xa0", 3, false},
      {"\x82\xa0\x82\xa0", 4, true},
      {"ab\x82", 4, true},  // one past the end, text ending with a lead byte
      {"ab\x82", 5, false},
      {"ab", 3, false},
      {"\x82\xa0", 0, false},
      {"\x82\xa0", -1, false},
      {"", 1, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(IsTrailByte(c.text, c.p), c.expected)
        << testing::PrintToString(c.text) << " @" << c.p;
}

TEST(DbcsText, ByteAtIsZeroOutsideTheText) {
  const std::string t = "a\x82\xa0";
  EXPECT_EQ(ByteAt(t, 1), 'a');
  // The byte must come back unsigned: as a signed char 0x82 would be -126 and the comparison would
  // fail.
  EXPECT_EQ(ByteAt(t, 2), 0x82);
  EXPECT_EQ(ByteAt(t, 3), 0xA0);
  EXPECT_EQ(ByteAt(t, 0), 0);
  EXPECT_EQ(ByteAt(t, 4), 0);
  EXPECT_EQ(ByteAt(t, -7), 0);
}

// A plain substring search would fail here: A0 82 does occur in 82 A0 82 A0, but it straddles two
// characters and must not match.
TEST(DbcsText, ContainsCharMatchesOnlyAtCharacterBoundaries) {
  struct TCase {
    const char* name;
    std::string ch, t;
    bool expected;
  };
  const std::vector<TCase> cases = {
      {"TrailLooksLikeLetter", "\x41", "\x82\x41", false},
      {"WholeCharacter", "\x82\x41", "\x82\x41", true},
      {"TrailIsBackslash", "\\", "\x95\x5c", false},
      {"BackslashAfterCharacter", "\\", "\x95\x5c\\", true},
      {"LeadAloneMatchesCharacterStart", "\x82", "\x82\xa0", true},
      {"MisalignedPair", "\xa0\x82", "\x82\xa0\x82\xa0", false},
      {"SecondCharacter", "\x81\x42", "\x81\x41\x81\x42", true},
      {"SingleAmongSingles", ")", "!),.", true},
      {"EmptyCharacter", "", "abc", false},
      {"LongerThanText", "ab", "a", false},
      {"EmptyText", "a", "", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(ContainsChar(c.ch, c.t), c.expected) << c.name;
}

// The result counts cells, not characters: two spaces and one full-width space (81 40) give 2 + 2
// = 4. Counting stops at the first other character, a tab included. An empty text gives -1, which
// sets it apart from a text without leading blanks, which gives 0.
TEST(DbcsText, LeadingBlankWidthCountsSpacesAndFullWidthSpaces) {
  struct TCase {
    std::string text;
    int expected;
  };
  const std::vector<TCase> cases = {
      {"  \x81\x40x", 4}, {"\tx", 0},      {"", -1},
      {"x  ", 0},         {"   ", 3},      {"\x81\x40\x81\x40", 4},
      {" \t ", 1},        {"\x81\x41", 0},  // a full-width comma is not a blank
      {" \x81", 1},                         // a lone lead byte at the end is not a blank
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LeadingBlankWidth(c.text), c.expected) << testing::PrintToString(c.text);
}

struct TSplitCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

class SplitTextTest : public testing::TestWithParam<TSplitCase> {};

TEST_P(SplitTextTest, EveryLineBreakShape) {
  TPointerStringList list;
  // The old line and its attribute must be gone afterwards, even when the new text is empty.
  list.Add("stale");
  list.SetAttribute(0, 0x21);
  int changes = 0;
  // Hooked up after the setup calls, so that only what SplitText itself reports is counted.
  list.OnChange = [&](TObject*) { ++changes; };
  SplitText(GetParam().text, list);
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) {
    lines.push_back(list.Strings(i));
    EXPECT_EQ(list.Attribute(i), 0u) << i;
  }
  EXPECT_EQ(lines, GetParam().lines);
  // The whole replacement is reported once, however many lines it adds; the empty text still
  // reports once.
  EXPECT_EQ(changes, 1);
}

// CR, LF and CR LF each end one line, but LF CR is two breaks, so "a\n\rb" has an empty line in
// the middle. A break at the very end starts no further line: "a\r\n" is one line and "a\r\r" is
// "a" and an empty one. The NUL case passes its length, since a string built from the bare literal
// would stop at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Shapes, SplitTextTest,
    testing::Values(
        TSplitCase{"CrLfCrLf", "a\rb\nc\r\n", {"a", "b", "c"}},
        TSplitCase{"LfCr", "a\n\rb", {"a", "", "b"}}, TSplitCase{"OnlyCr", "\r", {""}},
        TSplitCase{"OnlyLf", "\n", {""}}, TSplitCase{"OnlyCrLf", "\r\n", {""}},
        TSplitCase{"Empty", "", {}}, TSplitCase{"NoBreak", "a", {"a"}},
        TSplitCase{"FinalCrLf", "a\r\n", {"a"}}, TSplitCase{"FinalLf", "a\n", {"a"}},
        TSplitCase{"CrCr", "a\r\r", {"a", ""}}, TSplitCase{"CrLfLf", "a\r\n\n", {"a", ""}},
        TSplitCase{"ManyCrsFewLfs", "\r\r\r\rx\n", {"", "", "", "", "x"}},
        TSplitCase{"LfLfLfThenText", "\n\n\nx", {"", "", "", "x"}},
        TSplitCase{"DoubleByteWithLfLikeTrail", "\x82\xa0\r\n\x8a\xbf", {"\x82\xa0", "\x8a\xbf"}},
        TSplitCase{"NulIsKept", std::string("a\0b\nc", 5), {std::string("a\0b", 3), "c"}}),
    [](const testing::TestParamInfo<TSplitCase>& info) { return info.param.name; });

}  // namespace
}  // namespace tarn
