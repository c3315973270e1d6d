// Properties of wrapping over random Shift_JIS lines, random options and
// random widths, and a long random-byte run for the sanitizer build.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "editor/text/cell_map.h"
#include "editor/text/dbcs_text.h"
#include "editor/model/pointer_string_list.h"
#include "editor/model/split_text.h"
#include "editor/model/wrap.h"

namespace tarn {
namespace {

// The characters of the default rule strings, one or two bytes each.
std::vector<std::string> RuleCharacters() {
  std::vector<std::string> out;
  for (const char* rule : {DefaultFollowStr, DefaultLeadStr, DefaultPunctuationStr}) {
    const std::string r = rule;
    for (size_t i = 0; i < r.size(); i += CharLengthAt(r, i))
      out.push_back(r.substr(i, CharLengthAt(r, i)));
  }
  return out;
}

class TLineMaker {
 public:
  explicit TLineMaker(uint32_t seed) : FRng(seed), FRules(RuleCharacters()) {}

  std::mt19937& Rng() { return FRng; }
  int Next(int n) { return static_cast<int>(FRng() % n); }

  // One character: ASCII word letters and punctuation, spaces, hiragana,
  // katakana, kanji, half-width kana, tabs and the rule characters.
  std::string Character() {
    switch (Next(10)) {
      case 0:
      case 1:
        return std::string(1, static_cast<char>('a' + Next(26)));
      case 2:
        return std::string(1, " ,.!?()[]_-:;"[Next(13)]);
      case 3:
        return {'\x82', static_cast<char>(0x9F + Next(0xF1 - 0x9F + 1))};
      case 4:
        return {'\x83', static_cast<char>(0x40 + Next(0x96 - 0x40 + 1))};
      case 5: {
        static const unsigned char leads[] = {0x88, 0x89, 0x8a, 0x93, 0x9f, 0xe0, 0xe8, 0xea};
        int t = Next(188);
        char trail = static_cast<char>(t < 63 ? 0x40 + t : 0x80 + (t - 63));
        return {static_cast<char>(leads[Next(8)]), trail};
      }
      case 6:
        return std::string(1, static_cast<char>(0xA1 + Next(0xDF - 0xA1 + 1)));
      case 7:
        return "\t";
      default:
        return FRules[Next(static_cast<int>(FRules.size()))];
    }
  }

  std::string Line(int maxCharacters) {
    std::string s;
    int n = Next(maxCharacters + 1);
    for (int i = 0; i < n; ++i) s += Character();
    return s;
  }

  TWrapSettings Settings() {
    TWrapSettings s;
    s.WordWrap = true;
    s.WrapByte = 20 + Next(231);
    s.FollowRetMark = Next(2);
    s.FollowPunctuation = Next(2);
    s.Leading = Next(2);
    s.WordBreak = Next(2);
    s.TabSpaceCount = 2 * (1 + Next(4));
    return s;
  }

