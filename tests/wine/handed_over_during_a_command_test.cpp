// A file handed over by a second start (WM_COPYDATA) while a command of the
// main window is still running, here while Close All asks about a changed
// document: it is not opened inside the command's loop over the tabs but
// once the command has ended; when idle it opens at once.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "wine/scratch_folder.h"

namespace tarn::testing {
namespace {

void HandOver(HWND Main, const std::string& Name) {
  COPYDATASTRUCT data{};
  data.dwData = 1;
  data.cbData = static_cast<DWORD>(Name.size() + 1);
  data.lpData = const_cast<char*>(Name.c_str());
  SendMessageA(Main, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data));
}

std::vector<std::string> Names(TU1TarnMain& Main) {
  std::vector<std::string> names;
  for (int i = 0; i < Main.Documents().Count(); ++i)
    names.push_back(Main.Documents().Tab(i).Name());
  return names;
}

TEST(HandedOverDuringACommand, OpensOnceTheCommandHasEnded) {
  TWin32Platform win32;
  TPlatformScope scope(win32);
  TScratchFolder folder;
  const std::string a = folder.Write("a.txt", "a\r\n");
  const std::string b = folder.Write("b.txt", "b\r\n");
  const std::string c = folder.Write("c.txt", "c\r\n");
  TU1TarnMain main;
  main.FormCreate({a, b});
  main.Documents().Tab(0).Editor().SetModified(true);
  std::vector<std::vector<std::string>> whileAsked;
  win32.OnMessageBox = [&](const std::string&, const std::string&, uint32_t) {
    HandOver(HwndOf(main), c);
    whileAsked.push_back(Names(main));
    return IDNO;
  };
  main.Item("file_closeall").Click();
  ASSERT_EQ(whileAsked.size(), 1u) << "one changed document";
  EXPECT_EQ(whileAsked[0], std::vector<std::string>{a}) << "b closed, nothing opened yet";
  // Close All ended with an untitled document, which the file then took over.
  EXPECT_EQ(Names(main), std::vector<std::string>{c});

  // Idle, a file handed over opens at once.
  HandOver(HwndOf(main), a);
  EXPECT_EQ(Names(main), (std::vector<std::string>{c, a}));
}

}  // namespace
}  // namespace tarn::testing
