/*
 * Supplies the Windows steps of a save, which share the handle FFile: CreateTemporary opens it,
 * Write and Flush use it, Close gives it up. The file is opened without sharing, so Close has to
 * come before Replace.
 */
#include "app/win/win32_save_file_system.h"

#include "app/core/file_names.h"

namespace tarn {

bool TWin32SaveFileSystem::IsReadOnly(const std::string& Name) {
  const DWORD attributes = GetFileAttributesA(Name.c_str());
  // A file that does not exist counts as writable.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}

std::string TWin32SaveFileSystem::CreateTemporary(const std::string& Target) {
  const std::string folder = ExtractFileDir(Target);
  char name[MAX_PATH + 16] = {};
  // The 0 makes the system pick an unused name and create the file, which is then reopened for
  // writing.
  if (!GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "trn", 0, name)) return {};
  FFile =
      CreateFileA(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (FFile == INVALID_HANDLE_VALUE) {
    DeleteFileA(name);
    return {};
  }
  return name;
}

std::size_t TWin32SaveFileSystem::Write(std::string_view Bytes) {
  DWORD written = 0;
  // The count may be short of Bytes.size(), so the caller has to compare.
  if (!WriteFile(FFile, Bytes.data(), static_cast<DWORD>(Bytes.size()), &written, nullptr))
    return 0;
  return written;
}

bool TWin32SaveFileSystem::Flush() {
  return FlushFileBuffers(FFile) != 0;
}

bool TWin32SaveFileSystem::Close() {
  if (FFile == INVALID_HANDLE_VALUE) return true;
  HANDLE file = FFile;
  // Cleared first, so a repeated Close, as from the destructor, does nothing.
  FFile = INVALID_HANDLE_VALUE;
  return CloseHandle(file) != 0;
}

bool TWin32SaveFileSystem::Replace(const std::string& Temporary, const std::string& Target) {
  // ReplaceFileA needs an existing target.
  if (GetFileAttributesA(Target.c_str()) != INVALID_FILE_ATTRIBUTES)
    return ReplaceFileA(Target.c_str(), Temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                        nullptr, nullptr) != 0;
  return MoveFileExA(Temporary.c_str(), Target.c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

void TWin32SaveFileSystem::Remove(const std::string& Name) {
  DeleteFileA(Name.c_str());
}

}  // namespace tarn
