// The 32-bit attribute word of a display row. Three fields share the low 16
// bits and bits 16-31 stay 0:
//   bits 0-3   EndKind       how the row ends (TEndKind)
//   bits 4-7   BracketState  tokenizer bracket state at the row's start, stored
//                            as value + 2 (-2 = not computed yet ... 13)
//   bits 8-15  ResumeKind    token kind still open at the row's start (0 = none)
// Each setter leaves the other fields and the high bits as they were.
#pragma once

#include <cstdint>

#include "editor/text/end_kind.h"

namespace tarn {

namespace row_attribute {

constexpr uint32_t kEndKindMask = 0x0000000F;
constexpr uint32_t kBracketMask = 0x000000F0;
constexpr int kBracketShift = 4;
constexpr int kBracketBias = 2;
constexpr uint32_t kResumeMask = 0x0000FF00;
constexpr int kResumeShift = 8;
// Both fields of the saved tokenizer state: a row with any of these bits
// has a state computed.
constexpr uint32_t kStateMask = kBracketMask | kResumeMask;

constexpr TEndKind EndKind(uint32_t Word) {
  return static_cast<TEndKind>(Word & kEndKindMask);
}
constexpr uint32_t WithEndKind(uint32_t Word, TEndKind Kind) {
  return (Word & ~kEndKindMask) | (static_cast<uint32_t>(Kind) & kEndKindMask);
}

constexpr int BracketState(uint32_t Word) {
  return static_cast<int>((Word & kBracketMask) >> kBracketShift) - kBracketBias;
}
constexpr uint32_t WithBracketState(uint32_t Word, int State) {
  return (Word & ~kBracketMask) |
         ((static_cast<uint32_t>(State + kBracketBias) << kBracketShift) & kBracketMask);
}

constexpr int ResumeKind(uint32_t Word) {
  return static_cast<int>((Word & kResumeMask) >> kResumeShift);
}
constexpr uint32_t WithResumeKind(uint32_t Word, int Kind) {
  return (Word & ~kResumeMask) | ((static_cast<uint32_t>(Kind) << kResumeShift) & kResumeMask);
}

}  // namespace row_attribute
}  // namespace tarn
