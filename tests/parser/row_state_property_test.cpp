// Property: a row tokenized from its saved state (states computed row by row
// from the top with ParseRow) is coloured exactly as the same bytes are when
// the whole logical line is tokenized at once, over random texts cut into
// wrapped rows at random character boundaries.
//
// The saved state is a token kind and a bracket state, so it cannot say how
// much of a multi-byte opener was on the row above. Cuts inside these few
// texts are left out: a hex prefix ("0x"), "#$", an exponent's "e" and its
// sign, a region's closing text (after such a cut the next row starts
// afresh, which colours the rest of the closing text as ordinary bytes), and
// an opening text whose own tail forms the closing text ("<!-->", "(*)"; the
// next row resumes the region from inside the opener and closes it there).
// Rows other than a line's last are at least as long as the longest word,
// number, URL or mail address, as wrapped rows are in practice, so that the
// look-ahead over the next row sees every such token whole. The blanks at
// the start of a row are not compared: a token resumed on a row begins after
// them (they are skipped before every token), so they keep the editor's
// colours even inside a string or region.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "editor/text/lead_bytes.h"
#include "editor/parser/editor_parser.h"
#include "editor/parser/parse_row.h"
#include "row_tokens.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

constexpr int kMinRow = 16;  // longer than every piece that needs look-ahead
constexpr int kMaxRow = 30;

TTestEditor& PropertyEditor() {
  static TTestEditor editor = [] {
    TTestEditor e;
    e.AddBracket("<!--", "-->");
    e.AddBracket("(*", "*)");
    e.SetQuotation("\"");
    e.SetCommenter("//");
    e.SetHexPrefix("0x");
    e.SetControlCode(true);
    e.SetMail(true);
    e.SetUrl(true);
    e.AddReserveWord("begin");
    e.AddReserveWord("End");
    e.AddReserveWord("\x93\xfa\x96\x7b");  // 日本
    return e;
  }();
  return editor;
}

class TTextMaker {
 public:
  explicit TTextMaker(uint32_t Seed) : FRandom(Seed) {}

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(FRandom); }
  template <typename T>
  const T& Pick(const std::vector<T>& v) {
    return v[Below(static_cast<int>(v.size()))];
  }

  // Free text for strings and regions: letters, blanks, double-byte
  // characters, and (in strings) doubled quotes; never a closing text.
  std::string Content(bool InString) {
    static const std::vector<std::string> bits = {
        "a", "b",  " ",  "  ", "x1", "\x82\xa0", "\x8a\xbf", "\x83\x4a", "<",
        ">", "//", "\t", "@",  ".",  "\xb1",     "\x81\x5b", "#"};
    std::string s;
    for (int n = Below(8); n > 0; --n) s += (InString && Below(4) == 0) ? "\"\"" : Pick(bits);
    return s;
  }

  std::string Piece() {
    static const std::vector<std::string> words = {"abc", "begin",  "END",      "end", "x_1",
                                                   "Zz9", "ending", "beginner", "_"};
    static const std::vector<std::string> numbers = {
        "12", "3.25", "7.", "1.5e+3", "2e-7", "9E10", "0x1F", "0X2a", "#12", "#$AF", "#", "4.e2"};
    static const std::vector<std::string> links = {"ab@cd.ef",     "x.y@z.w",         "a-b@c.d",
                                                   "http://a.b/c", "https://x.y?z=1", "www.q.r",
                                                   "ftp://f.g"};
    static const std::vector<std::string> doubleBytes = {
        "\x82\xa0\x82\xa2\x81\x5b",          // あいー
        "\x82\xaa\x82\xf1",                  // がん
        "\x83\x41\x83\x43\x83\x94\x81\x5b",  // アイヴー
        "\x8a\xbf\x8e\x9a",                  // 漢字
        "\x93\xfa\x96\x7b",                  // 日本
        "\x93\xfa\x96\x7b\x8c\xea",          // 日本語
        "\x82\x50\x82\x51\x81\x43\x82\x52",  // １２，３
        "\x82\x60\x82\x61\x82\x83",          // ＡＢｃ
        "\x81\x41\x81\x42\x81\x75",          // 、。「
        "\xb1\xb2\xb0",                      // ｱｲｰ
        "\xa1\xa2",                          // ｡｢
        "\x83\x9f",                          // Α
    };
    static const std::vector<std::string> symbols = {"(", ")", "+", ";", "=",  ",", "<",
                                                     ">", "-", "&", "!", "\t", "$", "*"};
    switch (Below(10)) {
      case 0:
      case 1:
        return Pick(words);
      case 2:
        return Pick(numbers);
      case 3:
        return Pick(links);
      case 4:
      case 5:
        return Pick(doubleBytes);
      case 6:
        return Pick(symbols);
      case 7:
        return "\"" + Content(true) + (Below(6) ? "\"" : "");
      case 8: {
        bool comment = Below(2);
        std::string left = comment ? "<!--" : "(*";
        std::string right = comment ? "-->" : "*)";
        return left + Content(false) + (Below(4) ? right : "");
      }
      default:
        return Below(3) ? Pick(words) : "// " + Content(false);
    }
  }

  std::string Line() {
    static const std::vector<std::string> separators = {" ", "  ", "\t", "\x81\x40", "("};
    std::string line;
    for (int n = 1 + Below(24); n > 0; --n) {
      if (!line.empty()) line += Pick(separators);
      line += Piece();
    }
    return line;
  }

  // Where the line may be cut: character boundaries outside the texts that
  // the saved state cannot continue.
  static std::vector<bool> CutAllowed(const std::string& line) {
    std::vector<bool> ok(line.size() + 1, false);
    for (size_t i = 0; i < line.size();) {
      ok[i] = true;
      i += (IsLeadByte(line[i]) && i + 1 < line.size()) ? 2 : 1;
    }
    auto forbid = [&](const std::string& what) {
      for (size_t at = line.find(what); at != std::string::npos; at = line.find(what, at + 1))
        for (size_t k = 1; k < what.size(); ++k) ok[at + k] = false;
    };
    for (const char* what :
         {"0x", "0X", "#$", "e+", "e-", "E+", "E-", "-->", "*)", "<!-->", "<!--->", "(*)"})
      forbid(what);
    return ok;
  }

  // The line cut into rows of kMinRow..kMaxRow bytes (the last may be
  // shorter), all but the last wrapped.
  std::vector<TRow> Cut(const std::string& line) {
    std::vector<bool> ok = CutAllowed(line);
    std::vector<TRow> rows;
    size_t start = 0;
    while (line.size() - start > static_cast<size_t>(kMaxRow)) {
      std::vector<size_t> cuts;
      for (size_t c = start + kMinRow; c <= start + kMaxRow && c < line.size(); ++c)
        if (ok[c]) cuts.push_back(c);
      if (cuts.empty()) break;  // no place to cut: the rest is one long row
      size_t cut = Pick(cuts);
      rows.push_back({line.substr(start, cut - start), true});
      start = cut;
    }
    rows.push_back({line.substr(start), false});
    return rows;
  }

 private:
  std::mt19937 FRandom;
};

