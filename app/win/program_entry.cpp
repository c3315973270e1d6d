#include "app/win/program_entry.h"

#include <exception>

#include "app/win/main_form.h"
#include "platform/win32/win32_platform.h"

namespace tarn {

int RunProgram(const std::vector<std::string>& Files) {
  TWin32Platform platform;
  TPlatformScope scope(platform);
  platform.SetTitle(kApplicationTitle);
  try {
    TU1TarnMain main;
    main.OpenStartupDocuments(Files);
    return platform.Run();
  } catch (...) {
    // The main window could not be made: say why rather than vanish.
    platform.HandleException(std::current_exception());
    return 1;
  }
}

}  // namespace tarn
