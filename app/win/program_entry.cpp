/*
 * Sets up the program's long-lived objects, runs the message loop and turns a startup exception
 * into exit code 1. The order of the declarations matters: later objects hold pointers to earlier
 * ones and are destroyed first.
 */
#include "app/win/program_entry.h"

#include <exception>

#include "app/core/save_file_system.h"
#include "app/win/application_window.h"
#include "app/win/main_form.h"
#include "app/win/profile_ini_store.h"
#include "app/win/win32_save_file_system.h"
#include "platform/win32/win32_platform.h"

namespace tarn {

int RunProgram(const std::vector<std::string>& Files) {
  TWin32Platform platform;
  TPlatformScope scope(platform);
  platform.SetTitle(kApplicationTitle);
  TWin32SaveFileSystem files;
  SetSaveFileSystem(&files);
  TProfileIniStore ini(ProgramIniFileName());
  try {
    TApplicationWindow application;
    application.SetTitle(kApplicationTitle);
    TU1TarnMain main(&ini);
    main.SetApplicationWindow(&application);
    main.FormCreate(Files);
    return platform.Run();
  } catch (...) {
    // The main window could not be made: say why rather than vanish.
    platform.HandleException(std::current_exception());
    // By now the windows made in the try block are destroyed, but platform still exists to show
    // the error.
    return 1;
  }
}

}  // namespace tarn
