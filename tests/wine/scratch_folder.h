// A folder of the test's own under the temporary folder, removed with
// everything in it when the test ends.
#pragma once

#include <windows.h>

#include <string>

namespace tarn::testing {

// Owns its folder from construction to destruction, so handles to files in it should be closed
// before the object goes, or Windows may refuse to delete them.
class TScratchFolder {
 public:
  TScratchFolder() {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    static int serial = 0;
    // The process id separates test programs running at once, the serial separates folders within
    // one: process 1234 gets tarn-test-1234-1, then tarn-test-1234-2. GetTempPathA ends its path
    // with a backslash, so none is added.
    FPath = std::string(temp) + "tarn-test-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++serial);
    CreateDirectoryA(FPath.c_str(), nullptr);
  }
  ~TScratchFolder() { Remove(FPath); }
  // A copy would remove the same folder a second time, possibly while the other object still uses
  // it.
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  const std::string& Path() const { return FPath; }
  std::string Path(const std::string& Name) const { return FPath + "\\" + Name; }

  // Writes a whole file; returns its full path.
  std::string Write(const std::string& Name, const std::string& Bytes) const {
    const std::string path = Path(Name);
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD written = 0;
    WriteFile(file, Bytes.data(), static_cast<DWORD>(Bytes.size()), &written, nullptr);
    CloseHandle(file);
    return path;
  }

  // A file that can't be opened reads as empty, just like one of zero length.
  static std::string Read(const std::string& Path) {
    HANDLE file = CreateFileA(Path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
    CloseHandle(file);
    // Cuts the string to the bytes that really arrived, so a short read leaves no padding zeros.
    bytes.resize(read);
    return bytes;
  }

 private:
  // Works depth first, because RemoveDirectoryA removes only empty folders.
  static void Remove(const std::string& Folder) {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((Folder + "\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = found.cFileName;
        // Following these entries would recurse into the same folder without end or climb into its
        // parent.
        if (name == "." || name == "..") continue;
        const std::string path = Folder + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          Remove(path);
        else
          DeleteFileA(path.c_str());
      } while (FindNextFileA(find, &found));
      // The search handle is closed before the folder is removed, since an open one can keep it in
      // use.
      FindClose(find);
    }
    RemoveDirectoryA(Folder.c_str());
  }

  std::string FPath;
};

}  // namespace tarn::testing
