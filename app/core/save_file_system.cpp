/*
 * Supplies the file operations of a save: the installed implementation if there is one, else,
 * outside Windows, a POSIX one. That one keeps a single descriptor from CreateTemporary to Close,
 * and Write and Flush act on it, so the calls must come in that order, with Replace after Close.
 */
#include "app/core/save_file_system.h"

#include "platform/portable/exceptions.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace tarn {
namespace {

TSaveFileSystem* Installed = nullptr;

#ifndef _WIN32
class TPosixSaveFileSystem : public TSaveFileSystem {
 public:
  bool IsReadOnly(const std::string& Name) override {
    struct stat info {};
    // A missing name or a folder is not read-only, and only the owner's write bit counts.
    return stat(Name.c_str(), &info) == 0 && S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR);
  }
  std::string CreateTemporary(const std::string& Target) override {
    const std::size_t slash = Target.find_last_of("/\\");
    std::string name =
        (slash == std::string::npos ? std::string() : Target.substr(0, slash + 1)) + "~tarn-XXXXXX";
    FFile = mkstemp(name.data());
    return FFile < 0 ? std::string() : name;
  }
  std::size_t Write(std::string_view Bytes) override {
    const ssize_t n = ::write(FFile, Bytes.data(), Bytes.size());
    return n < 0 ? 0 : static_cast<std::size_t>(n);
  }
  bool Flush() override { return fsync(FFile) == 0; }
  bool Close() override {
    if (FFile < 0) return true;
    const int file = FFile;
    // Cleared before closing, so a second Close does not close the same number again.
    FFile = -1;
    return ::close(file) == 0;
  }
  bool Replace(const std::string& Temporary, const std::string& Target) override {
    // The new file gets the mode a file made by the user would have.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so it is put back at once.
    umask(mask);
    struct stat info {};
    // With mask 022 a new target gets mode 0644.
    const mode_t mode = stat(Target.c_str(), &info) == 0 ? info.st_mode & 07777 : 0666 & ~mask;
    chmod(Temporary.c_str(), mode);
    return std::rename(Temporary.c_str(), Target.c_str()) == 0;
  }
  void Remove(const std::string& Name) override { std::remove(Name.c_str()); }

 private:
  int FFile = -1;
};
#endif

}  // namespace

TSaveFileSystem& SaveFileSystem() {
  if (Installed) return *Installed;
#ifndef _WIN32
  static TPosixSaveFileSystem posix;
  return posix;
#else
  throw EInvalidOperation("No file system is installed for saving");
#endif
}

TSaveFileSystem* SetSaveFileSystem(TSaveFileSystem* FileSystem) {
  // The object is not owned: it must live until another one is set.
  TSaveFileSystem* previous = Installed;
  Installed = FileSystem;
  return previous;
}

}  // namespace tarn
