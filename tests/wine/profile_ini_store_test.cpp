// The configuration store over the real private-profile functions: the same
// table of cases as the in-memory store, a file in a scratch folder, and
// Shift_JIS values that reach the file as the bytes they are.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/core/memory_ini_store.h"
#include "app/ini_store_cases.h"
#include "app/win/profile_ini_store.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

class ProfileIniStore : public ::testing::Test {
 protected:
  // Declared before Ini, whose initializer needs the folder's path. The file itself does not exist
  // until a test first writes.
  TScratchFolder Folder;
  TProfileIniStore Ini{Folder.Path("TARN.INI")};
};

TEST_F(ProfileIniStore, StringsReadBackAsTheInMemoryStoreGivesThem) {
  for (const TIniStringCase& c : IniStringCases()) {
    SCOPED_TRACE(c.Name);
    Ini.WriteString("General", "Value", c.Written);
    EXPECT_EQ(Ini.ReadString("General", "Value", "default"), c.Read);
    // The in-memory store is held to the same expected value, so the two stores cannot drift apart
    // unnoticed.
    TMemoryIniStore memory;
    memory.WriteString("General", "Value", c.Written);
    EXPECT_EQ(memory.ReadString("General", "Value", "default"), c.Read);
  }
}

TEST_F(ProfileIniStore, IntegersReadAsInMemory) {
  for (const TIniIntegerCase& c : IniIntegerCases()) {
    // The quotes make leading and trailing blanks visible in a failure message.
    SCOPED_TRACE(std::string("\"") + c.Stored + "\"");
    Ini.WriteString("General", "Number", c.Stored);
    EXPECT_EQ(Ini.ReadInteger("General", "Number", -99), c.Read);
  }
}

TEST_F(ProfileIniStore, ShiftJisValuesAreStoredAsTheirBytes) {
  Ini.WriteString("General", "FontName", "ＭＳ ゴシック");
  // In Shift_JIS the second byte of 表 is 0x5C, the same as a backslash, so this path shows that
  // the value is not split or altered at that byte.
  Ini.WriteString("RecentFileList", "File_0", "C:\\文書\\表.txt");
  const std::string file = TScratchFolder::Read(Ini.FileName());
  EXPECT_NE(file.find("FontName=\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e"),
            std::string::npos)
      << file;
  EXPECT_NE(file.find("[RecentFileList]"), std::string::npos) << file;
  // Section and key are asked for in another case than they were written, since names are matched
  // without regard to case.
  EXPECT_EQ(Ini.ReadString("recentfilelist", "FILE_0", ""), "C:\\文書\\表.txt");
  // Another store on the same file sees it: nothing is cached.
  EXPECT_EQ(TProfileIniStore(Ini.FileName()).ReadString("General", "FontName", ""),
            "ＭＳ ゴシック");
}

TEST_F(ProfileIniStore, MissingFileSectionAndKeyGiveTheDefaults) {
  EXPECT_EQ(Ini.ReadString("Window", "Top", "d"), "d") << "no file yet";
  EXPECT_EQ(Ini.ReadInteger("Window", "Top", 12), 12);
  EXPECT_TRUE(Ini.ReadBool("Window", "Toolbar", true));
  // The first write creates the file. The two string reads at the end then cover a missing key in
  // an existing section and a missing section.
  Ini.WriteBool("Window", "Toolbar", false);
  EXPECT_FALSE(Ini.ReadBool("Window", "Toolbar", true));
  EXPECT_EQ(Ini.ReadString("Window", "Top", "d"), "d");
  EXPECT_EQ(Ini.ReadString("General", "Top", "d"), "d");
}

TEST_F(ProfileIniStore, EraseSectionTakesOnlyThatSection) {
  Ini.WriteString("Color", "A", "1");
  Ini.WriteInteger("General", "TabSize", 8);
  Ini.EraseSection("color");
  EXPECT_EQ(Ini.ReadString("Color", "A", "gone"), "gone");
  EXPECT_EQ(Ini.ReadInteger("General", "TabSize", 0), 8);
  // The header line must go too, not only the keys below it.
  EXPECT_EQ(TScratchFolder::Read(Ini.FileName()).find("[Color]"), std::string::npos);
  Ini.EraseSection("Missing");  // no error
}

TEST_F(ProfileIniStore, AValueThatCannotBeWrittenRaises) {
  // The folder does not exist, so the file cannot be created and the write has to fail.
  TProfileIniStore nowhere(Folder.Path("no-such-folder\\TARN.INI"));
  try {
    nowhere.WriteString("General", "Ime", "1");
    FAIL() << "no exception";
  } catch (const EIniFileException& e) {
    EXPECT_EQ(e.Message(), nowhere.FileName() + " に書き込めません");
  }
}

TEST(ProgramIniFile, IsTheProgramPathWithTheExtensionIni) {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // Built from the returned length, which leaves out the terminator.
  const std::string exe(path, n);
  ASSERT_EQ(exe.substr(exe.size() - 4), ".exe");
  // Only the last four characters change: C:\\a\\b.exe gives C:\\a\\b.INI.
  EXPECT_EQ(ProgramIniFileName(), exe.substr(0, exe.size() - 4) + ".INI");
}

}  // namespace
}  // namespace tarn::testing
