/*
 * Builds the set from inclusive byte ranges; the gaps leave digits, letters, 5F, 81-9F and A6-FC
 * ordinary.
 */
#include "editor/text/delimiters.h"

namespace tarn {

TCharSet DefaultDelimiters() {
  TCharSet set;
  set.IncludeRange(0x00, 0x2F);
  set.IncludeRange(0x3A, 0x40);
  set.IncludeRange(0x5B, 0x5E);
  set.Include(0x60);
  set.IncludeRange(0x7B, 0x80);
  set.IncludeRange(0xA0, 0xA5);
  set.IncludeRange(0xFD, 0xFF);
  return set;
}

}  // namespace tarn
