// An in-memory clipboard: formats and their bytes, registered format names
// numbered from 0xC000 (names compare without regard to ASCII case, as the
// system's atom table does).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/window/clipboard.h"

namespace tarn {

class THeadlessClipboard : public TClipboard {
 public:
  uint32_t RegisterFormat(std::string_view Name) override;

  // The formats held now, in ascending order.
  std::vector<uint32_t> Formats() const;
  bool IsOpen() const { return FOpen; }
  int EmptyCount() const { return FEmptyCount; }

 protected:
  bool DoOpen() override;
  void DoClose() override { FOpen = false; }
  void DoEmpty() override;
  bool DoHasFormat(uint32_t Format) override { return FData.count(Format) != 0; }
  void DoSetData(uint32_t Format, std::string_view Bytes) override;
  std::string DoGetData(uint32_t Format) override;

 private:
  std::map<uint32_t, std::string> FData;
  std::vector<std::string> FNames;
  bool FOpen = false;
  int FEmptyCount = 0;
};

}  // namespace tarn
