// Saving through the Windows calls: a new file appears by MoveFileExA, an
// existing one is replaced by ReplaceFileA, and no temporary file is left in
// the folder either way, nor after a failure.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/document_file.h"
#include "app/core/save_file_system.h"
#include "app/win/win32_save_file_system.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "platform/portable/exceptions.h"
#include "platform/win32/win32_platform.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

// Lists subfolders as well as files, without the two dot entries. A folder that can't be listed
// gives an empty result.
std::vector<std::string> FilesIn(const std::string& Folder) {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE find = FindFirstFileA((Folder + "\\*").c_str(), &found);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = found.cFileName;
    if (name != "." && name != "..") names.push_back(name);
  } while (FindNextFileA(find, &found));
  FindClose(find);
  return names;
}

class WindowsSave : public ::testing::Test {
 protected:
  // Files is already constructed when this body runs, and the destructor's body runs before Files
  // is destroyed, so the registered pointer is replaced while its object still exists.
  WindowsSave() : Scope(Win32) { SetSaveFileSystem(&Files); }
  ~WindowsSave() override { SetSaveFileSystem(nullptr); }

  // Must stay above Scope, which is constructed from it and destroyed before it.
  TWin32Platform Win32;
  TPlatformScope Scope;
  TWin32SaveFileSystem Files;
  TScratchFolder Folder;
};

TEST_F(WindowsSave, NewAndExistingFilesGetTheBytesAndNoTemporaryFileStays) {
  TEditor editor;
  editor.Lines().SetText("あい\r\nう\r\n");
  const std::string fresh = Folder.Path("新規.txt");
  SaveDocumentFile(editor, fresh, TFormatCode(fcEuc, lbLf));
  // Two conversions show here: the characters become the EUC pairs a4 a2, a4 a4 and a4 a6, and
  // each CR LF becomes a single LF.
  EXPECT_EQ(TScratchFolder::Read(fresh), "\xa4\xa2\xa4\xa4\n\xa4\xa6\n");
  const std::string existing = Folder.Write("表.txt", "old contents\r\n");
  SaveDocumentFile(editor, existing, TFormatCode());
  EXPECT_EQ(TScratchFolder::Read(existing), "あい\r\nう\r\n");
  EXPECT_EQ(FilesIn(Folder.Path()).size(), 2u) << "only the two documents";
}

TEST_F(WindowsSave, AFailureLeavesTheFolderAsItWas) {
  TEditor editor;
  editor.Lines().SetText("text\r\n");
  // Set beforehand so that the check after the failure shows the flag was kept.
  editor.SetModified(true);
  // The subfolder "missing" was not created, so the target can't be written. The listing below
  // would also reveal the subfolder if saving had made it.
  EXPECT_THROW(SaveDocumentFile(editor, Folder.Path("missing\\a.txt"), TFormatCode()), EWriteError);
  EXPECT_TRUE(editor.Modified());
  EXPECT_TRUE(FilesIn(Folder.Path()).empty());
}

}  // namespace
}  // namespace tarn::testing
