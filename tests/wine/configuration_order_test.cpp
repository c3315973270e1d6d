// The order in which the main window reads its configuration at start-up
// and writes it at close, key by key, as a store that notes every access
// sees it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/memory_ini_store.h"
#include "app/win/main_form.h"
#include "platform/win32/win32_platform.h"

namespace tarn::testing {
namespace {

using TKeys = std::vector<std::string>;

// Notes "Section/Key" for each read and write, "-Section" for an erase.
class TNotingIniStore : public TMemoryIniStore {
 public:
  // Noting happens first and the base class then does the real work, so the window gets the values
  // it would get from a plain memory store. The override is const like the function it overrides,
  // which is why Reads has to be mutable.
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const override {
    Reads.push_back(Section + "/" + Ident);
    return TMemoryIniStore::ReadString(Section, Ident, Default);
  }
  void WriteString(const std::string& Section, const std::string& Ident,
                   const std::string& Value) override {
    // Writes and erases share one list, so their order relative to each other can be compared too.
    // Writes made by a test itself land here as well.
    Writes.push_back(Section + "/" + Ident);
    TMemoryIniStore::WriteString(Section, Ident, Value);
  }
  void EraseSection(const std::string& Section) override {
    Writes.push_back("-" + Section);
    TMemoryIniStore::EraseSection(Section);
  }

  mutable TKeys Reads;
  TKeys Writes;
};

// The 25 reads expected after the placement keys, whatever the restore mode. General/FileFilters
// and General/EditMark stand twice in a row because each is read twice; dropping a repeat makes
// the comparison fail.
const TKeys kAfterThePlacement = {"General/FileFilters",
                                  "General/FileFilters",
                                  "Window/Toolbar",
                                  "Window/StatusBar",
                                  "Window/StayOnTop",
                                  "General/Ime",
                                  "General/ConvertFileCode",
                                  "General/TrayIcon",
                                  "General/HtmlExtensions",
                                  "General/Colors",
                                  "General/Ruler",
                                  "General/Leftbar",
                                  "General/LineNumberMode",
                                  "General/WordWrap",
                                  "General/Margin",
                                  "General/WordBreak",
                                  "General/AutoIndent",
                                  "General/FreeCursor",
                                  "General/TabSize",
                                  "General/EditMark",
                                  "General/EditMark",
                                  "General/URL",
                                  "General/Mail",
                                  "General/FontName",
                                  "General/FontSize"};

// First is taken by value, so the caller's list stays as it was. With {"Window/Restore"} and the
// 25 common keys the result has 26 entries.
TKeys Then(TKeys First, const TKeys& Rest) {
  First.insert(First.end(), Rest.begin(), Rest.end());
  return First;
}

TEST(ConfigurationOrder, StartUpReadsEachKeyInItsTurnAndThePlacementByTheRestoreMode) {
  TWin32Platform win32;
  TPlatformScope scope(win32);
  struct TCase {
    const char* Restore;
    const char* Maximized;
    TKeys Placement;
  };
  // Mode 1 reads the position, mode 2 the maximized flag and, when that is 0, the size, and mode 3
  // position and size without the flag. The unknown mode 7 reads no more than mode 0 does.
  const TCase cases[] = {
      {"0", "0", {"Window/Restore"}},
      {"1", "0", {"Window/Restore", "Window/Top", "Window/Left"}},
      {"2", "1", {"Window/Restore", "Window/Maximized"}},
      {"2", "0", {"Window/Restore", "Window/Maximized", "Window/Width", "Window/Height"}},
      {"3", "0", {"Window/Restore", "Window/Top", "Window/Left", "Window/Width", "Window/Height"}},
      {"7", "0", {"Window/Restore"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string("Restore=") + c.Restore + " Maximized=" + c.Maximized);
    // A new store for each case, so Reads starts empty. The two settings below go through
    // WriteString and are noted in Writes, leaving Reads untouched.
    TNotingIniStore ini;
    ini.WriteString("Window", "Restore", c.Restore);
    ini.WriteString("Window", "Maximized", c.Maximized);
    TU1TarnMain main(&ini);
    main.FormCreate({});
    // The vectors must be equal element by element: an extra, missing, repeated or swapped read
    // fails, including one made by the constructor. Mode 3 expects 5 + 25 = 30 reads.
    EXPECT_EQ(ini.Reads, Then(c.Placement, kAfterThePlacement));
  }
}

TEST(ConfigurationOrder, ACloseErasesColorThenWritesEachKeyInItsTurn) {
  TWin32Platform win32;
  TPlatformScope scope(win32);
  TNotingIniStore ini;
  TU1TarnMain main(&ini);
  main.FormCreate({});
  // Anything written during start-up is dropped here, so the list compared below comes from
  // WriteConfiguration alone.
  ini.Writes.clear();
  main.WriteConfiguration();
  // The erase comes first, and Window/Restore is the sole placement key written. The parentheses
  // around the braced list keep the macro from taking its commas as argument separators.
  EXPECT_EQ(ini.Writes, (TKeys{"-Color",
                               "General/FileFilters",
                               "General/Ime",
                               "General/ConvertFileCode",
                               "Window/Restore",
                               "General/FontName",
                               "General/FontSize",
                               "Window/Toolbar",
                               "Window/StatusBar",
                               "Window/StayOnTop",
                               "General/LineNumberMode",
                               "General/WordWrap",
                               "General/WordBreak",
                               "General/AutoIndent",
                               "General/FreeCursor",
                               "General/URL",
                               "General/Mail",
                               "General/Ruler",
                               "General/Leftbar",
                               "General/EditMark",
                               "General/TrayIcon",
                               "General/Margin",
                               "General/TabSize",
                               "General/Colors",
                               "General/HtmlExtensions"}));
}

}  // namespace
}  // namespace tarn::testing
