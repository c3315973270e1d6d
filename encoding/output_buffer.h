// The result string of a converter, written through a raw pointer. The
// converter keeps the write pointer in a local and asks for room before each
// step. The buffer grows to what the rest of the input is likely to need,
// judged by the output so far, and never beyond what it can produce, so a
// converter that guessed a little short does not double its buffer.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "encoding/jconvert.h"

namespace tarn::encoding_detail {

class TOutputBuffer {
 public:
  // inputSize: the length of the input; expected: first guess of the result
  // size; maxFactor: the most output bytes one input byte can produce.
  TOutputBuffer(size_t inputSize, size_t expected, size_t maxFactor)
      : inputSize_(inputSize), maxFactor_(maxFactor) {
    bytes_.resize(std::max<size_t>(expected, 64));
  }

  unsigned char* Begin() { return reinterpret_cast<unsigned char*>(bytes_.data()); }
  unsigned char* End() { return Begin() + bytes_.size(); }

  // Returns the write pointer o (possibly moved to a new buffer) with at least
  // need bytes of room after it; inputLeft is the number of input bytes not yet
  // consumed. The new size follows the output-to-input ratio so far, grows by
  // an eighth at least, and stays below what the rest can produce.
  unsigned char* Ensure(unsigned char* o, size_t need, size_t inputLeft) {
    const size_t used = static_cast<size_t>(o - Begin());
    if (bytes_.size() - used >= need) return o;
    const size_t least = used + need;
    const size_t cap = least + inputLeft * maxFactor_ + 16;
    const size_t done = std::max<size_t>(inputSize_ - inputLeft, 1);
    const double ratio = static_cast<double>(used) / static_cast<double>(done);
    const auto projected =
        least + static_cast<size_t>(static_cast<double>(inputLeft) * ratio * 1.125) + 4096;
    const size_t grown = bytes_.size() + bytes_.size() / 8;
    bytes_.resize(std::min(std::max({projected, grown, least}), cap));
    return Begin() + used;
  }

  // The check before each step, with End() kept in the caller's end: o as it
  // is while need bytes fit before end, else Ensure's pointer and end moved
  // to the grown buffer.
  unsigned char* Room(unsigned char* o, unsigned char*& end, size_t need, size_t inputLeft) {
    if (static_cast<size_t>(end - o) >= need) [[likely]]
      return o;
    o = Ensure(o, need, inputLeft);
    end = End();
    return o;
  }

  // The result: everything before o.
  std::string Finish(unsigned char* o) {
    bytes_.resize(static_cast<size_t>(o - Begin()));
    return std::move(bytes_);
  }

 private:
  std::string bytes_;
  size_t inputSize_;
  size_t maxFactor_;
};

inline unsigned char* PutPair(unsigned char* o, TBytePair pair) {
  o[0] = pair.First;
  o[1] = pair.Second;
  return o + 2;
}

}  // namespace tarn::encoding_detail
