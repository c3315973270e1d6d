// Popup menus on the real system under Wine: a real menu opens over a real
// form, a timer callback reads its items in this process while the system's
// menu loop runs, and then chooses as a user would (a mnemonic key) or ends
// the menu; the chosen item's click has run when Popup returns.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/win32/win32_popup_menu.h"
#include "platform/window/popup_menu.h"
#include "wine/win32_test.h"

namespace tarn::testing {
namespace {

// The menus on screen now: the system's popup-menu windows (in z-order).
std::vector<HWND> MenuWindows() {
  std::vector<HWND> windows;
  // The callback captures nothing, since the system needs a plain function pointer; the vector
  // travels through the LPARAM instead.
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND w, LPARAM out) -> BOOL {
        char name[16] = {};
        GetClassNameA(w, name, sizeof(name));
        // "#32768" is the system's window class for menus. Hidden windows are skipped, so the size
        // of the result is the number of menus open, submenus included.
        if (std::string(name) == "#32768" && IsWindowVisible(w))
          reinterpret_cast<std::vector<HWND>*>(out)->push_back(w);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

// A menu's entries as lines: "text", "-" for a line, then " disabled", " checked", " submenu".
std::vector<std::string> MenuLines(HMENU Menu) {
  std::vector<std::string> lines;
  const int count = GetMenuItemCount(Menu);
  for (int i = 0; i < count; ++i) {
    char text[256] = {};
    MENUITEMINFOA info{};
    // Filled anew for each item, because the call overwrites cch with the length of the text it
    // returned.
    info.cbSize = sizeof(info);
    info.fMask = MIIM_STRING | MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU;
    info.dwTypeData = text;
    info.cch = sizeof(text) - 1;
    if (!GetMenuItemInfoA(Menu, i, TRUE, &info)) {
      // An unreadable entry still gives a line, so later lines keep their menu positions.
      lines.push_back("?");
      continue;
    }
    if (info.fType & MFT_SEPARATOR) {
      lines.push_back("-");
      continue;
    }
    std::string line = text;
    if (info.fState & MFS_DISABLED) line += " disabled";
    if (info.fState & MFS_CHECKED) line += " checked";
    if (info.hSubMenu) line += " submenu";
    lines.push_back(line);
  }
  return lines;
}

// Runs steps from a timer while a menu shows: each tick with a menu on
// screen runs the next step (given the menu windows); once the steps are
// done, a menu still showing is ended so that no test can hang.
class TMenuDriver {
 public:
  using TStep = std::function<void(const std::vector<HWND>& Windows)>;

  // A timer without a window passes no user data to its callback, so the driver is reached through
  // the static FCurrent, and the newest driver receives the ticks. Popup blocks, but the menu's
  // own message loop still dispatches timer messages, which is what lets the steps run.
  explicit TMenuDriver(std::vector<TStep> Steps) : FSteps(std::move(Steps)) {
    FCurrent = this;
    FTimer = SetTimer(nullptr, 0, 40, &TMenuDriver::Tick);
  }
  ~TMenuDriver() {
    KillTimer(nullptr, FTimer);
    FCurrent = nullptr;
  }
  TMenuDriver(const TMenuDriver&) = delete;
  TMenuDriver& operator=(const TMenuDriver&) = delete;

  std::size_t StepsRun() const { return FNext; }
  bool EndedByDriver() const { return FEnded; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    TMenuDriver* self = FCurrent;
    // A tick that comes after the driver is gone does nothing.
    if (!self) return;
    const std::vector<HWND> windows = MenuWindows();
    // Ticks before the menu appears use up no step and do not count as idle.
    if (windows.empty()) return;
    if (self->FNext < self->FSteps.size()) {
      // FNext moves on before the step is called, so a step that lets messages run cannot be
      // started twice. One step per tick gives the menu time to handle a posted key before the
      // next step looks at it.
      self->FSteps[self->FNext++](windows);
    } else if (++self->FIdleTicks > 10) {
      // Reached on the eleventh idle tick, about 11 x 40 = 440 ms after the last step. FEnded lets
      // a test tell this rescue from a menu that closed by itself.
      self->FEnded = true;
      EndMenu();
    }
  }

  std::vector<TStep> FSteps;
  std::size_t FNext = 0;
  int FIdleTicks = 0;
  bool FEnded = false;
  UINT_PTR FTimer = 0;
  static inline TMenuDriver* FCurrent = nullptr;
};

HMENU MenuOf(HWND Window) {
  // Asks the menu window which menu it shows.
  return reinterpret_cast<HMENU>(SendMessageA(Window, MN_GETHMENU, 0, 0));
}

void Type(HWND Window, char Key) {
  // Posted, not sent, so the menu's loop takes the key after the timer callback has returned. The
  // cast keeps bytes from 0x80 up from being sign-extended.
  PostMessageA(Window, WM_CHAR, static_cast<unsigned char>(Key), 1);
}

class Win32Menu : public Win32Test {
 protected:
  Win32Menu() {
    Undo = AddItem("\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)", "Ctrl+Z");  // 元に戻す(&U)
    AddItem("-", "");
    Cut = AddItem("Cu&t", "Ctrl+X");
    Delete = AddItem("&Delete", "");
    Box = AddItem("Box(&K)", "Ctrl+Shift+K");
    Hidden = AddItem("&Hidden", "");
    // An invisible item gets no entry in the real menu, so an item added after it follows Box
    // directly, at position 5 counted from 0.
    Hidden->SetVisible(false);
    // Runs at each opening and copies the flags into the items, so a test sets CanUndo or Selected
    // before opening rather than touching the items.
    Menu.OnPopup = [this](TObject*) {
      Log.push_back("popup");
      Undo->SetEnabled(CanUndo);
      Cut->SetEnabled(Selected);
      Delete->SetEnabled(Selected);
      Box->SetChecked(true);
    };
  }

  TMenuItem* AddItem(const std::string& Caption, const std::string& Keys) {
    auto item = std::make_unique<TMenuItem>();
    item->SetCaption(Caption);
    item->SetShortCut(TextToShortCut(Keys));
    TMenuItem* added = Menu.Items().Add(std::move(item));
    // The handler captures added because item is empty once moved. The menu holds the items; the
    // fixture's pointers only refer to them.
    added->OnClick = [this, added](TObject*) { Log.push_back("click " + added->Caption()); };
    return added;
  }

  // Opens the menu over the form's client area.
  void PopupOverForm() {
    // Popup takes screen coordinates. It returns only when the menu has closed, so a driver must
    // exist before this is called.
    const TPoint at = Form.ClientToScreen({30, 30});
    Menu.Popup(at.X, at.Y);
  }

  TPopupMenu Menu;
  TMenuItem* Undo = nullptr;
  TMenuItem* Cut = nullptr;
  TMenuItem* Delete = nullptr;
  TMenuItem* Box = nullptr;
  TMenuItem* Hidden = nullptr;
  bool CanUndo = false;
  bool Selected = true;
  std::vector<std::string> Log;
};

TEST_F(Win32Menu, ARealMenuShowsTheStatesOfItsOpeningAndAMnemonicChooses) {
  std::vector<std::string> shown;
  HMENU tracked = nullptr;
  HMENU built = nullptr;
  // The step only collects what it sees, and the checks follow after Popup. A failed ASSERT here
  // leaves just the lambda, and the driver then ends the menu.
  TMenuDriver driver({[&](const std::vector<HWND>& windows) {
    ASSERT_EQ(windows.size(), 1u);
    tracked = MenuOf(windows[0]);
    built = TWin32PopupMenu::Showing();
    shown = MenuLines(tracked);
    Type(windows[0], 't');
  }});
  PopupOverForm();
  EXPECT_EQ(driver.StepsRun(), 1u) << "the menu showed";
  EXPECT_FALSE(driver.EndedByDriver());
  EXPECT_NE(tracked, nullptr);
  EXPECT_EQ(tracked, built) << "the menu on screen is the one built for this showing";
  // Hidden has no line, and a tab separates text and shortcut. "Ctrl+Shift+K" shows as
  // "Shift+Ctrl+K", because the text is made from the stored key and not kept as it was typed.
  EXPECT_EQ(shown, (std::vector<std::string>{
                       "\x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)\tCtrl+Z disabled",
                       "-",
                       "Cu&t\tCtrl+X",
                       "&Delete",
                       "Box(&K)\tShift+Ctrl+K checked",
                   }));
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "click Cu&t"}))
      << "the click ran before Popup returned";
  EXPECT_EQ(TWin32PopupMenu::Showing(), nullptr);
  EXPECT_TRUE(MenuWindows().empty());
}

