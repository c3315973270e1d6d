#include "app/core/file_names.h"

#include <sys/stat.h>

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

std::string ChangeFileExt(std::string_view Name, std::string_view Extension) {
  const std::size_t start = FileNameStart(Name);
  const std::size_t dot = Name.rfind('.');
  const std::size_t end = dot != std::string_view::npos && dot >= start ? dot : Name.size();
  std::string result(Name.substr(0, end));
  result += Extension;
  return result;
}

bool FileExists(const std::string& Name) {
  struct stat info {};
  return !Name.empty() && stat(Name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace tarn
