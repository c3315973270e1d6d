// Fuzz: random bytes, random settings, random saved states never make the
// tokenizers read outside their input. Every text is an exact-size heap
// buffer ending in its NUL (rows given to ParseRow have no NUL at all), so
// the address sanitizer sees any read past the end.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "editor/parser/html_parser.h"
#include "editor/parser/parse_row.h"
#include "random_settings.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

std::unique_ptr<char[]> ExactText(std::mt19937& random, size_t length) {
  std::unique_ptr<char[]> text(new char[length + 1]);
  for (size_t i = 0; i < length; ++i) text[i] = RandomByte(random, true);
  text[length] = 0;
  return text;
}

// Walks every token; each must lie inside the text before its first NUL and
// start at or after the end of the one before.
void WalkTokens(TEditorParser& parser, const char* text) {
  const int end = static_cast<int>(std::strlen(text));
  int last = 0;
  for (int guard = 0; parser.TokenKind() != tkEnd; ++guard) {
    ASSERT_LE(guard, 2 * end + 2) << "no end";
    ASSERT_GE(parser.TokenPos(), last);
    ASSERT_GE(parser.TokenLength(), 0);
    ASSERT_LE(parser.TokenPos() + parser.TokenLength(), end);
    parser.TokenColor();
    parser.IsReserveWord();
    last = parser.TokenPos() + parser.TokenLength();
    parser.NextToken();
  }
  EXPECT_LE(parser.TokenPos(), end);
}

TEST(ParserFuzz, RandomBytesStayInsideTheText) {
  std::mt19937 random(777u);
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int round = 0; round < 4000; ++round) {
    TTestEditor editor;
    RandomSettings(random, editor, true);
    bool html = below(2);
    size_t length = below(120);
    std::unique_ptr<char[]> text = ExactText(random, length);
    TTokenKind resume = static_cast<TTokenKind>(below(3) ? below(30) : below(256));
    int32_t bracket = below(18) - 2;

    std::unique_ptr<TEditorParser> parser;
    TParserClass cls = html ? THTMLParser::Class() : TEditorParser::Class();
    switch (below(3)) {
      case 0:
        parser = cls->CreatePlain(text.get());
        break;
      case 1:
        parser = cls->CreateWithEditor(text.get(), bracket, &editor);
        break;
      default:
        parser = cls->CreateResumed(text.get(), resume, bracket, &editor);
        break;
    }
    WalkTokens(*parser, text.get());
    if (HasFatalFailure()) return;

    // Reset onto another exact-size text with another state.
    std::unique_ptr<char[]> other = ExactText(random, below(60));
    parser->Reset(other.get(), below(4) ? &editor : nullptr, static_cast<TTokenKind>(below(256)),
                  below(18) - 2);
    WalkTokens(*parser, other.get());
    if (HasFatalFailure()) return;
  }
}

TEST(ParserFuzz, ParseRowReadsOnlyTheRowsItIsGiven) {
  std::mt19937 random(4242u);
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  for (int round = 0; round < 3000; ++round) {
    TTestEditor editor;
    RandomSettings(random, editor, true);
    std::unique_ptr<TEditorParser> parser;
    if (below(2))
      parser = std::make_unique<THTMLParser>("", -1, &editor);
    else
      parser = std::make_unique<TEditorParser>("", -1, &editor);
    // Rows without a terminating NUL, as views into exact-size buffers.
    size_t rowLength = below(80);
    size_t nextLength = below(80);
    std::unique_ptr<char[]> row(new char[rowLength ? rowLength : 1]);
    std::unique_ptr<char[]> next(new char[nextLength ? nextLength : 1]);
    for (size_t i = 0; i < rowLength; ++i) row[i] = RandomByte(random, false);
    for (size_t i = 0; i < nextLength; ++i) next[i] = RandomByte(random, false);
    TTokenKind resume = static_cast<TTokenKind>(below(3) ? below(30) : below(256));
    int32_t bracket = below(18) - 2;
    ParseRow(*parser, std::string_view(row.get(), rowLength), below(2),
             std::string_view(next.get(), nextLength), below(5) ? &editor : nullptr, resume,
             bracket);
    EXPECT_GE(bracket, -2);
    EXPECT_LE(bracket, 15);
  }
}

}  // namespace
}  // namespace tarn::test
