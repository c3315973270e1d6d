// What saving a document asks of the file system, one step at a time, so
// that a save can replace a file without ever leaving it empty or cut: the
// bytes go to a new file in the same folder, are checked and flushed to the
// disk, and only then take the old file's place. Each step reports failure
// (a write may also come back short: a full disk under Wine says it wrote
// everything it did write). Native builds use the POSIX calls; the Windows
// program installs its own (temporary file, FlushFileBuffers, ReplaceFileA,
// MoveFileExA). Tests install one that fails at a chosen step.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarn {

class TSaveFileSystem {
 public:
  virtual ~TSaveFileSystem() = default;

  // Whether Name is a file marked read-only.
  virtual bool IsReadOnly(const std::string& Name) = 0;
  // Creates and opens a new empty file beside Target; its name, or empty
  // when none could be made.
  virtual std::string CreateTemporary(const std::string& Target) = 0;
  // Writes to the open temporary file; returns the number of bytes written.
  virtual std::size_t Write(std::string_view Bytes) = 0;
  // Flushes the open file to the disk; false on failure.
  virtual bool Flush() = 0;
  // Closes the open file; false on failure (nothing open: true).
  virtual bool Close() = 0;
  // Puts the closed Temporary in Target's place (replacing Target when it
  // exists, else moving it there); false on failure, Target untouched.
  virtual bool Replace(const std::string& Temporary, const std::string& Target) = 0;
  // Deletes a file, quietly.
  virtual void Remove(const std::string& Name) = 0;
};

// The file system saves go through: the one installed, else (natively) the
// POSIX one. Throws EInvalidOperation on Windows when none is installed.
TSaveFileSystem& SaveFileSystem();
// Installs one (null goes back to the default); returns the previous one.
TSaveFileSystem* SetSaveFileSystem(TSaveFileSystem* FileSystem);

}  // namespace tarn
