/*
 * Finds a free program slot by asking the table about each in rising order.
 */
#include "platform/window/cursor_table.h"

namespace tarn {

int FirstFreeCursorIndex(const TCursorTable& Table) {
  // The int counter can reach 32768, which ends the loop.
  for (int slot = TCursorTable::kFirstSlot; slot <= TCursorTable::kLastSlot; ++slot)
    if (Table.IsDefault(static_cast<TCursor>(slot))) return slot;
  return -1;
}

}  // namespace tarn
