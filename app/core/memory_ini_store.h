// An INI store in memory with the rules of the private-profile functions
// (ini_store.h): what tests of the program's settings use instead of a file.
#pragma once

#include <string>
#include <vector>

#include "app/core/ini_store.h"

namespace tarn {

class TMemoryIniStore : public TIniStore {
 public:
  std::string ReadString(const std::string& Section, const std::string& Ident,
                         const std::string& Default) const override;
  void WriteString(const std::string& Section, const std::string& Ident,
                   const std::string& Value) override;
  void EraseSection(const std::string& Section) override;

 private:
  struct TEntry {
    std::string Ident;
    std::string Value;
  };
  struct TSection {
    std::string Name;
    std::vector<TEntry> Entries;
  };
  const TSection* Find(const std::string& Section) const;

  std::vector<TSection> FSections;
};

}  // namespace tarn
