// tarn.exe's entry: the lead bytes of the system's code page first, then
// the command line split here (the runtime's own split takes the trail byte
// 0x5C of a double-byte character for a backslash), handed over to a running
// instance or to the program.
#include <windows.h>

#include <string>
#include <vector>

#include "app/core/command_line.h"
#include "app/win/program_entry.h"
#include "app/win/single_instance.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  tarn::InstallSystemLeadBytes();
  const std::vector<std::string> arguments = tarn::SplitCommandLine(GetCommandLineA());
  if (tarn::HandOverToRunningInstance(arguments)) return 0;
  return tarn::RunProgram(arguments);
}
