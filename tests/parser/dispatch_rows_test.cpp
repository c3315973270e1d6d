// The two dispatch tables made from the same rows: an object of a known class
// dispatches through its class's direct table, a descendant that overrides
// nothing through the method table and the virtual handlers. On any text,
// settings and resumed kind both must give the same tokens, states and
// colours.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "editor/parser/html_parser.h"
#include "random_settings.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

// Descendants that add nothing: the generic path over the same handlers.
class TPlainDescendant : public TEditorParser {
 public:
  TPlainDescendant(const char* Text, TTokenKind Resume, int32_t Bracket, TParserEditor* Editor)
      : TEditorParser(TDeferStart{}, Text, Resume, Bracket, -2, Editor) {
    Start();
  }
};

// THTMLParser's constructors bind its own direct table; binding again here,
// as of this class, and starting over takes the generic path.
class THtmlDescendant : public THTMLParser {
 public:
  THtmlDescendant(const char* Text, TTokenKind Resume, int32_t Bracket, TParserEditor* Editor)
      : THTMLParser(Text, Resume, Bracket, Editor) {
    Start();
    Reset(Text, Editor, Resume, Bracket);
  }
};

struct TStep {
  TTokenKind Kind;
  int Pos;
  int Length;
  int32_t BracketState;
  int32_t TokenBracket;
  const TEditorColor* Color;
  bool operator==(const TStep&) const = default;
};

std::vector<TStep> Steps(TEditorParser& Parser, size_t Length) {
  std::vector<TStep> out;
  for (size_t guard = 0; guard <= 2 * Length + 4; ++guard) {
    out.push_back({Parser.TokenKind(), Parser.TokenPos(), Parser.TokenLength(),
                   Parser.BracketState(), Parser.TokenBracket(), Parser.TokenColor()});
    if (Parser.TokenKind() == tkEnd) break;
    Parser.NextToken();
  }
  return out;
}

TEST(DispatchRows, DirectAndMethodTablesTokenizeAlike) {
  std::mt19937 random(9091u);
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int round = 0; round < 3000; ++round) {
    TTestEditor editor;
    RandomSettings(random, editor, round % 3 == 0);
    std::string text;
    for (int i = below(80); i > 0; --i) text += RandomByte(random, true);
    // Resumed kinds: mostly those of the table, sometimes any byte.
    const TTokenKind resume = static_cast<TTokenKind>(below(3) ? below(30) : below(256));
    const int32_t bracket = below(8) - 2;
    TParserEditor* host = below(5) ? &editor : nullptr;
    const bool html = below(2);
    std::unique_ptr<TEditorParser> exact, generic;
    if (html) {
      exact = std::make_unique<THTMLParser>(text.c_str(), resume, bracket, host);
      generic = std::make_unique<THtmlDescendant>(text.c_str(), resume, bracket, host);
    } else {
      exact = std::make_unique<TEditorParser>(text.c_str(), resume, bracket, host);
      generic = std::make_unique<TPlainDescendant>(text.c_str(), resume, bracket, host);
    }
    ASSERT_EQ(Steps(*exact, text.size()), Steps(*generic, text.size()))
        << (html ? "html" : "text") << " round " << round;
  }
}

}  // namespace
}  // namespace tarn::test
