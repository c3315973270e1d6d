// A set of byte values, written as ranges, for the tokenizers' dispatch rows:
// the bytes that start a character class's tokens, and the token kinds whose
// cut tokens its handler resumes (a kind's number indexes the same table).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace tarn::parser_dispatch {

struct TByteRange {
  int First;
  int Last;  // inclusive
};

class TByteSet {
 public:
  constexpr TByteSet(std::initializer_list<TByteRange> Ranges) {
    for (const TByteRange& r : Ranges)
      for (int c = r.First; c <= r.Last; ++c) Add(c);
  }

  constexpr bool Has(int Byte) const { return (FBits[Byte >> 6] >> (Byte & 63)) & 1u; }

  constexpr TByteSet operator|(const TByteSet& Other) const {
    TByteSet sum = *this;
    for (int i = 0; i < 4; ++i) sum.FBits[i] |= Other.FBits[i];
    return sum;
  }

 private:
  constexpr void Add(int Byte) { FBits[Byte >> 6] |= uint64_t{1} << (Byte & 63); }

  std::array<uint64_t, 4> FBits{};
};

// A single byte or token kind as a range.
constexpr TByteRange One(int Byte) {
  return {Byte, Byte};
}

inline constexpr TByteSet kAllBytes{{0x00, 0xFF}};
// The bytes a word starts with.
inline constexpr TByteSet kWordStarts{{'A', 'Z'}, {'a', 'z'}, One('_')};

}  // namespace tarn::parser_dispatch

// A dispatch row of Class's handler Handler, inside a member function of
// Class (for the access): the bytes, the handler as a member pointer (a
// virtual call, for the method table) and as a concrete function calling
// Class's own body (for the direct table). Rows are made beside their
// handlers, so that each body is compiled into its concrete form.
#define TARN_HANDLER_ROW(Class, Handler, ...)                                                  \
  THandlerRow {                                                                                \
    ::tarn::parser_dispatch::TByteSet{__VA_ARGS__}, static_cast<TParserProc>(&Class::Handler), \
        [](::tarn::TEditorParser& t, unsigned char) -> const char* {                           \
          Class& self = static_cast<Class&>(t);                                                \
          self.Class::Handler();                                                               \
          return self.FRun;                                                                    \
        }                                                                                      \
  }
