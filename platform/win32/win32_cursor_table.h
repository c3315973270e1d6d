// The Windows cursor table: slots hold cursors loaded from the program
// module's cursor resources (LoadCursor); a resource the module lacks gives
// the standard arrow.
#pragma once

#include <windows.h>

#include <map>
#include <string>

#include "platform/window/cursor_table.h"

namespace tarn {

class TWin32CursorTable : public TCursorTable {
 public:
  explicit TWin32CursorTable(HINSTANCE Module) : FModule(Module) {}

  bool IsDefault(TCursor Slot) const override;
  void LoadResource(TCursor Slot, const std::string& ResourceName) override;
  TCursor SlotOf(const std::string& ResourceName) const override;

  // The cursor in Slot, null while it shows the default.
  HCURSOR Handle(TCursor Slot) const;
  void SetHandle(TCursor Slot, HCURSOR Cursor);

 private:
  struct TSlot {
    HCURSOR Cursor = nullptr;
    std::string ResourceName;
  };
  HINSTANCE FModule;
  std::map<TCursor, TSlot> FSlots;
};

}  // namespace tarn
