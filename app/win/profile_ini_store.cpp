/*
 * Turns each operation of the store into one call on FFileName, the only state kept, so nothing is
 * cached between calls. Reading falls back on Default without reporting an error, while writing
 * and erasing throw.
 */
#include "app/win/profile_ini_store.h"

#include <windows.h>

#include "app/core/file_names.h"

namespace tarn {

std::string TProfileIniStore::ReadString(const std::string& Section, const std::string& Ident,
                                         const std::string& Default) const {
  // Zeroed, and measured up to the first NUL: where a double-byte character
  // does not fit, Wine counts the byte it leaves unwritten.
  char buffer[kMaxValueLength + 1] = {};
  // A value longer than kMaxValueLength bytes is cut, and the system strips a pair of quotes
  // enclosing it.
  GetPrivateProfileStringA(Section.c_str(), Ident.c_str(), Default.c_str(), buffer, sizeof(buffer),
                           FFileName.c_str());
  buffer[kMaxValueLength] = '\0';
  return std::string(buffer);
}

void TProfileIniStore::WriteString(const std::string& Section, const std::string& Ident,
                                   const std::string& Value) {
  if (!WritePrivateProfileStringA(Section.c_str(), Ident.c_str(), Value.c_str(), FFileName.c_str()))
    throw EIniFileException(FFileName + " に書き込めません");
}

void TProfileIniStore::EraseSection(const std::string& Section) {
  // A null key name removes the whole section with its keys.
  if (!WritePrivateProfileStringA(Section.c_str(), nullptr, nullptr, FFileName.c_str()))
    throw EIniFileException(FFileName + " に書き込めません");
}

std::string ProgramIniFileName() {
  char path[MAX_PATH];
  const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // For example, C:\tarn\tarn.exe gives C:\tarn\tarn.INI.
  return ChangeFileExt(std::string(path, n), ".INI");
}

}  // namespace tarn
