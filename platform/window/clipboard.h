// The class library's clipboard object. Open and Close nest; the first
// format put while the clipboard is open empties it once, so several formats
// put between one Open and Close stay together. Calls outside an Open/Close
// pair open and close around themselves. Backends supply the primitives.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarn {

class TClipboard {
 public:
  virtual ~TClipboard() = default;

  void Open();
  void Close();
  // Empties the clipboard.
  void Clear();
  bool HasFormat(uint32_t Format);
  // CF_TEXT up to its terminating zero; empty when there is none.
  std::string AsText();
  // Puts Text as CF_TEXT (with a terminating zero), replacing the contents.
  void SetAsText(std::string_view Text);
  // Puts Bytes unchanged (a movable global block of exactly these bytes) under Format.
  void SetBuffer(uint32_t Format, std::string_view Bytes);
  // The bytes stored under Format; empty when there are none.
  std::string GetBuffer(uint32_t Format);
  // The number of a named private format, the same for the same name (RegisterClipboardFormat).
  virtual uint32_t RegisterFormat(std::string_view Name) = 0;

 protected:
  virtual bool DoOpen() = 0;
  virtual void DoClose() = 0;
  virtual void DoEmpty() = 0;
  virtual bool DoHasFormat(uint32_t Format) = 0;
  virtual void DoSetData(uint32_t Format, std::string_view Bytes) = 0;
  virtual std::string DoGetData(uint32_t Format) = 0;

 private:
  // Empties once per Open, before the first format is put.
  void Adding();

  int FOpenCount = 0;
  bool FEmptied = false;
};

}  // namespace tarn
