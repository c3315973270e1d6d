// The headless cursor table: records which resource went into which slot,
// so that a test reads back what the program registered. Occupy stands for
// a slot another part of the program filled before.
#pragma once

#include <map>
#include <string>

#include "platform/window/cursor_table.h"

namespace tarn {

class THeadlessCursorTable : public TCursorTable {
 public:
  bool IsDefault(TCursor Slot) const override;
  void LoadResource(TCursor Slot, const std::string& ResourceName) override;
  TCursor SlotOf(const std::string& ResourceName) const override;

  void Occupy(TCursor Slot) { FSlots[Slot] = {}; }
  // Slot -> resource name ("" for an occupied slot), in slot order.
  const std::map<TCursor, std::string>& Slots() const { return FSlots; }
  // How many resources were loaded, also into the same slot again.
  int LoadCount() const { return FLoadCount; }

 private:
  std::map<TCursor, std::string> FSlots;
  int FLoadCount = 0;
};

}  // namespace tarn
