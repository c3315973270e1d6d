// The detector's block scan: the facts it needs about 64 bytes at once, and
// the walk over them that stands in for the byte-by-byte scan.
#include "encoding/detect_blocks.h"

#include <bit>

namespace tarn::encoding_detail {

#if TARN_ENCODING_SSE2

namespace {

constexpr unsigned char kEsc = 0x1B;

constexpr bool Within(unsigned c, unsigned lo, unsigned hi) {
  return c >= lo && c <= hi;
}

// Per-byte facts about one block, bit i for byte i.
struct TBlockMasks {
  uint64_t leads;      // first bytes that take the next byte along (8E, A1-EF)
  uint64_t deciding;   // first bytes that decide on their own, and escapes
  uint64_t quiet;      // as first bytes: pairs that decide nothing
  uint64_t both;       // as first bytes: pairs valid in EUC and Shift_JIS
  uint64_t triggers;   // as first bytes: pairs that start a look-ahead scan
  uint64_t look;       // bytes that end or decide a look-ahead scan
  uint64_t lookStops;  // of those, the ones that end it (below 40)
};

// The masks for any block, from every byte and the byte after it.
TBlockMasks AnyBlockMasks(const unsigned char* s, const TVec* v, uint64_t controls,
                          uint64_t escapes) {
  TVec leadMask[4], decideMask[4], quietMask[4], bothMask[4], triggerMask[4], lookMask[4];
  TVec stopMask[4];
  for (int c = 0; c < 4; ++c) {
    const TVec x = v[c];
    const TVec y = Load(s + 16 * c + 1);
    const TVec is8E = Equal(x, 0x8E);
    const TVec isKana = InRange(x, 0xA1, 0xDF);
    const TVec isE = InRange(x, 0xE0, 0xEF);
    leadMask[c] = Or(is8E, Or(isKana, isE));
    decideMask[c] = Or(Or(Equal(x, 0xFF), InRange(x, 0x81, 0x8D)),
                       Or(InRange(x, 0x8F, 0x9F), InRange(x, 0xF0, 0xFE)));
    const TVec yKana = InRange(y, 0xA1, 0xDF);
    const TVec ySjisTrail = Or(InRange(y, 0x40, 0x7E), InRange(y, 0x80, 0xA0));
    const TVec quiet8E = AndNot(is8E, Or(ySjisTrail, InRange(y, 0xE0, 0xFC)));
    const TVec quietKana = And(isKana, Or(yKana, Or(Equal(y, 0xA0), Equal(y, 0xFF))));
    const TVec quietE = AndNot(isE, Or(ySjisTrail, InRange(y, 0xFD, 0xFE)));
    quietMask[c] = Or(quiet8E, Or(quietKana, quietE));
    bothMask[c] = Or(And(Or(is8E, isKana), yKana), And(isE, InRange(y, 0xA1, 0xFC)));
    triggerMask[c] = And(isKana, InRange(y, 0xE0, 0xEF));
    stopMask[c] = AtMost(x, 0x3F);
    lookMask[c] = Or(Or(stopMask[c], InRange(x, 0x81, 0x8D)),
                     Or(InRange(x, 0x8F, 0x9C), InRange(x, 0xFD, 0xFE)));
  }
  return {Bits64(leadMask[0], leadMask[1], leadMask[2], leadMask[3]),
          controls | escapes | Bits64(decideMask[0], decideMask[1], decideMask[2], decideMask[3]),
          Bits64(quietMask[0], quietMask[1], quietMask[2], quietMask[3]),
          Bits64(bothMask[0], bothMask[1], bothMask[2], bothMask[3]),
          Bits64(triggerMask[0], triggerMask[1], triggerMask[2], triggerMask[3]),
          Bits64(lookMask[0], lookMask[1], lookMask[2], lookMask[3]),
          Bits64(stopMask[0], stopMask[1], stopMask[2], stopMask[3])};
}

}  // namespace

TBlockScan ScanBlock(const unsigned char* s) {
  TVec v[4];
  for (int c = 0; c < 4; ++c) v[c] = Load(s + 16 * c);
  const uint64_t high = Bits64(v[0], v[1], v[2], v[3]);
  const uint64_t controls =
      Bits64(AtMost(v[0], 0x07), AtMost(v[1], 0x07), AtMost(v[2], 0x07), AtMost(v[3], 0x07));
  const uint64_t escapes =
      Bits64(Equal(v[0], kEsc), Equal(v[1], kEsc), Equal(v[2], kEsc), Equal(v[3], kEsc));
  if ((high | controls | escapes) == 0) return {bsPassed, kBlock, false};

  const uint64_t kana = Bits64(InRange(v[0], 0xA1, 0xDF), InRange(v[1], 0xA1, 0xDF),
                               InRange(v[2], 0xA1, 0xDF), InRange(v[3], 0xA1, 0xDF));
  const uint64_t rowE = Bits64(InRange(v[0], 0xE0, 0xEF), InRange(v[1], 0xE0, 0xEF),
                               InRange(v[2], 0xE0, 0xEF), InRange(v[3], 0xE0, 0xEF));
  const uint64_t x8E =
      Bits64(Equal(v[0], 0x8E), Equal(v[1], 0x8E), Equal(v[2], 0x8E), Equal(v[3], 0x8E));
  TBlockMasks m;
  if ((controls | escapes | (high & ~(kana | rowE | x8E))) != 0) {
    m = AnyBlockMasks(s, v, controls, escapes);
  } else {
    // Only the bytes of undecided text: 08-7F but ESC, 8E and A1-EF. Every
    // high byte leads, nothing decides as a first byte, and what a pair does
    // follows from the masks of its second byte, which are the masks shifted
    // by one; the byte after the block is looked at on its own. Where that
    // byte is of another kind the pair is left to the byte-wise step.
    const uint64_t below40 =
        Bits64(AtMost(v[0], 0x3F), AtMost(v[1], 0x3F), AtMost(v[2], 0x3F), AtMost(v[3], 0x3F));
    const uint64_t del =
        Bits64(Equal(v[0], 0x7F), Equal(v[1], 0x7F), Equal(v[2], 0x7F), Equal(v[3], 0x7F));
    const unsigned after = s[kBlock];
    auto second = [](uint64_t bits, bool last) { return bits >> 1 | uint64_t{last} << 63; };
    const uint64_t yKana = second(kana, Within(after, 0xA1, 0xDF));
    const uint64_t yE = second(rowE, Within(after, 0xE0, 0xEF));
    const uint64_t yQuietLow = second(below40 | del, after < 0x40 || after == 0x7F);
    m.leads = high;
    m.deciding = 0;
    m.quiet = (x8E & (yKana | yQuietLow)) | (kana & yKana) | (rowE & (yKana | yE | yQuietLow));
    m.both = ((x8E | kana) & yKana) | (rowE & (yKana | yE));
    m.triggers = kana & yE;
    m.look = below40;
    m.lookStops = below40;
  }

  bool undecided = false;
  unsigned from = 0;  // the main scan is at this byte, a character boundary
  for (;;) {
    const uint64_t ahead = ~BitsBelow(from);
    const uint64_t seconds = SecondBytes(m.leads & ahead);
    const uint64_t starts = m.leads & ahead & ~seconds;
    const uint64_t events = (starts & ~m.quiet) | (m.deciding & ahead & ~seconds);
    const unsigned at = events ? static_cast<unsigned>(std::countr_zero(events)) : 64;
    if (m.both & starts & BitsBelow(at)) undecided = true;
    if (at == 64) {
      // A pair that ends beyond the block is taken again with the next one.
      return {bsPassed, (starts >> 63) ? kBlock - 1 : kBlock, undecided};
    }
    if (!((m.triggers & starts) >> at & 1)) return {bsEvent, at, undecided};
    // An undecided pair with a look-ahead scan from its second byte.
    undecided = true;
    const uint64_t scanned = m.look & ~BitsBelow(at + 1);
    if (!scanned) return {bsLookAhead, kBlock, true};
    const auto end = static_cast<unsigned>(std::countr_zero(scanned));
    if (!(m.lookStops >> end & 1)) return {bsLookAhead, end, true};  // decides there
    // Ended at a byte below 40; the main scan goes on after it.
    from = end + 1;
    if (from == 64) return {bsPassed, kBlock, true};
  }
}

size_t SkipLookAhead(const unsigned char* s, size_t q, size_t n) {
  while (q + 16 <= n) {
    const TVec v = Load(s + q);
    const uint32_t stop = Bits(Or(Or(AtMost(v, 0x3F), InRange(v, 0x81, 0x8D)),
                                  Or(InRange(v, 0x8F, 0x9C), InRange(v, 0xFD, 0xFE))));
    if (stop) return q + static_cast<size_t>(std::countr_zero(stop));
    q += 16;
  }
  return q;
}

#endif

}  // namespace tarn::encoding_detail