 private:
  std::mt19937 FRng;
  std::vector<std::string> FRules;
};

// Checks every property of one wrapped line; returns false after the first
// failure so a loop can stop.
bool CheckLine(const std::string& line, const TWrapSettings& s, TLineWrapper& wrapper) {
  SCOPED_TRACE(testing::PrintToString(line) + " W=" + std::to_string(s.WrapByte) +
               " wb=" + std::to_string(s.WordBreak) + " lead=" + std::to_string(s.Leading) +
               " hang=" + std::to_string(s.FollowPunctuation) + " ret=" +
               std::to_string(s.FollowRetMark) + " tab=" + std::to_string(s.TabSpaceCount));
  TEditorStringList rows;
  WrapText(line, rows, s);
  const std::vector<TRowCut> cuts = wrapper.CutLine(line);
  const std::string map = CellMap(line, s.Delimiters, s.Layout());
  const int w = s.WrapByte;
  const int widest = w + (s.FollowPunctuation ? 3 : 0);

  EXPECT_EQ(wrapper.CountRows(line), rows.Count());
  EXPECT_EQ(CountRows(line, s), rows.Count());
  if (static_cast<int>(cuts.size()) != rows.Count()) {
    ADD_FAILURE() << "cuts " << cuts.size() << " rows " << rows.Count();
    return false;
  }
  std::string joined;
  for (int i = 0; i < rows.Count(); ++i) {
    const std::string& text = rows.StringRef(i);
    const TRowCut& cut = cuts[i];
    const bool last = i == rows.Count() - 1;
    EXPECT_EQ(rows.EndKind(i), last ? ekLineBreak : ekWrapped) << "row " << i;
    EXPECT_EQ(cut.FirstByte, static_cast<int>(joined.size())) << "row " << i;
    EXPECT_EQ(line.substr(cut.FirstByte, cut.ByteCount), text) << "row " << i;
    // The row starts on the cell its bytes start on, which is neither the
    // right half of a character nor a tab's filler.
    EXPECT_EQ(cut.FirstCell, DisplayWidth(line.substr(0, joined.size()), s.Layout()))
        << "row " << i;
    EXPECT_FALSE(IsTrailByte(line, static_cast<int>(joined.size()) + 1)) << "row " << i;
    if (cut.FirstCell < static_cast<int>(map.size())) {
      EXPECT_NE(map[cut.FirstCell], ccTabFill) << "row " << i;
      EXPECT_NE(map[cut.FirstCell], ccRightHalf) << "row " << i;
    }
    EXPECT_LE(cut.CellCount, widest) << "row " << i;
    if (!last) {
      // The backing-up rules never leave a row shorter than a third.
      EXPECT_GE(cut.CellCount, w / 3) << "row " << i;
      EXPECT_FALSE(text.empty()) << "row " << i;
    }
    joined += text;
  }
  EXPECT_EQ(joined, line);
  // What is left after the last cut is narrower than the width (with
  // FollowRetMark the last cut row itself may carry the line break).
  if (!s.FollowRetMark) {
    EXPECT_LT(cuts.back().CellCount, w);
  }
  return !testing::Test::HasFailure();
}

TEST(WrapProperty, RandomLinesWrapConsistently) {
  TLineMaker maker(0x7a4e);
  for (int round = 0; round < 300; ++round) {
    TWrapSettings s = maker.Settings();
    TLineWrapper wrapper(s);
    for (int k = 0; k < 10; ++k) {
      std::string line = maker.Line(s.WrapByte * 2);
      ASSERT_TRUE(CheckLine(line, s, wrapper)) << "round " << round;
    }
  }
}

// Near the width, where the rules decide most.
TEST(WrapProperty, LinesAroundTheWidthAtTwenty) {
  TLineMaker maker(20);
  for (int round = 0; round < 3000; ++round) {
    TWrapSettings s = maker.Settings();
    s.WrapByte = 20;
    TLineWrapper wrapper(s);
    std::string line;
    while (DisplayWidth(line, s.Layout()) < 17 + maker.Next(30)) line += maker.Character();
    ASSERT_TRUE(CheckLine(line, s, wrapper)) << "round " << round;
  }
}

TEST(WrapProperty, WrappingAWholeTextEqualsWrappingEachLine) {
  TLineMaker maker(31337);
  for (int round = 0; round < 100; ++round) {
    TWrapSettings s = maker.Settings();
    std::string text;
    std::vector<std::string> lines;
    int n = 1 + maker.Next(8);
    for (int i = 0; i < n; ++i) {
      lines.push_back(maker.Line(s.WrapByte));
      static const char* breaks[] = {"\r\n", "\r", "\n"};
      text += lines.back() + breaks[maker.Next(3)];
    }
    TEditorStringList whole;
    WrapText(text, whole, s);
    std::vector<std::string> expected;
    for (const std::string& line : lines) {
      TEditorStringList part;
      WrapText(line, part, s);
      for (int i = 0; i < part.Count(); ++i) expected.push_back(part.StringRef(i));
    }
    ASSERT_EQ(whole.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < whole.Count(); ++i) EXPECT_EQ(whole.StringRef(i), expected[i]);
  }
}

// Random bytes of every value, in exact-size heap buffers so that the
// sanitizer build sees any read past an end.
TEST(WrapFuzz, RandomBytesInExactBuffers) {
  std::mt19937 rng(0xF022);
  const TCharSet delimiters = DefaultDelimiters();
  for (int round = 0; round < 4000; ++round) {
    size_t n = rng() % 300;
    std::unique_ptr<char[]> buffer(new char[n ? n : 1]);
    for (size_t i = 0; i < n; ++i) {
      // Skew towards lead bytes, tabs and rule bytes.
      unsigned r = rng() % 8;
      buffer[i] = static_cast<char>(r == 0 ? 0x81 : r == 1 ? '\t' : r == 2 ? 0x82 : rng() % 256);
    }
    std::string_view line(buffer.get(), n);
    TWrapSettings s;
    s.WordWrap = true;
    s.WrapByte = 20 + static_cast<int>(rng() % 40);
    s.FollowRetMark = rng() % 2;
    s.FollowPunctuation = rng() % 2;
    s.Leading = rng() % 2;
    s.WordBreak = rng() % 2;
    s.TabSpaceCount = 2 * (1 + static_cast<int>(rng() % 4));
    TLineWrapper wrapper(s);
    std::string joined;
    for (const TRowCut& cut : wrapper.CutLine(line)) {
      ASSERT_LE(static_cast<size_t>(cut.FirstByte + cut.ByteCount), n);
      joined += line.substr(cut.FirstByte, cut.ByteCount);
    }
    ASSERT_EQ(joined, line) << round;

    const std::string map = CellMap(line, delimiters, s.Layout());
    ASSERT_EQ(ExpandTabs(line, s.Layout()).size(), map.size());
    ASSERT_EQ(DisplayWidth(line, s.Layout()), static_cast<int>(map.size()));
    TEditorAttributeArray cursor(line, map);
    while (cursor.Code() != ccEnd) {
      std::string_view c = cursor.CurChar();
      ASSERT_LE(c.size(), 2u);
      cursor.NextChar();
      cursor.Next();
    }
    (void)IsTrailByte(line, static_cast<int>(rng() % (n + 2)));
    (void)LeadingBlankWidth(line);
    std::unique_ptr<char[]> chBuffer(new char[2]);
    chBuffer[0] = static_cast<char>(rng() % 256);
    chBuffer[1] = static_cast<char>(rng() % 256);
    std::string_view ch(chBuffer.get(), 1 + rng() % 2);
    ASSERT_EQ(TRuleChars(line).Contains(ch), ContainsChar(ch, line));

    TEditorStringList lines;
    SplitText(std::string(line), lines);
    std::string rebuilt;
    for (int i = 0; i < lines.Count(); ++i) rebuilt += lines.StringRef(i);
    std::string withoutBreaks;
    for (char b : line)
      if (b != '\r' && b != '\n') withoutBreaks += b;
    ASSERT_EQ(rebuilt, withoutBreaks);
  }
}

}  // namespace
}  // namespace tarn
