/*
 * Maps cursor slots to resource names; a slot counts as default until something is stored in it.
 */
#include "platform/headless/headless_cursor_table.h"

namespace tarn {

bool THeadlessCursorTable::IsDefault(TCursor Slot) const {
  return !FSlots.contains(Slot);
}

void THeadlessCursorTable::LoadResource(TCursor Slot, const std::string& ResourceName) {
  FSlots[Slot] = ResourceName;
  ++FLoadCount;
}

// Returns the first match in slot order, or 0 for none.
TCursor THeadlessCursorTable::SlotOf(const std::string& ResourceName) const {
  for (const auto& [slot, name] : FSlots)
    if (!ResourceName.empty() && name == ResourceName) return slot;
  return 0;
}

}  // namespace tarn
