// File names as the program handles them: Windows paths as bytes in the
// system code page, taken apart at the last "\" or ":" only (never
// normalised, so a document keeps the name it was given). A double-byte
// character whose second byte is "\" (0x5C) does not end a folder.
#pragma once

#include <string>
#include <string_view>

namespace tarn {

// The part after the last "\" or ":" (the whole name when there is none).
std::string ExtractFileName(std::string_view Name);

// The folder part: everything before the file-name part, without the
// last "\" unless it is a drive root ("C:\"); empty without a folder.
std::string ExtractFileDir(std::string_view Name);

// The extension: from the last "." of the file-name part on, the dot
// included; empty when the file-name part has no dot.
std::string ExtractFileExt(std::string_view Name);

// Name with its extension (from the last "." of the file-name part on)
// replaced by Extension, which includes its dot; added when there is none.
std::string ChangeFileExt(std::string_view Name, std::string_view Extension);

// Whether Name names an existing file (not a folder).
bool FileExists(const std::string& Name);

}  // namespace tarn
