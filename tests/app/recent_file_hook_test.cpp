// The hook a read file passes through (the recent-files list's): it sees
// each file read, once the document is settled, never a file that could
// not be opened, and when it fails (the list cannot be written) the failure
// is reported while the open, the reload and a Reload All of the others go
// on as if nothing had happened.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/core/document_commands.h"
#include "app/core/document_tabs.h"
#include "app/core/ini_store.h"
#include "app_fixture.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/portable/exceptions.h"

namespace tarn::testing {
namespace {

using TNames = std::vector<std::string>;

class RecentFileHook : public AppTest {
 protected:
  RecentFileHook() : FOldDir(std::filesystem::current_path()) {
    std::filesystem::current_path(Dir);
    WriteFile("a.txt", "alpha\r\n");
    WriteFile("b.txt", "beta\r\n");
    Headless.OnMessageBox = [](const std::string&, const std::string&, uint32_t) {
      return 6;  // Yes
    };
    Tabs.OnLoaded = [this](TDocumentTab& Tab) {
      Seen.push_back(Tab.Name());
      EXPECT_FALSE(Tab.Editor().Modified()) << "settled first";
      EXPECT_EQ(Tab.Caption(), Tab.Name()) << "no change mark";
      if (Failing) throw EIniFileException("tarn.INI に書き込めません");
    };
  }
  ~RecentFileHook() override { std::filesystem::current_path(FOldDir); }

  TDocumentTabs Tabs{[] { return std::make_unique<TEditor>(); }};
  TDocumentCommands Commands{Tabs};
  TNames Seen;
  bool Failing = false;

 private:
  std::filesystem::path FOldDir;
};

TEST_F(RecentFileHook, SeesEachFileReadAndNoFileThatCouldNotBeOpened) {
  Tabs.OpenDocument(kUntitledName);
  Tabs.OpenDocument("a.txt");
  Tabs.OpenDocument("missing.txt");
  Tabs.OpenDocument("a.txt");  // read again
  EXPECT_EQ(Seen, (TNames{"a.txt", "a.txt"}));
  EXPECT_TRUE(Headless.ShownErrors().empty());
}

TEST_F(RecentFileHook, AFailingHookIsReportedAndTheOpenGoesOn) {
  Failing = true;
  TDocumentTab* a = Tabs.OpenDocument("a.txt");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(&Tabs.Active(), a);
  EXPECT_EQ(a->Editor().Lines().Text(), "alpha\r\n");
  EXPECT_EQ(Headless.ShownErrors(), TNames{"tarn.INI に書き込めません"});

  // Reload All reads every document in turn, the hook failing each time.
  Tabs.OpenDocument("b.txt");
  WriteFile("a.txt", "alpha 2\r\n");
  WriteFile("b.txt", "beta 2\r\n");
  Seen.clear();
  Commands.ReloadAll();
  EXPECT_EQ(Seen, (TNames{"a.txt", "b.txt"}));
  EXPECT_EQ(Tabs.Tab(0).Editor().Lines().Text(), "alpha 2\r\n");
  EXPECT_EQ(Tabs.Tab(1).Editor().Lines().Text(), "beta 2\r\n");
  EXPECT_EQ(Tabs.Tab(1).Caption(), "b.txt");
  EXPECT_EQ(Headless.ShownErrors().size(), 4u);
}

}  // namespace
}  // namespace tarn::testing
