// The menu step of tarn-dump script, and what any step prints of the popup
// menus that opened during it.
//   menu [N]
// asks the editor for its context menu from the keyboard (WM_CONTEXTMENU at
// -1, -1), as the menu key does; the menu shows its items as they are after
// its opening handler, and with N the N-th item (counting from 1,
// separators included) is clicked, else the menu is dismissed. Each opening
// prints
//   menu ITEMS clicked HEX
// (the caption of the item clicked, none when nothing was), then a line per item:
//   item I HEX SHORTCUT enabled E checked C   or   item I -  for a separator
// with the caption's bytes in hex and the shortcut's text (none without one).
#include "editor/control/editor.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/portable/messages.h"
#include "tools/tarn-dump/command.h"
#include "tools/tarn-dump/script_commands.h"

namespace tarn::dump::script {
namespace {

void MenuStep(TScriptContext& Context, const TStep& Step) {
  THeadlessMenus& menus = Context.Headless.Menus();
  if (!Context.Editor.PopupMenu()) {
    tool::Print("menu none\n");
    return;
  }
  // Without a choice the opening is dismissed.
  if (Step.Words.size() > 1) menus.ChooseItem({Step.Number(1) - 1});
  Context.Send(WM_CONTEXTMENU, Context.Window().Id(), MakeLParam(-1, -1));
  Context.Headless.ProcessMessages();
}

}  // namespace

void PrintMenuOpenings(TScriptContext& Context, size_t Since) {
  const std::vector<TMenuOpening>& openings = Context.Headless.Menus().Openings();
  for (size_t k = Since; k < openings.size(); ++k) {
    const TMenuOpening& opening = openings[k];
    tool::Print("menu ");
    tool::PrintNumber(static_cast<long long>(opening.Items.size()));
    tool::Print(" clicked ");
    if (opening.Clicked.empty())
      tool::Print("none");
    else
      PrintHex(opening.Clicked);
    tool::Print('\n');
    int index = 0;
    for (const TShownMenuItem& item : opening.Items) {
      tool::Print("item ");
      tool::PrintNumber(++index);
      if (item.Separator) {
        tool::Print(" -\n");
        continue;
      }
      tool::Print(' ');
      PrintHex(item.Caption);
      tool::Print(' ');
      tool::Print(item.ShortCutText.empty() ? std::string("none") : item.ShortCutText);
      tool::Print(item.Enabled ? " enabled 1" : " enabled 0");
      tool::Print(item.Checked ? " checked 1\n" : " checked 0\n");
    }
  }
}

void AddMenuCommands(TCommandTable& Table) {
  Table["menu"] = {"",
                   "N",
                   {},
                   [](const TStep& s) -> std::string {
                     if (s.Words.size() > 1 && s.Number(1) < 1) return "menu: items count from 1";
                     return {};
                   },
                   MenuStep};
}

}  // namespace tarn::dump::script
