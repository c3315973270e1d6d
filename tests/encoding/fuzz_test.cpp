// Long random-input runs of every function against the literal byte-by-byte
// models, on exact-size heap buffers so that any read past the input is seen
// by the address sanitizer.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "encoding/jconvert.h"
#include "encoding/pipeline.h"
#include "platform/portable/exceptions.h"
#include "tests/encoding/byte_text.h"
#include "tests/encoding/reference_codes.h"

namespace tarn {
namespace {

using testing_bytes::Hex;

// Input made of the pieces the algorithms care about: ASCII runs long and
// short, Shift_JIS and EUC pairs, half-width katakana with and without marks,
// escapes whole and cut, line breaks, control bytes and any byte at all.
class TTextMaker {
 public:
  explicit TTextMaker(uint32_t seed) : rng_(seed) {}

  std::string Make(size_t pieces) {
    std::string s;
    for (size_t i = 0; i < pieces; ++i) AddPiece(s);
    return s;
  }

 private:
  unsigned Pick(unsigned lo, unsigned hi) {
    return std::uniform_int_distribution<unsigned>(lo, hi)(rng_);
  }
  char Byte(unsigned lo, unsigned hi) { return static_cast<char>(Pick(lo, hi)); }

  void AddPiece(std::string& s) {
    static const char* const kEscapes[] = {"\x1b$B", "\x1b$@", "\x1b(J", "\x1b(B", "\x1b(I",
                                           "\x1b$",  "\x1b(",  "\x1b",   "\x1b$A", "\x1bx"};
    switch (Pick(0, 13)) {
      case 0:
      case 1: {  // ASCII run, sometimes long enough for the word paths
        const unsigned len = Pick(0, 1) ? Pick(0, 7) : Pick(8, 70);
        for (unsigned i = 0; i < len; ++i) s += Byte(0x20, 0x7E);
        break;
      }
      case 2:  // Shift_JIS pair, valid lead with any trail
        s += Pick(0, 1) ? Byte(0x81, 0x9F) : Byte(0xE0, 0xFC);
        s += Pick(0, 3) ? Byte(0x40, 0xFC) : Byte(0x00, 0xFF);
        break;
      case 3:  // EUC pair
        s += Byte(0xA1, 0xFE);
        s += Byte(0xA1, 0xFE);
        break;
      case 4:  // half-width katakana, maybe with a mark
        s += Byte(0xA1, 0xDF);
        if (Pick(0, 1)) s += Pick(0, 1) ? '\xde' : '\xdf';
        break;
      case 5:
        s += "\x8e";
        s += Byte(0x00, 0xFF);
        break;
      case 6:
        s += kEscapes[Pick(0, 9)];
        break;
      case 7: {
        static const char* const kBreaks[] = {"\r\n", "\r", "\n"};
        s += kBreaks[Pick(0, 2)];
        break;
      }
      case 8:  // control byte
        s += Byte(0x00, 0x1F);
        break;
      case 9:
        s += '\xff';
        break;
      case 10:  // the undecided pair that starts a look-ahead scan
        s += Byte(0xA1, 0xDF);
        s += Byte(0xE0, 0xEF);
        break;
      default:
        s += Byte(0x00, 0xFF);
        break;
    }
  }

  std::mt19937 rng_;
};

// An input on the heap, exactly as long as its bytes.
class TExactBuffer {
 public:
  explicit TExactBuffer(const std::string& s) : size_(s.size()), bytes_(new char[s.size()]) {
    std::copy(s.begin(), s.end(), bytes_.get());
  }
  std::string_view View() const { return {bytes_.get(), size_}; }

