// The system's Open and Save As dialogs (the A forms, names in the system
// code page). Filter is in the dialog's own form: name and mask pairs, each
// ending in a NUL, the list ending in one more.
#pragma once

#include <string>
#include <vector>

namespace tarn {

struct TFileDialogOptions {
  std::string Title;
  std::string Filter;
  int FilterIndex = 1;
  std::string DefaultExt;
  std::string InitialDir;
  std::string FileName;  // proposed; after Execute the (first) file chosen
};

// Several files may be chosen; they come back as full paths, in the order
// the dialog gives them. The read-only box is hidden. False when cancelled.
bool ExecuteOpenDialog(TFileDialogOptions& Options, std::vector<std::string>& Files);
// Asks before overwriting an existing file; the read-only box is hidden.
bool ExecuteSaveDialog(TFileDialogOptions& Options);

}  // namespace tarn
