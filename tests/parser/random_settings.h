// Random tokenizer settings for the long random tests: every switch, and
// texts for brackets, commenter, quote and hex prefix from small pools.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "token_test_util.h"

namespace tarn::test {

// With Odd, the pools also hold texts that are not whole characters (a lone
// lead byte at the end) or that hold a NUL byte.
inline void RandomSettings(std::mt19937& Random, TTestEditor& Editor, bool Odd) {
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); };
  std::vector<std::string> texts = {"",   "<!--", "-->", "(*",       "*)",       "{",   "}",
                                    "\"", "//",   "#",   "\x81\x79", "\x81\x7a", "<",   ">",
                                    "ab", "0x",   "$",   "&H",       "\x82\xa0", "\xb1"};
  if (Odd) {
    texts.push_back("\x82");
    texts.push_back("a\x81");
    texts.push_back(std::string("a\0b", 3));
    texts.push_back(std::string(1, '\0'));
  }
  auto pick = [&] { return texts[below(static_cast<int>(texts.size()))]; };
  for (int n = below(5); n > 0; --n) Editor.AddBracket(pick(), pick());
  if (below(2)) Editor.SetCommenter(pick());
  if (below(2)) Editor.SetQuotation(pick());
  if (below(2)) Editor.SetHexPrefix(pick());
  Editor.SetControlCode(below(2));
  Editor.SetMail(below(2));
  Editor.SetUrl(below(2));
  for (int n = below(4); n > 0; --n) Editor.AddReserveWord(pick());
}

// A byte drawn mostly from the bytes the tokenizer treats specially.
inline char RandomByte(std::mt19937& Random, bool AllowLineEnds) {
  static const std::string special =
      "\"'<>!-#$@./:;=?_~&%+*(){}[]0123456789eExXhtpwfsa \t\x81\x82\x83\x84\x88\x9f\xe0\xfc\x40"
      "\x5b\x7c\x4f\x9f\xf1\xa1\xa5\xa6\xdf\x7f\x80\xa0\xfd\xff\x01\x1a";
  auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); };
  char c;
  do {
    c = below(2) ? special[below(static_cast<int>(special.size()))] : static_cast<char>(below(256));
  } while (!AllowLineEnds && (c == 0 || c == '\r' || c == '\n'));
  return c;
}

}  // namespace tarn::test
