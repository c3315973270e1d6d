// The configuration file on Windows: every access goes to the system's
// private-profile functions (the A forms, so values stay bytes in the
// system code page) on the file by its full path, opened anew each time.
#pragma once

#include <string>

#include "app/core/ini_store.h"

namespace tarn {

class TProfileIniStore : public TIniStore {
 public:
  // FileName must be a full path: a bare name would mean the Windows folder.
  explicit TProfileIniStore(std::string FileName) : FFileName(std::move(FileName)) {}

  const std::string& FileName() const { return FFileName; }

  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const override;
  // Throws EIniFileException "<file> に書き込めません" when the system refuses.
  void WriteString(const std::string& Section, const std::string& Ident,
                   const std::string& Value) override;
  void EraseSection(const std::string& Section) override;

 private:
  std::string FFileName;
};

// The program's configuration file: its own path with the extension ".INI".
std::string ProgramIniFileName();

}  // namespace tarn
