// Saving on Windows: a temporary file made by GetTempFileNameA in the
// target's folder, WriteFile with its count checked, FlushFileBuffers, then
// ReplaceFileA over an existing file (keeping its attributes) or MoveFileExA
// for a new one.
#pragma once

#include <windows.h>

#include "app/core/save_file_system.h"

namespace tarn {

class TWin32SaveFileSystem : public TSaveFileSystem {
 public:
  ~TWin32SaveFileSystem() override { Close(); }

  bool IsReadOnly(const std::string& Name) override;
  std::string CreateTemporary(const std::string& Target) override;
  std::size_t Write(std::string_view Bytes) override;
  bool Flush() override;
  bool Close() override;
  bool Replace(const std::string& Temporary, const std::string& Target) override;
  void Remove(const std::string& Name) override;

 private:
  HANDLE FFile = INVALID_HANDLE_VALUE;
};

}  // namespace tarn
