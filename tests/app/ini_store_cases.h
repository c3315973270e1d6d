// What an INI store must give back, as Windows' private-profile functions
// do: one table for the in-memory store (native) and the real functions
// (under Wine), so that both keep the same rules.
#pragma once

#include <string>
#include <vector>

#include "app/core/ini_store.h"

namespace tarn::testing {

inline std::string Repeat(const std::string& S, int Times) {
  std::string r;
  for (int i = 0; i < Times; ++i) r += S;
  return r;
}

struct TIniStringCase {
  const char* Name;
  std::string Written;
  std::string Read;
};

inline std::vector<TIniStringCase> IniStringCases() {
  return {
      {"plain", "abc", "abc"},
      {"Shift_JIS", "日本語の値ｶﾅ", "日本語の値ｶﾅ"},
      {"trail byte 0x5C", "表示\\", "表示\\"},
      {"blanks around", "  a b\t ", "a b"},
      {"double quotes", "\" q \"", " q "},
      {"single quotes", "'q'", "q"},
      {"one quote only", "\"q", "\"q"},
      {"mixed quotes", "\"q'", "\"q'"},
      {"empty", "", ""},
      {"equals sign inside", "a=b", "a=b"},
      {"longest value", std::string(TIniStore::kMaxValueLength, 'x'),
       std::string(TIniStore::kMaxValueLength, 'x')},
      {"longer value", std::string(1500, 'y'), std::string(TIniStore::kMaxValueLength, 'y')},
      // 1023 bytes would end inside a character: the whole ones are read.
      {"longer double-byte value", Repeat("あ", 600), Repeat("あ", 511)},
      {"double-byte value ending at the limit", "a" + Repeat("あ", 600), "a" + Repeat("あ", 511)},
  };
}

struct TIniIntegerCase {
  const char* Stored;
  int Read;  // with the default -99
};

inline std::vector<TIniIntegerCase> IniIntegerCases() {
  return {
      {"12", 12},
      {"-7", -7},
      {"+5", 5},
      {"0", 0},
      {"0x10", 16},
      {"0X1f", 31},
      {"$ff", 255},
      {"$FFFFFFFF", -1},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483648", -99},
      {"$100000000", -99},
      {"0x", -99},
      {"$", -99},
      {"", -99},
      {"1a", -99},
      {"ten", -99},
      {" 42 ", 42},  // the blanks go with the string read
      {"4 2", -99},
      {"0x-1", -99},
  };
}

}  // namespace tarn::testing
