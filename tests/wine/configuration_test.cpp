// The configuration file as the main window reads it at start-up and
// writes it at close: defaults without a file, malformed numbers read as
// their defaults, a malformed colour line reported once while start-up goes
// on, the keys a close writes, a real Shift_JIS file through the system's
// private-profile functions, and a file that cannot be written at close.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/memory_ini_store.h"
#include "app/win/main_form.h"
#include "app/win/profile_ini_store.h"
#include "editor/control/editor.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

// Sets up the platform, a scratch folder and an empty memory store for each test, and collects the
// text of exceptions handed to the platform in Errors, so a test can count the reports.
class Configuration : public ::testing::Test {
 protected:
  Configuration() : Scope(Win32) {
    Win32.OnException = [this](const std::exception& e) { Errors.push_back(e.what()); };
    // Message boxes are answered with No, so a question does not leave a test waiting for a user.
    Win32.OnMessageBox = [](const std::string&, const std::string&, uint32_t) { return IDNO; };
  }

  // Win32 must stay declared before Scope: members are initialised in declaration order, and
  // Scope's constructor is given Win32.
  TWin32Platform Win32;
  TPlatformScope Scope;
  TScratchFolder Folder;
  TMemoryIniStore Ini;
  std::vector<std::string> Errors;
};

TEST_F(Configuration, WithoutAFileTheDefaultsApply) {
  TU1TarnMain main(&Ini);
  main.FormCreate({});
  EXPECT_EQ(main.Tag, 0);
  EXPECT_TRUE(IsWindowVisible(HwndOf(main.tbBtns())));
  EXPECT_TRUE(IsWindowVisible(HwndOf(main.StatusBar())));
  EXPECT_EQ(main.WrapMode, 0);
  EXPECT_FALSE(main.ActiveEditor().WordWrap());
  EXPECT_TRUE(main.EditorProp().Leftbar().Visible());
  EXPECT_TRUE(main.EditorProp().Ruler().Visible());
  EXPECT_EQ(main.EditorProp().Caret().TabSpaceCount(), 8);
  // Searching backwards from position 0 can match at the very start and nowhere else, so this is a
  // starts-with check; the rest of the filter is left open.
  EXPECT_EQ(main.OpenDialog().Filter.rfind("カスタム (*.txt;*.htm;*.html;*.ini)|", 0), 0u);
  EXPECT_TRUE(main.Documents().ConvertFileCode);
  // The comparison is exact, and the default list holds shtm twice.
  EXPECT_EQ(main.HtmlExtensions, "htm;html;asp;shtm;shtm;htt");
  EXPECT_TRUE(Errors.empty());
}

TEST_F(Configuration, NumbersAreDecimalOrHexAndAnythingElseIsTheDefault) {
  struct TCase {
    const char* TabSize;
    int Expected;
  };
  // 0x10 is well-formed and means 16, yet the result is 8, the same as for abc and the empty
  // string, while 0x4, $6 and 2 are taken as they are. A valid number can therefore still end as
  // 8.
  const TCase cases[] = {{"0x10", 8}, {"0x4", 4}, {"$6", 6}, {"abc", 8}, {"", 8}, {"2", 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.TabSize);
    TMemoryIniStore ini;
    ini.WriteString("General", "TabSize", c.TabSize);
    ini.WriteString("General", "Ruler", "no");  // not a number: the default, true
    TU1TarnMain main(&ini);
    main.FormCreate({});
    EXPECT_EQ(main.EditorProp().Caret().TabSpaceCount(), c.Expected);
    EXPECT_EQ(main.ActiveEditor().Caret().TabSpaceCount(), c.Expected) << "new editors get it";
    EXPECT_TRUE(main.EditorProp().Ruler().Visible());
  }
  // Errors belongs to the fixture, not to a case, so this covers all six starts together.
  EXPECT_TRUE(Errors.empty()) << "malformed numbers are silent";
}

TEST_F(Configuration, RestoreTwoWithMaximizedStartsMaximized) {
  Ini.WriteString("Window", "Restore", "2");
  Ini.WriteString("Window", "Maximized", "1");
  // With Maximized at 1 the width is not among the keys read, so this value must not keep the
  // window from starting maximized.
  Ini.WriteString("Window", "Width", "123");
  TU1TarnMain main(&Ini);
  main.FormCreate({});
  EXPECT_EQ(main.Tag, 2);
  EXPECT_TRUE(IsZoomed(HwndOf(main)));
}

TEST_F(Configuration, APositionOutsideEveryMonitorComesBackOnScreen) {
  Ini.WriteString("Window", "Restore", "1");
  Ini.WriteString("Window", "Left", "-30000");
  Ini.WriteString("Window", "Top", "-30000");
  TU1TarnMain main(&Ini);
  main.FormCreate({});
  RECT r{};
  GetWindowRect(HwndOf(main), &r);
  // With MONITOR_DEFAULTTONULL the result is null when the rectangle touches no monitor. The check
  // thus asks for some overlap with a screen, not for a particular position or a fully visible
  // window.
  EXPECT_NE(MonitorFromRect(&r, MONITOR_DEFAULTTONULL), nullptr) << r.left << "," << r.top;
}

