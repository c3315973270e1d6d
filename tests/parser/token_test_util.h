// Helpers for the tokenizer tests: collecting tokens, a settings object with
// one distinct colour object per colour class, and the host's HTML settings.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "editor/parser/editor_parser.h"
#include "editor/parser/parser_options.h"

namespace tarn::test {

struct TTok {
  TTokenKind Kind;
  std::string Text;
  bool operator==(const TTok&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const TTok& t) {
  os << "{" << int(t.Kind) << ", \"";
  for (unsigned char c : t.Text) {
    if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') {
      os << char(c);
    } else {
      static const char hex[] = "0123456789abcdef";
      os << "\\x" << hex[c >> 4] << hex[c & 15];
    }
  }
  return os << "\"}";
}

struct TPosTok {
  TTokenKind Kind;
  int Pos;
  int Length;
};

// The tokens from the current one up to (not including) the end token. The
// loop is bounded: more tokens than bytes (plus one per resumed token) is a
// fault in itself.
inline std::vector<TPosTok> CollectPositions(TEditorParser& Parser, size_t TextLength) {
  std::vector<TPosTok> out;
  size_t limit = 2 * TextLength + 4;
  while (Parser.TokenKind() != tkEnd) {
    out.push_back({Parser.TokenKind(), Parser.TokenPos(), Parser.TokenLength()});
    if (out.size() > limit) {
      ADD_FAILURE() << "tokenizer does not come to an end";
      break;
    }
    Parser.NextToken();
  }
  return out;
}

inline std::vector<TTok> Collect(TEditorParser& Parser) {
  std::vector<TTok> out;
  std::string text(Parser.TextStart());
  for (const TPosTok& t : CollectPositions(Parser, text.size()))
    out.push_back({t.Kind, text.substr(t.Pos, t.Length)});
  return out;
}

// Stand-ins for the view's colour objects: distinct addresses, never
// dereferenced by the tokenizer.
inline const TEditorColor* FakeColor(int Slot) {
  static char slots[64];
  return reinterpret_cast<const TEditorColor*>(&slots[Slot]);
}
inline const TEditorColor* ClassColor(TColorClass Class) {
  return FakeColor(Class);
}
inline const TEditorColor* ItemColor(int Item) {
  return FakeColor(20 + Item);
}
inline const TEditorColor* TagColorOf(int Item) {
  return FakeColor(40 + Item);
}

// Settings with every colour class, bracket item colour and tag colour set
// to its own stand-in.
class TTestEditor : public TParserOptions {
 public:
  TTestEditor() {
    for (int c = ccAnk; c < ccBracket; ++c) SetColors(TColorClass(c), ClassColor(TColorClass(c)));
  }
  void AddBracket(std::string Left, std::string Right) {
    int item = BracketCount();
    Brackets.push_back({std::move(Left), std::move(Right), ItemColor(item)});
    SetTagColor(item, TagColorOf(item));
  }
};

// The host's settings for HTML documents: the comment brackets as item 0,
// three colour slots whose left texts never occur, the double quote, mail
// and URLs on, and "<" and ">" as reserved words.
inline void UseHostHtmlSettings(TTestEditor& Editor) {
  Editor.AddBracket("<!--", "-->");
  Editor.AddBracket("$$$HTML1", "\x83\x5e\x83\x4f");  // "タグ"
  Editor.AddBracket("$$$HTML2", "attr");
  Editor.AddBracket("$$$HTML3", "value");
  Editor.SetQuotation("\"");
  Editor.SetMail(true);
  Editor.SetUrl(true);
  Editor.AddReserveWord("<");
  Editor.AddReserveWord(">");
}

}  // namespace tarn::test
