// Document names on a file system that ignores letter case: a tab belongs
// to the name as it was given, so the same file named in other letters
// opens a second tab, while the same name again activates its own tab.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/win32/win32_platform.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

TEST(DocumentNames, OtherLetterCaseOpensASecondTabTheSameNameItsOwn) {
  TWin32Platform win32;
  TPlatformScope scope(win32);
  TScratchFolder folder;
  const std::string lower = folder.Write("notes.txt", "one\r\n");
  const std::string upper = folder.Path("NOTES.TXT");
  ASSERT_NE(GetFileAttributesA(upper.c_str()), INVALID_FILE_ATTRIBUTES) << "the same file";
  TU1TarnMain main;
  main.FormCreate({lower, upper});
  TDocumentTabs& docs = main.Documents();
  ASSERT_EQ(docs.Count(), 2);
  EXPECT_EQ(docs.Tab(0).Name(), lower);
  EXPECT_EQ(docs.Tab(1).Name(), upper);
  EXPECT_EQ(docs.Tab(1).Caption(), "NOTES.TXT");
  EXPECT_EQ(docs.Tab(1).Editor().Lines().Text(), "one\r\n");

  folder.Write("notes.txt", "two\r\n");
  main.OpenDocument(lower);
  EXPECT_EQ(docs.Count(), 2);
  EXPECT_EQ(docs.ActiveIndex(), 0);
  EXPECT_EQ(docs.Tab(0).Editor().Lines().Text(), "two\r\n") << "activated and read again";
  EXPECT_EQ(docs.Tab(1).Editor().Lines().Text(), "one\r\n");
}

}  // namespace
}  // namespace tarn::testing
