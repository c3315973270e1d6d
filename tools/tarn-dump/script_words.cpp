// Splitting a script line into words, and reading them as numbers.
#include "tools/tarn-dump/script_words.h"

#include <charconv>

#include "editor/text/hex_digit.h"

namespace tarn::dump::script {
namespace {

// A carriage return counts as blank so that a line ending in CR LF does not leave a CR on its last
// bare word.
bool IsBlank(char C) {
  return C == ' ' || C == '\t' || C == '\r';
}

// The string starting after the opening quote at I; false with Error set.
bool ReadString(const std::string& Line, size_t& I, std::string& Out, std::string& Error) {
  while (I < Line.size()) {
    const char c = Line[I++];
    if (c == '"') return true;
    if (c != '\\') {
      Out += c;
      continue;
    }
    // A backslash as the last character has nothing to escape and ends as an unterminated string.
    if (I >= Line.size()) break;
    const char e = Line[I++];
    switch (e) {
      case 'r':
        Out += '\r';
        break;
      case 'n':
        Out += '\n';
        break;
      case 't':
        Out += '\t';
        break;
      case '\\':
      case '"':
        Out += e;
        break;
      case 'x': {
        // Each digit is bounds-checked, so a line ending in \x4 is a bad escape. For \x41 the
        // digits 4 and 1 give 65, 'A'.
        const int hi = I < Line.size() ? HexDigitValue(Line[I]) : -1;
        const int lo = I + 1 < Line.size() ? HexDigitValue(Line[I + 1]) : -1;
        if (hi < 0 || lo < 0) {
          Error = "bad \\x escape";
          return false;
        }
        Out += static_cast<char>(hi * 16 + lo);
        I += 2;
        break;
      }
      default:
        Error = std::string("unknown escape \\") + e;
        return false;
    }
  }
  Error = "unterminated string";
  return false;
}

}  // namespace

int TStep::Number(size_t I) const {
  int n = 0;
  ParseInt(Words[I].Text, n);
  return n;
}

// A quoted word never counts as a flag, so text that looks like one can still be passed.
bool TStep::HasFlag(const char* Flag) const {
  for (size_t i = 1; i < Words.size(); ++i)
    if (!Words[i].Quoted && Words[i].Text == Flag) return true;
  return false;
}

bool ParseInt(const std::string& Text, int& Value) {
  const char* begin = Text.data();
  const char* end = Text.data() + Text.size();
  int base = 10;
  // A bare "0x" is too short for hex and fails as decimal at the x.
  if (Text.size() > 2 && Text[0] == '0' && (Text[1] == 'x' || Text[1] == 'X')) {
    begin += 2;
    base = 16;
  }
  auto [ptr, ec] = std::from_chars(begin, end, Value, base);
  // The whole text must be used: "12a" fails, as does 0xFFFFFFFF, which overflows int.
  return begin != end && ec == std::errc() && ptr == end;
}

// Words are appended, and those read before a bad string stay in the vector.
bool SplitWords(const std::string& Line, std::vector<TWord>& Words, std::string& Error) {
  size_t i = 0;
  while (i < Line.size()) {
    if (IsBlank(Line[i])) {
      ++i;
      continue;
    }
    TWord word;
    if (Line[i] == '"') {
      word.Quoted = true;
      ++i;
      // The closing quote ends the word even without a blank, so "a"b gives two words.
      if (!ReadString(Line, i, word.Text, Error)) return false;
    } else {
      while (i < Line.size() && !IsBlank(Line[i])) word.Text += Line[i++];
    }
    Words.push_back(std::move(word));
  }
  return true;
}

}  // namespace tarn::dump::script