TEST_F(Configuration, EditMarkZeroHidesBothMarksAndLineNumberModeCountsLines) {
  Ini.WriteString("General", "EditMark", "0");
  Ini.WriteString("General", "LineNumberMode", "1");
  Ini.WriteString("General", "WordWrap", "1");
  Ini.WriteString("General", "Margin", "40");
  TU1TarnMain main(&Ini);
  main.FormCreate({});
  EXPECT_FALSE(main.EditorProp().Marks().EofMark().Visible());
  EXPECT_FALSE(main.EditorProp().Marks().RetMark().Visible());
  EXPECT_TRUE(main.LineNumberMode);
  EXPECT_EQ(main.EditorProp().Leftbar().ShowNumberMode(), nmLine);
  EXPECT_TRUE(main.ActiveEditor().WordWrap());
  // The margin of 40 becomes the wrap width in bytes, checked on the open editor and not just on
  // the shared properties.
  EXPECT_EQ(main.ActiveEditor().WrapOption().WrapByte(), 40);
  EXPECT_TRUE(main.Item("view_wrap1").Checked());
}

TEST_F(Configuration, AMalformedColourLineIsReportedOnceAndStartUpGoesOn) {
  const std::string file = Folder.Write("a.txt", "a\r\n");
  // The third field is not a number. Unlike a malformed TabSize, this raises an exception that
  // reaches OnException.
  Ini.WriteString("General", "Colors", "1;2;x;4");
  Ini.WriteString("General", "TabSize", "4");
  TU1TarnMain main(&Ini);
  main.FormCreate({file});
  EXPECT_EQ(Errors.size(), 1u);
  // TabSize is read after Colors, so a 4 instead of the default 8 shows that reading did not stop
  // at the bad line.
  EXPECT_EQ(main.EditorProp().Caret().TabSpaceCount(), 4) << "later keys are read";
  EXPECT_EQ(main.Documents().Active().Name(), file) << "the documents are opened";
  EXPECT_TRUE(IsWindowVisible(HwndOf(main)));
}

TEST_F(Configuration, AClosingWritesEveryKeyOfItsListAndErasesColor) {
  Ini.WriteString("Color", "Old", "1");
  {
    TU1TarnMain main(&Ini);
    main.FormCreate({});
    // The mode is changed on the window and not in the store, so the "2" found under WordWrap
    // below can come only from the write. The click after it turns StayOnTop from its default to
    // "1" in the same way.
    main.WrapMode = 2;
    main.view_stayontopClick();
    main.WriteConfiguration();
  }
  EXPECT_EQ(Ini.ReadString("Color", "Old", "gone"), "gone");
  const char* const general[] = {
      "FileFilters", "Ime",           "ConvertFileCode", "FontName",   "FontSize", "LineNumberMode",
      "WordWrap",    "WordBreak",     "AutoIndent",      "FreeCursor", "URL",      "Mail",
      "Ruler",       "Leftbar",       "EditMark",        "TrayIcon",   "Margin",   "TabSize",
      "Colors",      "HtmlExtensions"};
  // The "?" default marks an absent key. A key written with an empty value still passes, since
  // presence is what is tested here.
  for (const char* key : general) EXPECT_NE(Ini.ReadString("General", key, "?"), "?") << key;
  for (const char* key : {"Restore", "Toolbar", "StatusBar", "StayOnTop"})
    EXPECT_NE(Ini.ReadString("Window", key, "?"), "?") << key;
  // None of these was put into the store beforehand, so finding "?" proves that the close left
  // them out.
  for (const char* key : {"Top", "Left", "Width", "Height", "Maximized"})
    EXPECT_EQ(Ini.ReadString("Window", key, "?"), "?") << key << " only by the preferences";
  EXPECT_EQ(Ini.ReadString("General", "WordWrap", ""), "2");
  EXPECT_EQ(Ini.ReadString("Window", "StayOnTop", ""), "1");
  EXPECT_EQ(Ini.ReadString("General", "TabSize", ""), "8");
}

TEST_F(Configuration, AShiftJisFileRoundTripsThroughTheSystem) {
  // ＭＳ ゴシック in Shift_JIS, written as a user's editor would.
  const std::string path =
      Folder.Write("tarn.INI", "[General]\r\nFontName=ＭＳ ゴシック\r\nFontSize=12\r\n");
  TProfileIniStore ini(path);
  {
    TU1TarnMain main(&ini);
    main.FormCreate({});
    EXPECT_EQ(main.EditorProp().Font().Name(), "ＭＳ ゴシック");
    EXPECT_EQ(main.EditorProp().Font().Size(), 12);
    main.WriteConfiguration();
  }
  // Reads the file itself instead of asking the store, so the check sees what reached the disk.
  const std::string written = TScratchFolder::Read(path);
  EXPECT_NE(written.find("FontName=ＭＳ ゴシック"), std::string::npos) << written;
  // TabSize was not in the file at first, so its presence proves a write took place; FontName
  // alone would also be found in an untouched file.
  EXPECT_NE(written.find("TabSize=8"), std::string::npos);
}

TEST_F(Configuration, AFileThatCannotBeWrittenAtCloseIsReportedAndTheProgramStillEnds) {
  // A "folder" that is a file: nothing can be written below it.
  const std::string blocker = Folder.Write("blocker", "x");
  TProfileIniStore ini(blocker + "\\tarn.INI");
  TU1TarnMain main(&ini);
  main.FormCreate({});
  // The message is queued, not sent, so it is handled inside Run below, where the failed write is
  // reported through OnException and the loop then ends with 0.
  PostMessageA(HwndOf(main), WM_CLOSE, 0, 0);
  EXPECT_EQ(Win32.Run(), 0);
  // Must be an ASSERT, because Errors[0] is used next and an empty list has no such element. The
  // count also shows that starting without a readable file reported nothing.
  ASSERT_EQ(Errors.size(), 1u) << "one message";
  EXPECT_EQ(Errors[0], blocker + "\\tarn.INI に書き込めません");
  EXPECT_FALSE(main.HandleAllocated()) << "closing went on";
}

}  // namespace
}  // namespace tarn::testing
