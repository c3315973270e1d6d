// Property: no token boundary falls between the two bytes of a double-byte
// character, whatever the bytes, the settings (made of whole characters) and
// the state a row starts from. A character is a lead byte and the byte after
// it, or one byte, as everywhere in the editor.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "editor/text/lead_bytes.h"
#include "editor/parser/editor_parser.h"
#include "editor/parser/html_parser.h"
#include "random_settings.h"
#include "token_test_util.h"

namespace tarn::test {
namespace {

std::vector<bool> Boundaries(const std::string& text) {
  std::vector<bool> at(text.size() + 1, false);
  size_t i = 0;
  while (i < text.size()) {
    at[i] = true;
    i += (IsLeadByte(text[i]) && i + 1 < text.size()) ? 2 : 1;
  }
  at[text.size()] = true;
  return at;
}

TEST(CharBoundaryProperty, TokensStartAndEndOnCharacterBoundaries) {
  std::mt19937 random(31337u);
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
  int doubleByteTokens = 0;
  for (int round = 0; round < 6000; ++round) {
    TTestEditor editor;
    RandomSettings(random, editor, false);
    std::string text;
    for (int n = below(100); n > 0; --n) text += RandomByte(random, false);
    std::vector<bool> boundary = Boundaries(text);
    TTokenKind resume = static_cast<TTokenKind>(below(256));
    int32_t bracket = below(18) - 2;
    std::unique_ptr<TEditorParser> parser;
    if (below(2))
      parser = std::make_unique<THTMLParser>(text.c_str(), resume, bracket, &editor);
    else
      parser = std::make_unique<TEditorParser>(text.c_str(), resume, bracket, &editor);
    for (int guard = 0; parser->TokenKind() != tkEnd && guard < 400; ++guard) {
      int start = parser->TokenPos();
      int end = start + parser->TokenLength();
      ASSERT_TRUE(boundary[start] && boundary[end])
          << "token " << TTok{parser->TokenKind(), std::string(parser->TokenString())} << " at "
          << start << " in round " << round;
      doubleByteTokens += end - start >= 2 && IsLeadByte(text[start]);
      parser->NextToken();
    }
  }
  EXPECT_GT(doubleByteTokens, 1000);  // the texts held plenty of double-byte text
}

}  // namespace
}  // namespace tarn::test
