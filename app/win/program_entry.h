// The program from start to end: the Windows platform installed, the main
// window created with the documents named on the command line, and the
// platform's message loop until the window is closed.
#pragma once

#include <string>
#include <vector>

namespace tarn {

// Returns the process exit code (the loop's, 0 after a normal close).
int RunProgram(const std::vector<std::string>& Files);

}  // namespace tarn
