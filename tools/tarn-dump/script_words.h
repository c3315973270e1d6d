// The words of a tarn-dump script: a command a line, blank-separated words,
// strings in double quotes with \r \n \t \\ \" \xHH escapes and raw bytes.
#pragma once

#include <string>
#include <vector>

namespace tarn::dump::script {

struct TWord {
  std::string Text;
  bool Quoted = false;
};

// One command line of the script: its line number and its words (the
// command's name first).
struct TStep {
  int Line = 0;
  std::vector<TWord> Words;

  const std::string& Name() const { return Words[0].Text; }
  const std::string& Text(size_t I) const { return Words[I].Text; }
  // Word I as a number (0 unless it was checked to be one).
  int Number(size_t I) const;
  // Whether a bare word Flag follows the command's name.
  bool HasFlag(const char* Flag) const;
};

// A decimal number, with an optional minus sign, or 0x and hex digits.
bool ParseInt(const std::string& Text, int& Value);

// One line into words; false with Error set for a bad string.
bool SplitWords(const std::string& Line, std::vector<TWord>& Words, std::string& Error);

}  // namespace tarn::dump::script