const TEditorColor* const kBlank = FakeColor(63);
const TEditorColor* const kUnchecked = FakeColor(62);

bool IsSkippedBlank(char c) {
  unsigned char b = static_cast<unsigned char>(c);
  return b >= 0x01 && b <= 0x20 && b != 0x09;
}

// Colours of the whole text, logical line by logical line, with a region
// open at the end of a line carried into the next.
std::vector<const TEditorColor*> WholeLineColors(TEditorParser& parser,
                                                 const std::vector<std::string>& lines) {
  std::vector<const TEditorColor*> colors;
  TTokenKind resume = 0;
  int32_t bracket = -1;
  for (const std::string& line : lines) {
    std::vector<const TEditorColor*> lineColors(line.size(), kBlank);
    parser.Reset(line.c_str(), &PropertyEditor(), resume, bracket);
    resume = 0;
    bracket = -1;
    for (size_t guard = 0; parser.TokenKind() != tkEnd && guard <= line.size(); ++guard) {
      for (int i = parser.TokenPos(); i < parser.TokenPos() + parser.TokenLength(); ++i)
        lineColors[i] = parser.TokenColor();
      if (parser.TokenKind() == tkBracket && parser.BracketState() >= 0) {
        resume = tkBracket;
        bracket = parser.BracketState();
      }
      parser.NextToken();
    }
    colors.insert(colors.end(), lineColors.begin(), lineColors.end());
  }
  return colors;
}

// Colours as the painter draws them, row by row from the saved states.
std::vector<const TEditorColor*> RowColors(TEditorParser& parser, const std::vector<TRow>& rows) {
  std::vector<TRowState> states = RowStates(parser, rows, &PropertyEditor());
  std::vector<const TEditorColor*> colors;
  for (size_t r = 0; r < rows.size(); ++r) {
    const int len = static_cast<int>(rows[r].Text.size());
    std::vector<const TEditorColor*> rowColors(len, kBlank);
    ForEachRowToken(parser, rows, r, states[r], &PropertyEditor(), [&](TEditorParser& p) {
      for (int i = p.TokenPos(); i < std::min(len, p.TokenPos() + p.TokenLength()); ++i)
        rowColors[i] = p.TokenColor();
    });
    for (int i = 0; i < len && IsSkippedBlank(rows[r].Text[i]); ++i) rowColors[i] = kUnchecked;
    colors.insert(colors.end(), rowColors.begin(), rowColors.end());
  }
  return colors;
}

std::string Describe(const std::vector<TRow>& rows) {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  for (const TRow& r : rows) {
    out += "\n  ";
    for (unsigned char c : r.Text) out += std::string{hex[c >> 4], hex[c & 15]};
    out += r.Wrapped ? " ~" : " |";
  }
  return out;
}

TEST(RowStateProperty, RowsFromSavedStatesColourLikeWholeLines) {
  TTextMaker maker(20240611u);
  TEditorParser whole("", -1, &PropertyEditor());
  TEditorParser byRow("", -1, &PropertyEditor());
  int wrappedRows = 0;
  for (int doc = 0; doc < 10000; ++doc) {
    std::vector<std::string> lines;
    std::vector<TRow> rows;
    for (int n = 1 + maker.Below(4); n > 0; --n) {
      lines.push_back(maker.Line());
      for (TRow& row : maker.Cut(lines.back())) rows.push_back(row);
    }
    for (const TRow& r : rows) wrappedRows += r.Wrapped;
    std::vector<const TEditorColor*> expected = WholeLineColors(whole, lines);
    std::vector<const TEditorColor*> actual = RowColors(byRow, rows);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      if (actual[i] != kUnchecked && actual[i] != expected[i]) {
        size_t at = i, r = 0;
        while (at >= rows[r].Text.size()) at -= rows[r++].Text.size();
        ADD_FAILURE() << "document " << doc << ", byte " << i << " (row " << r << ", index " << at
                      << "): " << Describe(rows);
        break;
      }
    }
    if (HasFailure()) break;
  }
  // The texts really were cut, many times.
  EXPECT_GT(wrappedRows, 20000);
}

}  // namespace
}  // namespace tarn::test
