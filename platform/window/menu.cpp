#include "platform/window/menu.h"

namespace tarn {

TMenu::TMenu() : FItems(std::make_unique<TMenuItem>()) {}

TMenu::~TMenu() = default;

bool TMenu::IsShortCut(uint16_t Key, TShiftState Shift) {
  const TShortCut shortCut = ShortCut(Key, Shift);
  // Most keys are no shortcut: those do not run the opening handlers.
  if (!FItems->FindShortCut(shortCut)) return false;
  Opening();
  // Walk down the way the user would, each submenu opening before its items
  // are looked at (an opening handler may change or replace them).
  TMenuItem* level = FItems.get();
  for (;;) {
    TMenuItem* next = nullptr;
    for (int i = 0; i < level->Count() && !next; ++i)
      if (level->Items(i)->HasShortCut(shortCut)) next = level->Items(i);
    if (!next) return false;
    if (!ShortCutAvailable(*next) || !next->Enabled()) return false;
    if (next->ShortCut() == shortCut && !next->IsLine()) {
      next->Click();
      return true;
    }
    next->Click();  // the submenu's opening
    level = next;
  }
}

}  // namespace tarn