TEST_F(Win32Menu, TheMnemonicOfADisabledItemClicksNothing) {
  Selected = false;
  // The first tick types the key of the disabled item, which leaves the menu open; the second tick
  // ends it, so the driver's own rescue is not needed.
  TMenuDriver driver({[&](const std::vector<HWND>& windows) { Type(windows[0], 'd'); },
                      [&](const std::vector<HWND>&) { EndMenu(); }});
  PopupOverForm();
  EXPECT_FALSE(driver.EndedByDriver());
  EXPECT_EQ(Log, (std::vector<std::string>{"popup"}));
  // Nothing is left in the queue to click it later.
  Win32.ProcessMessages();
  EXPECT_EQ(Log, (std::vector<std::string>{"popup"}));
}

TEST_F(Win32Menu, AnEndedMenuClicksNothingButItsCommandReachesTheItem) {
  TMenuDriver dismiss({[&](const std::vector<HWND>&) { EndMenu(); }});
  PopupOverForm();
  EXPECT_EQ(dismiss.StepsRun(), 1u);
  EXPECT_EQ(Log, (std::vector<std::string>{"popup"}));

  // The system's WM_COMMAND for an item, posted to the menus' window as the
  // menu ends, is what clicks the item.
  Log.clear();
  // The first driver is still alive, but this one has replaced it in FCurrent, so the ticks of
  // both timers run this step list.
  TMenuDriver command({[&](const std::vector<HWND>&) {
    // Posted before EndMenu so that it is already queued when the menu closes; the log is checked
    // straight after Popup, which must therefore have handled it. A high word of 0 marks the
    // command as coming from a menu.
    PostMessageA(TWin32PopupMenu::OwnerWindow(), WM_COMMAND, MAKEWPARAM(Delete->Command(), 0), 0);
    EndMenu();
  }});
  PopupOverForm();
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "click &Delete"}));
}

