// The detector's 64-byte block scan and its vector look-ahead skip, for the
// long stretches of text that decide nothing (pure ASCII, or EUC that is also
// valid Shift_JIS). Only where SSE2 is present.
#pragma once

#include <cstddef>

#include "encoding/simd.h"

namespace tarn::encoding_detail {

#if TARN_ENCODING_SSE2

// How a block scan ended.
enum TBlockStop { bsPassed, bsEvent, bsLookAhead };

struct TBlockScan {
  // bsPassed: the block was passed over up to advance, a character boundary.
  // bsEvent: the character at advance needs the byte-wise step.
  // bsLookAhead: a look-ahead scan goes on at advance.
  TBlockStop stop;
  size_t advance;
  bool undecided;  // a pair valid in both EUC and Shift_JIS was passed over
};

// Scans 64 bytes at s, a character boundary with s[64] readable, while
// nothing is decided. Characters that only move the scan on are passed over,
// and so are look-ahead scans that end inside the block; it stops at the
// first character that may decide or is an escape.
TBlockScan ScanBlock(const unsigned char* s);

// Position of the first byte from q on that ends or decides a look-ahead
// scan, or of the first byte of the last partial vector.
size_t SkipLookAhead(const unsigned char* s, size_t q, size_t n);

#endif

}  // namespace tarn::encoding_detail