 private:
  size_t size_;
  std::unique_ptr<char[]> bytes_;
};

// Plain ASCII now and then, so the detector runs past the binary window.
std::string WithAsciiPrefix(std::mt19937& rng, std::string s) {
  if (rng() % 4 == 0) s = std::string(BinaryCheckLength + rng() % 64, 'a') + s;
  return s;
}

TEST(EncodingFuzz, EveryFunctionMatchesTheByteModels) {
  TTextMaker maker(20240601);
  std::mt19937 rng(7);
  constexpr int kRounds = 10000;
  std::set<int> codesSeen;
  for (int round = 0; round < kRounds; ++round) {
    const size_t pieces = round % 50 == 0 ? 400 + rng() % 400 : rng() % 40;
    const std::string text = WithAsciiPrefix(rng, maker.Make(pieces));
    const TExactBuffer buffer(text);
    const std::string_view in = buffer.View();

    const int code = reference::Detect(in);
    codesSeen.insert(code);
    ASSERT_EQ(static_cast<int>(DetectKanjiCode(in)), code) << Hex(text);
    ASSERT_EQ(SjisToJis(in), reference::SjisToJis(in)) << Hex(text);
    ASSERT_EQ(SjisToEuc(in), reference::SjisToEuc(in)) << Hex(text);
    ASSERT_EQ(JisToSjis(in), reference::JisToSjis(in)) << Hex(text);
    ASSERT_EQ(EucToSjis(in), reference::EucToSjis(in)) << Hex(text);
    ASSERT_EQ(static_cast<int>(DetectLineBreak(in)), reference::LineBreak(in)) << Hex(text);
    for (int target = 1; target <= 3; ++target) {
      ASSERT_EQ(ConvertLineBreaks(in, static_cast<TLineBreak>(target)),
                reference::ConvertBreaks(in, target))
          << Hex(text);
    }
    for (int code = 0; code <= 2; ++code) {
      for (int style = 0; style <= 3; ++style) {
        ASSERT_EQ(ConvertText(in, static_cast<TFileCode>(code), static_cast<TLineBreak>(style)),
                  reference::Pipeline(in, code, style))
            << Hex(text);
      }
    }
    bool thrownChecked = false;
    for (size_t pos = 0; pos < in.size(); ++pos) {
      const unsigned c = static_cast<unsigned char>(in[pos]);
      size_t p = pos;
      if (c >= 0xA1 && c <= 0xDF) {
        size_t q = pos;
        const auto [row, cell] = reference::Kana(in, q);
        ASSERT_EQ(HankanaToJis(in, p),
                  (TBytePair{static_cast<uint8_t>(row), static_cast<uint8_t>(cell)}))
            << Hex(text);
        ASSERT_EQ(p, q) << Hex(text);
      } else if (!thrownChecked) {
        // Exceptions are slow; one rejected position a round is enough.
        thrownChecked = true;
        ASSERT_THROW(HankanaToJis(in, p), EConvertError) << Hex(text);
        ASSERT_EQ(p, pos);
      }
    }
  }
  // The input reached every outcome of the detector.
  EXPECT_EQ(codesSeen.size(), 7u);
}

// Checks every function on one input against the models.
void ExpectAllMatch(std::string_view in) {
  ASSERT_EQ(static_cast<int>(DetectKanjiCode(in)), reference::Detect(in)) << Hex(in);
  ASSERT_EQ(SjisToJis(in), reference::SjisToJis(in)) << Hex(in);
  ASSERT_EQ(SjisToEuc(in), reference::SjisToEuc(in)) << Hex(in);
  ASSERT_EQ(JisToSjis(in), reference::JisToSjis(in)) << Hex(in);
  ASSERT_EQ(EucToSjis(in), reference::EucToSjis(in)) << Hex(in);
  for (int target = 1; target <= 3; ++target) {
    ASSERT_EQ(ConvertLineBreaks(in, static_cast<TLineBreak>(target)),
              reference::ConvertBreaks(in, target))
        << Hex(in);
  }
}

// The converters take long inputs in 64-byte blocks; every suffix of a text
// puts each of its characters at every offset of a block, and every prefix
// moves the end of the text across the last blocks.
TEST(EncodingFuzz, EveryBlockAlignmentMatchesTheModels) {
  TTextMaker maker(31337);
  for (int round = 0; round < 12; ++round) {
    const std::string text = maker.Make(120);
    for (size_t cut = 0; cut < std::min<size_t>(text.size(), 140); ++cut) {
      const TExactBuffer suffix(text.substr(cut));
      ExpectAllMatch(suffix.View());
      const TExactBuffer prefix(text.substr(0, text.size() - cut));
      ExpectAllMatch(prefix.View());
    }
  }
}

// Text that stays undecided for long: EUC-style pairs in A1-EF, half-width
// katakana after 8E, ASCII and line breaks, now and then one byte of any
// value or an escape, so the detector's scan reaches far and then meets every kind of byte.
TEST(EncodingFuzz, LongUndecidedTextMatchesTheDetectorModel) {
  std::mt19937 rng(4242);
  std::set<int> codesSeen;
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    const size_t length = 64 + rng() % 1500;
    const unsigned noise = 50 + rng() % 2000;
    while (text.size() < length) {
      const unsigned kind = rng() % 100;
      if (kind < 45) {
        text += static_cast<char>(0xA1 + rng() % 0x4F);
        text += static_cast<char>(0xA1 + rng() % 0x4F);
      } else if (kind < 50) {
        text += '\x8e';
        text += static_cast<char>(0xA1 + rng() % 0x3F);
      } else if (kind < 90) {
        text += static_cast<char>(0x20 + rng() % 0x5F);
      } else {
        text += rng() % 2 ? "\r\n" : "\n";
      }
      if (rng() % noise == 0) text += static_cast<char>(rng() % 256);
      if (rng() % (4 * noise) == 0) text += rng() % 2 ? "\x1b$B" : "\x1b$@";
    }
    const TExactBuffer buffer(text);
    const int code = reference::Detect(buffer.View());
    codesSeen.insert(code);
    ASSERT_EQ(static_cast<int>(DetectKanjiCode(buffer.View())), code) << Hex(text);
  }
  // Undecided to the end, and each decision, all came up.
  for (int code : {kcBinary, kcJis, kcJisOld, kcEuc, kcSjis, kcEucOrSjis}) {
    EXPECT_TRUE(codesSeen.count(code)) << code;
  }
}

// Every kind of pair, and a byte of every value after an undecided pair, at
// every offset of the detector's 64-byte blocks, behind undecided text.
TEST(EncodingFuzz, EveryPairAtEveryBlockOffsetMatchesTheDetectorModel) {
  const std::string leads = "\x8e\xa1\xb0\xdf\xe0\xef\x80\xa0";
  for (char lead : leads) {
    for (int second = 0; second < 256; ++second) {
      for (size_t at = 0; at < 140; ++at) {
        std::string text = std::string(at % 2, 'a');
        while (text.size() < at) text += "\xb0\xa1";
        text.resize(at);
        text += lead;
        text += static_cast<char>(second);
        text += std::string(70, 'b');
        const TExactBuffer buffer(text);
        ASSERT_EQ(static_cast<int>(DetectKanjiCode(buffer.View())),
                  reference::Detect(buffer.View()))
            << Hex(text);
      }
    }
  }
}

TEST(EncodingFuzz, PairFunctionsMatchTheFormulasForAllBytes) {
  for (unsigned a = 0; a < 256; ++a) {
    for (unsigned b = 0; b < 256; ++b) {
      const auto ua = static_cast<uint8_t>(a);
      const auto ub = static_cast<uint8_t>(b);
      const auto [s1, s2] = reference::JisPair(a, b);
      ASSERT_EQ(JisPairToSjis(ua, ub),
                (TBytePair{static_cast<uint8_t>(s1), static_cast<uint8_t>(s2)}));
      const auto [j1, j2] = reference::SjisPair(a, b);
      ASSERT_EQ(SjisPairToJis(ua, ub),
                (TBytePair{static_cast<uint8_t>(j1), static_cast<uint8_t>(j2)}));
    }
  }
}

// Valid Shift_JIS text survives both trips: to EUC and back exactly, to JIS
// and back with each half-width katakana (and a mark it joins) in its
// full-width form.
TEST(EncodingFuzz, ValidShiftJisRoundTrips) {
  std::mt19937 rng(99);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    const int length = static_cast<int>(rng() % 200);
    for (int i = 0; i < length; ++i) {
      switch (rng() % 4) {
        case 0:
          text += static_cast<char>(0x20 + rng() % 0x5F);
          break;
        case 1:
          text += testing_bytes::PairBytes(JisPairToSjis(static_cast<uint8_t>(0x21 + rng() % 94),
                                                         static_cast<uint8_t>(0x21 + rng() % 94)));
          break;
        case 2:
          text += static_cast<char>(0xA1 + rng() % 63);
          if (rng() % 3 == 0) text += static_cast<char>(0xDE + rng() % 2);
          break;
        default:
          text += rng() % 2 ? "\r\n" : "\n";
          break;
      }
    }
    std::string fullWidth;
    for (size_t p = 0; p < text.size();) {
      const unsigned c = static_cast<unsigned char>(text[p]);
      if (c < 0x80) {
        fullWidth += text[p++];
      } else if (c >= 0xA1 && c <= 0xDF) {
        const auto [row, cell] = reference::Kana(text, p);
        const auto [s1, s2] = reference::JisPair(row, cell);
        reference::Put(fullWidth, s1, s2);
      } else {
        fullWidth += text.substr(p, 2);
        p += 2;
      }
    }
    const TExactBuffer buffer(text);
    ASSERT_EQ(Hex(EucToSjis(SjisToEuc(buffer.View()))), Hex(text));
    ASSERT_EQ(Hex(JisToSjis(SjisToJis(buffer.View()))), Hex(fullWidth));
  }
}

}  // namespace
}  // namespace tarn
