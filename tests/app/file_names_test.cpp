// Document names are taken apart at the last "\" or ":" that is a character
// of its own, never at the second byte of a double-byte character.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app/core/file_names.h"

namespace tarn::testing {
namespace {

TEST(FileNames, ExtractFileNameAndChangeFileExt) {
  struct TCase {
    const char* Name;
    const char* FileName;
    const char* WithIni;
  };
  const TCase cases[] = {
      {"D:\\tools\\X.exe", "X.exe", "D:\\tools\\X.INI"},
      {"C:\\dir.x\\readme", "readme", "C:\\dir.x\\readme.INI"},
      {"C:readme.txt", "readme.txt", "C:readme.INI"},
      {"readme", "readme", "readme.INI"},
      {"a.b.c", "a.b.c", "a.b.INI"},
      {"C:\\data\\表\\ソ.txt", "ソ.txt", "C:\\data\\表\\ソ.INI"},  // 表 and ソ end in 0x5C
      {"C:\\data\\予定表", "予定表", "C:\\data\\予定表.INI"},
      {"無題 1", "無題 1", "無題 1.INI"},
      {"C:\\dir\\", "", "C:\\dir\\.INI"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ExtractFileName(c.Name), c.FileName);
    EXPECT_EQ(ChangeFileExt(c.Name, ".INI"), c.WithIni);
  }
}

TEST(FileNames, FileExistsOnlyForFiles) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path();
  const std::string file = (dir / "tarn-file-names-test.txt").string();
  std::remove(file.c_str());
  EXPECT_FALSE(FileExists(file));
  std::FILE* f = std::fopen(file.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(dir.string())) << "a folder is no file";
  EXPECT_FALSE(FileExists(""));
  std::remove(file.c_str());
}

}  // namespace
}  // namespace tarn::testing

namespace tarn::testing {
namespace {

TEST(FileNames, FolderAndExtensionStepOverDoubleByteCharacters) {
  struct TCase {
    const char* Name;
    const char* Dir;
    const char* Ext;
  };
  const TCase cases[] = {
      {"C:\\dir\\a.txt", "C:\\dir", ".txt"},
      {"C:\\a.txt", "C:\\", ".txt"},  // a drive root keeps its "\"
      {"C:a.txt", "C:", ".txt"},
      {"a.txt", "", ".txt"},
      {"C:\\dir.x\\readme", "C:\\dir.x", ""},
      {"C:\\表\\ソ", "C:\\表", ""},  // 表 and ソ end in 0x5C
      {"C:\\予定表.txt", "C:\\", ".txt"},
      {"\\\\server\\share\\a.b.c", "\\\\server\\share", ".c"},
      {"", "", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(ExtractFileDir(c.Name), c.Dir);
    EXPECT_EQ(ExtractFileExt(c.Name), c.Ext);
  }
}

}  // namespace
}  // namespace tarn::testing
