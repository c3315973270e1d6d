// The program's mouse cursors: numbered slots (1 to 32767) that the program
// fills from its cursor resources at start-up and then shows by number like
// the built-in cursors. A slot nobody filled shows the default cursor.
#pragma once

#include <string>

#include "platform/window/graphics_types.h"

namespace tarn {

class TCursorTable {
 public:
  static constexpr TCursor kFirstSlot = 1;
  static constexpr TCursor kLastSlot = 32767;

  virtual ~TCursorTable() = default;

  // True while Slot still shows the default cursor (it was never filled).
  virtual bool IsDefault(TCursor Slot) const = 0;
  // Fills Slot with the program's cursor resource of that name; a resource
  // the program lacks gives a standard cursor, so the slot is taken anyway.
  virtual void LoadResource(TCursor Slot, const std::string& ResourceName) = 0;
  // The slot filled from that resource, 0 when none was.
  virtual TCursor SlotOf(const std::string& ResourceName) const = 0;
};

// The lowest slot that still shows the default cursor, or -1 when all are taken.
int FirstFreeCursorIndex(const TCursorTable& Table);

}  // namespace tarn
