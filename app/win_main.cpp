// tarn.exe's entry: the command line as the runtime split it (bytes in the
// system code page), handed to the program.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/win/program_entry.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const std::vector<std::string> files(__argv + 1, __argv + __argc);
  return tarn::RunProgram(files);
}
