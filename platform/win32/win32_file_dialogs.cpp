/*
 * Runs the system's file dialogs over a zeroed 64 KB buffer: Base puts the proposed name in it and
 * points the dialog structure at it and at the strings of Options, and the dialog writes its
 * choice back there. Options is changed only after success, so a cancelled dialog leaves it as it
 * was.
 */
#include "platform/win32/win32_file_dialogs.h"

#include <windows.h>

#include <commdlg.h>

#include <cstring>

namespace tarn {
namespace {

// Room for many long names at once.
constexpr std::size_t kBufferSize = 64 * 1024;

OPENFILENAMEA Base(TFileDialogOptions& Options, std::vector<char>& Buffer) {
  // At most 65534 of the 65536 bytes are copied, so the zeroed buffer still ends in two NULs.
  std::memcpy(Buffer.data(), Options.FileName.c_str(),
              std::min(Options.FileName.size(), Buffer.size() - 2));
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = GetActiveWindow();
  ofn.lpstrFilter = Options.Filter.empty() ? nullptr : Options.Filter.c_str();
  ofn.nFilterIndex = static_cast<DWORD>(Options.FilterIndex);
  ofn.lpstrFile = Buffer.data();
  ofn.nMaxFile = static_cast<DWORD>(Buffer.size());
  ofn.lpstrInitialDir = Options.InitialDir.empty() ? nullptr : Options.InitialDir.c_str();
  ofn.lpstrTitle = Options.Title.empty() ? nullptr : Options.Title.c_str();
  ofn.lpstrDefExt = Options.DefaultExt.empty() ? nullptr : Options.DefaultExt.c_str();
  return ofn;
}

// Whether a folder name ends in a backslash that is a character of its own.
bool EndsInBackslash(const std::string& Folder) {
  // In a double-byte code page the last byte may be 0x5C as the second half of a character;
  // CharPrevA finds where the last character starts, so only a backslash standing alone counts.
  if (Folder.empty()) return false;
  const char* last = CharPrevA(Folder.c_str(), Folder.c_str() + Folder.size());
  return *last == '\\' && last == Folder.c_str() + Folder.size() - 1;
}

}  // namespace

bool ExecuteOpenDialog(TFileDialogOptions& Options, std::vector<std::string>& Files) {
  std::vector<char> buffer(kBufferSize, '\0');
  OPENFILENAMEA ofn = Base(Options, buffer);
  ofn.Flags = OFN_EXPLORER | OFN_ALLOWMULTISELECT | OFN_HIDEREADONLY | OFN_FILEMUSTEXIST |
              OFN_PATHMUSTEXIST | OFN_ENABLESIZING;
  Files.clear();
  if (!GetOpenFileNameA(&ofn)) return false;
  Options.FilterIndex = static_cast<int>(ofn.nFilterIndex);
  // One file: its full path. Several: the folder, then each name, NUL after each.
  const char* p = buffer.data();
  const std::string first = p;
  // With "C:\Docs", "a.txt" and "b.txt", first has 7 characters and p moves on 8, to the "a";
  // after a single file's path it lands on the closing NUL instead.
  p += first.size() + 1;
  if (*p == '\0') {
    Files.push_back(first);
  } else {
    // A drive root such as "C:\" already has its backslash.
    const std::string folder = EndsInBackslash(first) ? first : first + "\\";
    while (*p) {
      const std::string name = p;
      Files.push_back(folder + name);
      p += name.size() + 1;
    }
  }
  Options.FileName = Files.front();
  return true;
}

bool ExecuteSaveDialog(TFileDialogOptions& Options) {
  std::vector<char> buffer(kBufferSize, '\0');
  OPENFILENAMEA ofn = Base(Options, buffer);
  ofn.Flags =
      OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_ENABLESIZING;
  if (!GetSaveFileNameA(&ofn)) return false;
  Options.FilterIndex = static_cast<int>(ofn.nFilterIndex);
  Options.FileName = buffer.data();
  return true;
}

}  // namespace tarn
