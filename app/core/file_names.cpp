#include "app/core/file_names.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include "editor/text/lead_bytes.h"

namespace tarn {
namespace {

// Where the file-name part of Name starts: after the last "\" or ":" that
// is a character of its own, not the second byte of a double-byte character.
std::size_t FileNameStart(std::string_view Name) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < Name.size(); ++i) {
    const char c = Name[i];
    if (IsLeadByte(static_cast<unsigned char>(c)) && i + 1 < Name.size()) {
      ++i;
      continue;
    }
    if (c == '\\' || c == ':') start = i + 1;
  }
  return start;
}

}  // namespace

std::string ExtractFileName(std::string_view Name) {
  return std::string(Name.substr(FileNameStart(Name)));
}

std::string ExtractFileDir(std::string_view Name) {
  std::size_t end = FileNameStart(Name);
  // Drop the separating "\" (a ":" stays: "C:" names the drive's folder).
  if (end > 0 && Name[end - 1] == '\\' && !(end >= 2 && Name[end - 2] == ':')) --end;
  return std::string(Name.substr(0, end));
}

std::string ExtractFileExt(std::string_view Name) {
  const std::size_t start = FileNameStart(Name);
  const std::size_t dot = Name.rfind('.');
  if (dot == std::string_view::npos || dot < start) return {};
  return std::string(Name.substr(dot));
}

std::string ChangeFileExt(std::string_view Name, std::string_view Extension) {
  const std::size_t start = FileNameStart(Name);
  const std::size_t dot = Name.rfind('.');
  const std::size_t end = dot != std::string_view::npos && dot >= start ? dot : Name.size();
  std::string result(Name.substr(0, end));
  result += Extension;
  return result;
}

bool FileExists(const std::string& Name) {
  if (Name.empty()) return false;
#ifdef _WIN32
  // Not the runtime's stat: it takes a trail byte 0x5C at the end of a name
  // (予定表) for a trailing backslash and fails.
  const DWORD attributes = GetFileAttributesA(Name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
#else
  struct stat info {};
  return stat(Name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
#endif
}

}  // namespace tarn