TEST_F(Win32Menu, ASubmenuIsClickedAsItOpensAndShowsWhatItsHandlerSet) {
  auto sub = std::make_unique<TMenuItem>();
  sub->SetCaption("&More");
  TMenuItem* more = Menu.Items().Add(std::move(sub));
  auto leaf = std::make_unique<TMenuItem>();
  leaf->SetCaption("&Leaf");
  leaf->SetShortCut(TextToShortCut("F3"));
  // Starts disabled, so the change made by the parent's handler can be seen.
  leaf->SetEnabled(false);
  TMenuItem* leafItem = more->Add(std::move(leaf));
  more->OnClick = [&](TObject*) {
    Log.push_back("open more");
    leafItem->SetEnabled(true);
    leafItem->SetChecked(true);
  };
  leafItem->OnClick = [&](TObject*) { Log.push_back("click leaf"); };

  std::vector<std::string> before, after;
  TMenuDriver driver({[&](const std::vector<HWND>& windows) {
                        HMENU root = MenuOf(windows[0]);
                        // Read while the submenu is still closed: it is already built, but the
                        // handler of its parent has not run.
                        before = MenuLines(GetSubMenu(root, 5));
                        Type(windows[0], 'm');
                      },
                      [&](const std::vector<HWND>& windows) {
                        ASSERT_EQ(windows.size(), 2u) << "the submenu is open";
                        const HMENU sub = GetSubMenu(TWin32PopupMenu::Showing(), 5);
                        // Finds the submenu's window by its handle instead of relying on z-order.
                        // If none matches, after stays empty and the comparison below fails.
                        for (HWND w : windows)
                          if (MenuOf(w) == sub) after = MenuLines(sub);
                        Type(windows[0], 'l');
                      }});
  PopupOverForm();
  EXPECT_EQ(before, (std::vector<std::string>{"&Leaf\tF3 disabled"}));
  EXPECT_EQ(after, (std::vector<std::string>{"&Leaf\tF3 checked"}));
  EXPECT_EQ(Log, (std::vector<std::string>{"popup", "open more", "click leaf"}));
}

TEST_F(Win32Menu, AnExceptionInAClickLeavesPopup) {
  // Replaces the handler that AddItem set, so this click throws instead of logging.
  Cut->OnClick = [](TObject*) { throw std::runtime_error("from a menu item"); };
  TMenuDriver driver({[&](const std::vector<HWND>& windows) { Type(windows[0], 't'); }});
  EXPECT_THROW(PopupOverForm(), std::runtime_error);
  EXPECT_NO_THROW(Win32.ProcessMessages()) << "nothing is kept for later";
}

TEST_F(Win32Menu, ShortCutsFollowTheStatesOfTheMoment) {
  EXPECT_FALSE(Menu.IsShortCut('Z', ssCtrl)) << "nothing to undo";
  CanUndo = true;
  EXPECT_TRUE(Menu.IsShortCut('Z', ssCtrl));
  EXPECT_TRUE(Menu.IsShortCut('K', ssCtrl | ssShift));
  // Each of the three calls runs OnPopup first, hence three "popup" entries. The first finds Undo
  // disabled and clicks nothing; the other two click their item at once, without a menu on screen.
  EXPECT_EQ(
      Log, (std::vector<std::string>{"popup", "popup", "click \x8c\xb3\x82\xc9\x96\xdf\x82\xb7(&U)",
                                     "popup", "click Box(&K)"}));
}

}  // namespace
}  // namespace tarn::testing
