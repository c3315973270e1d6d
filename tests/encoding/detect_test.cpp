// The code detector: the binary check, every row of the classification, the
// look-ahead scan and the points where the scan stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "encoding/jconvert.h"
#include "tests/encoding/byte_text.h"

namespace tarn {
namespace {

using namespace std::string_literals;
using testing_bytes::Hex;

struct TDetectCase {
  const char* name;
  std::string text;
  TKanjiCode expected;
};

// gtest prints a parameter through this operator, so a failing case is shown by its name. It must
// stay in the namespace of TDetectCase to be found.
std::ostream& operator<<(std::ostream& os, const TDetectCase& c) {
  return os << c.name;
}

class DetectKanjiCodeTest : public ::testing::TestWithParam<TDetectCase> {};

TEST_P(DetectKanjiCodeTest, Classifies) {
  const TDetectCase& c = GetParam();
  // The bytes go into the message as hex, because many cases are not printable text.
  EXPECT_EQ(DetectKanjiCode(c.text), c.expected) << Hex(c.text);
}

// The s suffix makes strings that keep embedded NUL bytes, where a plain literal would end at the
// first one. Some literals are split because a hex escape takes in every hex digit after it:
// "\x82" followed directly by a would be read as one escape. An escape sequence counts as JIS only
// with its final byte, and the first deciding sequence wins: 82 A0 before ESC $ B gives kcSjis,
// while the undecided B1 B2 before it still lets kcJis through.
const std::vector<TDetectCase> kEscapes = {
    {"empty", "", kcNone},
    {"ascii", "Hello, world.\r\n"s, kcNone},
    {"jis_at_start", "\x1b$B$\"\x1b(B"s, kcJis},
    {"jis_after_ascii", "abc\x1b$B"s, kcJis},
    {"jis_old", "\x1b$@$\"\x1b(J"s, kcJisOld},
    {"dollar_escape_other_final_is_skipped",
     "\x1b$\x82"s
     "a"s,
     kcNone},
    {"dollar_escape_other_final_then_sjis", "\x1b$A\x82\xa0"s, kcSjis},
    {"escape_not_dollar_skips_one_byte",
     "\x1b\x82"s
     "ab"s,
     kcNone},
    {"escape_paren_then_sjis", "\x1b(\x82\xa0"s, kcSjis},
    {"escape_dollar_at_end", "a\x1b$"s, kcNone},
    {"escape_dollar_then_final_past_end", "\x1b$"s, kcNone},
    {"jis_after_undecided", "\xb1\xb2\x1b$B"s, kcJis},
    {"sjis_decides_before_jis", "\x82\xa0\x1b$B"s, kcSjis},
};
// The case name becomes part of the test name, so it may hold only letters, digits and underscores
// and must be unique within its table.
INSTANTIATE_TEST_SUITE_P(DetectEscapes, DetectKanjiCodeTest, ::testing::ValuesIn(kEscapes),
                         [](const auto& info) { return std::string(info.param.name); });

// The 600 letters push a byte past the window of the binary check. A NUL there still gives
// kcBinary if the scan arrives undecided, but not once 82 A0 has settled on kcSjis. The last byte
// is outside the check as well: "ab" and a NUL is kcNone, and B1 with a final NUL is classified as
// a pair, giving kcSjis.
const std::vector<TDetectCase> kBinary = {
    {"nul_inside", "a\0b"s, kcBinary},
    {"bel_first",
     "\x07"
     "a"s,
     kcBinary},
    {"backspace_is_text",
     "\x08"
     "a"s,
     kcNone},
    {"ff_first",
     "\xff"
     "a"s,
     kcBinary},
    {"nul_as_last_byte_not_examined", "ab\0"s, kcNone},
    {"nul_before_sjis_in_check_window", "\x82\xa0\0x"s, kcBinary},
    {"nul_beyond_window_reached_undecided", std::string(600, 'a') + "\0b"s, kcBinary},
    {"nul_beyond_window_after_decision", "\x82\xa0"s + std::string(600, 'a') + "\0b"s, kcSjis},
    {"nul_beyond_window_after_undecided_pair", "\xb1\xb2"s + std::string(600, 'a') + "\0b"s,
     kcBinary},
    {"ff_after_lead_is_window_binary",
     "\xb1\xff"s
     "a"s,
     kcBinary},
    {"ff_as_last_byte_after_kana", "\xb1\xff"s, kcNone},
    {"nul_as_last_byte_after_kana", "\xb1\0"s, kcSjis},
};
INSTANTIATE_TEST_SUITE_P(DetectBinary, DetectKanjiCodeTest, ::testing::ValuesIn(kBinary),
                         [](const auto& info) { return std::string(info.param.name); });

// The first byte picks the rule and the second decides. After E0, for example, 40 or A0 gives
// kcSjis, FD gives kcEuc, A1 to FC leaves kcEucOrSjis, and 7F changes nothing. An undecided pair
// does not end the scan, so B1 B2 82 A0 ends as kcSjis. Cases with a low second byte start with
// 600 letters, since inside the window that byte alone would make the text binary. 80 and A0 are
// passed singly: if 80 took its neighbour along, 80 82 A0 would leave only a last byte, which is
// not classified, and give kcNone.
const std::vector<TDetectCase> kLeadBytes = {
    {"sjis_81", "\x81\x40"s, kcSjis},
    {"sjis_8d", "\x8d\x40"s, kcSjis},
    {"sjis_8f", "\x8f\xa1"s, kcSjis},
    {"sjis_9f", "\x9f\xfc"s, kcSjis},
    {"x8e_40", "\x8e\x40"s, kcSjis},
    {"x8e_7e", "\x8e\x7e"s, kcSjis},
    {"x8e_7f_unchanged", "\x8e\x7f"s, kcNone},
    {"x8e_80", "\x8e\x80"s, kcSjis},
    {"x8e_a0", "\x8e\xa0"s, kcSjis},
    {"x8e_a1", "\x8e\xa1"s, kcEucOrSjis},
    {"x8e_df", "\x8e\xdf"s, kcEucOrSjis},
    {"x8e_e0", "\x8e\xe0"s, kcSjis},
    {"x8e_fc", "\x8e\xfc"s, kcSjis},
    {"x8e_fd_unchanged", "\x8e\xfd"s, kcNone},
    {"x8e_3f_unchanged", "\x8e?"s, kcNone},
    {"x8e_skips_its_next_byte",
     "\x8e\xfd"s
     "a"s,
     kcNone},
    {"x8e_skips_low_next_byte",
     std::string(600, 'a') + "\x8e\x05"s
                             "a"s,
     kcNone},
    {"kana_f0", "\xa1\xf0"s, kcEuc},
    {"kana_fe", "\xdf\xfe"s, kcEuc},
    {"kana_a1", "\xa1\xa1"s, kcEucOrSjis},
    {"kana_df", "\xdf\xdf"s, kcEucOrSjis},
    {"kana_then_ascii",
     "\xb1"
     "a"s,
     kcSjis},
    {"kana_9f", "\xb1\x9f"s, kcSjis},
    {"kana_a0_unchanged", "\xb1\xa0"s, kcNone},
    {"e0_40", "\xe0\x40"s, kcSjis},
    {"ef_7e", "\xef\x7e"s, kcSjis},
    {"e0_80", "\xe0\x80"s, kcSjis},
    {"e0_a0", "\xe0\xa0"s, kcSjis},
    {"e0_fd", "\xe0\xfd"s, kcEuc},
    {"ef_fe", "\xef\xfe"s, kcEuc},
    {"e0_a1", "\xe0\xa1"s, kcEucOrSjis},
    {"e0_fc", "\xe0\xfc"s, kcEucOrSjis},
    {"e0_7f_unchanged", "\xe0\x7f"s, kcNone},
    {"e0_3f_unchanged", "\xe0\x3f"s, kcNone},
    {"e0_low_next_byte_is_skipped",
     std::string(600, 'a') + "\xe0\x05"s
                             "a"s,
     kcNone},
    {"f0", "\xf0\xa1"s, kcEuc},
    {"fe", "\xfe\x41"s, kcEuc},
    {"x80_moves_one", "\x80\x82\xa0"s, kcSjis},
    {"a0_moves_one", "\xa0\xb1\xb2"s, kcEucOrSjis},
    {"last_byte_never_classified", "a\x82"s, kcNone},
    {"last_byte_f0_never_classified", "a\xf0"s, kcNone},
    {"halfwidth_kana_pair_is_undecided", "\xb1\xb2"s, kcEucOrSjis},
    {"undecided_then_sjis", "\xb1\xb2\x82\xa0"s, kcSjis},
    {"undecided_then_euc", "\xa4\xa2\xf0\xa1"s, kcEuc},
    {"euc_hiragana_only", "\xa4\xa2\xa4\xa4\xa4\xa6\r\n"s, kcEucOrSjis},
};
INSTANTIATE_TEST_SUITE_P(DetectLeadBytes, DetectKanjiCodeTest, ::testing::ValuesIn(kLeadBytes),
                         [](const auto& info) { return std::string(info.param.name); });

// A1-DF followed by E0-EF: the bytes from the E0-EF byte on, up to one below 40.
const std::vector<TDetectCase> kLookAhead = {
    {"ends_at_data_end", "\xb1\xe0\xa1"s, kcEucOrSjis},
    {"sjis_81", "\xb1\xe0\x81"s, kcSjis},
    {"sjis_9c", "\xb1\xe0\x9c"s, kcSjis},
    {"x9d_decides_nothing", "\xb1\xe0\x9d"s, kcEucOrSjis},
    {"x9f_decides_nothing", "\xb1\xe0\x9f"s, kcEucOrSjis},
    {"x8e_decides_nothing", "\xb1\xe0\x8e"s, kcEucOrSjis},
    {"euc_fd", "\xb1\xe0\xfd"s, kcEuc},
    {"euc_fe_far_on", "\xb1\xe0\xa1\xa1\xa1\xa1\xa1\xa1\xfe"s, kcEuc},
    {"ascii_40_and_up_continue",
     "\xb1\xe0"
     "AB~\x81"s,
     kcSjis},
    {"stops_at_space_then_main_scan", "\xb1\xe0 \x82\xa0"s, kcSjis},
    {"stops_at_line_break_then_euc", "\xb1\xe0\r\n\xf0\xa1"s, kcEuc},
    {"stopping_byte_is_skipped", "\xb1\xe0\x1b$B"s, kcEucOrSjis},
    {"stopping_nul_is_skipped", std::string(600, 'a') + "\xb1\xe0\0a"s, kcEucOrSjis},
};
// In these cases the look-ahead starts at E0. 81 or 9C there gives kcSjis, FD or FE gives kcEuc,
// and 8E, 9D and 9F are passed over. The byte below 40 that stops it is consumed: in B1 E0 ESC $ B
// the ESC is lost, the rest is plain text, and the result stays kcEucOrSjis. After a space or a
// line break the main scan goes on and can still decide.
INSTANTIATE_TEST_SUITE_P(DetectLookAhead, DetectKanjiCodeTest, ::testing::ValuesIn(kLookAhead),
                         [](const auto& info) { return std::string(info.param.name); });

// The only byte is also the last one, which is neither checked nor classified, so even NUL and FF
// give kcNone. The counter is an int because an unsigned char would never reach 256.
TEST(DetectKanjiCodeSingleByte, EveryValueIsNone) {
  for (int c = 0; c < 256; ++c) {
    EXPECT_EQ(DetectKanjiCode(std::string(1, static_cast<char>(c))), kcNone) << c;
  }
}

// The binary check covers exactly the first BinaryCheckLength bytes; later a
// control byte counts only where the scan reaches it undecided.
TEST(DetectKanjiCodeWindow, ControlByteJustInsideAndOutside) {
  // The two leading bytes make the text longer than the window, so neither index tested is the
  // last byte. They would also decide for kcSjis, which shows that the binary check comes first.
  std::string inside = "\x82\xa0"s + std::string(BinaryCheckLength, 'a');
  inside[BinaryCheckLength - 1] = '\x01';
  EXPECT_EQ(DetectKanjiCode(inside), kcBinary);
  std::string outside = "\x82\xa0"s + std::string(BinaryCheckLength, 'a');
  // One byte further on, the control byte is past the window, and 82 A0 has ended the scan before
  // reaching it.
  outside[BinaryCheckLength] = '\x01';
  EXPECT_EQ(DetectKanjiCode(outside), kcSjis);
}

// The word-at-a-time skip over plain bytes must not jump past a telling byte
// at any offset.
TEST(DetectKanjiCodeWindow, TellingByteAtEveryOffsetOfAsciiRun) {
  const std::vector<std::pair<std::string, TKanjiCode>> probes = {
      {"\x82\xa0"s, kcSjis}, {"\x1b$B"s, kcJis}, {"\xa4\xf0"s, kcEuc}, {"\xb1\xb2"s, kcEucOrSjis}};
  for (const auto& [probe, expected] : probes) {
    // Forty starting points put the probe at each position within an 8-byte word five times. The
    // letters after it keep its bytes away from the end of the text, where the last byte would not
    // count.
    for (size_t at = 0; at < 40; ++at) {
      const std::string text = std::string(at, 'x') + probe + std::string(17, 'y');
      EXPECT_EQ(DetectKanjiCode(text), expected) << Hex(probe) << " at " << at;
    }
  }
  // Nothing in the letters decides, so the scan itself has to find the control byte past the
  // window. The text is 40 bytes longer than the window and the last offset is 23, so the byte is
  // never the final one.
  for (size_t at = BinaryCheckLength; at < BinaryCheckLength + 24; ++at) {
    std::string text(BinaryCheckLength + 40, 'z');
    text[at] = '\x05';
    EXPECT_EQ(DetectKanjiCode(text), kcBinary) << "control byte at " << at;
  }
}

// Converted texts are recognised as the editor needs them on opening.
TEST(DetectKanjiCodeTexts, ConvertedJapaneseText) {
  // The conversions below take Shift_JIS, so the Japanese literals in this test must compile to
  // Shift_JIS bytes.
  const std::string sjis = "日本語のテキスト。\r\n二行目\r\n";
  EXPECT_EQ(DetectKanjiCode(sjis), kcSjis);
  EXPECT_EQ(DetectKanjiCode(SjisToJis(sjis)), kcJis);
  // C6 lies in A1 to DF and FC in F0 to FE, a pair that settles on kcEuc at once.
  EXPECT_EQ(DetectKanjiCode(SjisToEuc(sjis)), kcEuc);  // 日 is C6 FC in EUC
  // These hiragana are A4 followed by A2 to AA in EUC. Both bytes of each pair are also half-width
  // kana in Shift_JIS, so nothing decides between the two.
  EXPECT_EQ(DetectKanjiCode(SjisToEuc("あいうえお\r\n")), kcEucOrSjis);
}

}  // namespace
}  // namespace tarn
