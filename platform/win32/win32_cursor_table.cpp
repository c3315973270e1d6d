/*
 * Maps cursor slots to a handle and the resource name it came from; a slot without an entry counts
 * as default.
 */
#include "platform/win32/win32_cursor_table.h"

namespace tarn {

bool TWin32CursorTable::IsDefault(TCursor Slot) const {
  return !FSlots.contains(Slot);
}

void TWin32CursorTable::LoadResource(TCursor Slot, const std::string& ResourceName) {
  HCURSOR cursor = LoadCursorA(FModule, ResourceName.c_str());
  if (!cursor) cursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  FSlots[Slot] = {cursor, ResourceName};
}

TCursor TWin32CursorTable::SlotOf(const std::string& ResourceName) const {
  // Slots filled by SetHandle have an empty name, so without the empty check an empty ResourceName
  // would match one of them.
  for (const auto& [slot, entry] : FSlots)
    if (!ResourceName.empty() && entry.ResourceName == ResourceName) return slot;
  return 0;
}

HCURSOR TWin32CursorTable::Handle(TCursor Slot) const {
  auto it = FSlots.find(Slot);
  return it == FSlots.end() ? nullptr : it->second.Cursor;
}

void TWin32CursorTable::SetHandle(TCursor Slot, HCURSOR Cursor) {
  FSlots[Slot] = {Cursor, {}};
}

}  // namespace tarn
