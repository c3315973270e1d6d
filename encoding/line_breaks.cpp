// Line-break styles: the style of the first break, and replacing every break
// of that style by another.
#include <cstring>
#include <string>

#include "encoding/byte_words.h"
#include "encoding/jconvert.h"
#include "encoding/output_buffer.h"
#include "platform/portable/exceptions.h"

namespace tarn {
namespace {

using namespace encoding_detail;

constexpr unsigned char kCr = 0x0D;
constexpr unsigned char kLf = 0x0A;

std::string_view BreakBytes(TLineBreak style) {
  switch (style) {
    case lbCrLf:
      return "\r\n";
    case lbCr:
      return "\r";
    case lbLf:
      return "\n";
    default:
      return {};
  }
}

// Position of the first occurrence of from at or after p, or n.
size_t FindBreak(const unsigned char* s, size_t n, size_t p, std::string_view from) {
  const auto first = static_cast<unsigned char>(from[0]);
  while (p < n) {
    const void* hit = std::memchr(s + p, first, n - p);
    if (!hit) return n;
    const auto q = static_cast<size_t>(static_cast<const unsigned char*>(hit) - s);
    if (from.size() == 1 || (q + 1 < n && s[q + 1] == static_cast<unsigned char>(from[1]))) {
      return q;
    }
    p = q + 1;
  }
  return n;
}

}  // namespace

TLineBreak DetectLineBreak(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t p = 0;
  while (p + 8 <= n) {
    const TWord w = LoadWord(s + p);
    if (HasByte(w, kCr) || HasByte(w, kLf)) break;
    p += 8;
  }
  for (; p < n; ++p) {
    if (s[p] == kLf) return lbLf;
    if (s[p] == kCr) return p + 1 < n && s[p + 1] == kLf ? lbCrLf : lbCr;
  }
  return lbNone;
}

std::string ConvertLineBreaks(std::string_view text, TLineBreak target) {
  if (target != lbCrLf && target != lbCr && target != lbLf) {
    throw EInvalidOperation("ConvertLineBreaks: " + std::to_string(static_cast<int>(target)) +
                            " is not a line-break style");
  }
  const TLineBreak current = DetectLineBreak(text);
  if (current == lbNone || current == target) return std::string(text);

  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  const std::string_view from = BreakBytes(current);
  const std::string_view to = BreakBytes(target);

  // A longer break grows the text by one byte a line; lines are seldom
  // shorter than 16 bytes, and the buffer grows if they are.
  const size_t growth = to.size() > from.size() ? n / 16 : 0;
  TOutputBuffer out(n, n + growth + 64, to.size());
  unsigned char* o = out.Begin();
  unsigned char* end = out.End();
  size_t p = 0;
  while (p < n) {
    const size_t q = FindBreak(s, n, p, from);
    const size_t need = q - p + to.size();
    o = out.Room(o, end, need, n - p);
    std::memcpy(o, s + p, q - p);
    o += q - p;
    if (q == n) break;
    std::memcpy(o, to.data(), to.size());
    o += to.size();
    p = q + from.size();
  }
  return out.Finish(o);
}

}  // namespace tarn
