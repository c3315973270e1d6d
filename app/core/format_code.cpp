/*
 * Packs a character code and a line-break style into one number and unpacks it again; the text
 * table is indexed by that number, so its order must follow the packing.
 */
#include "app/core/format_code.h"

#include <string>

#include "platform/portable/exceptions.h"

namespace tarn {

TFormatCode::TFormatCode(TFileCode Code, TLineBreak LineBreak) {
  if (Code < fcSjis || Code > fcEuc)
    throw EInvalidOperation("Invalid file code " + std::to_string(Code));
  const int style = LineBreak == lbCr ? 1 : LineBreak == lbLf ? 2 : 0;
  FValue = 3 * Code + style;
}

TFormatCode TFormatCode::FromValue(int Value) {
  if (Value < 0 || Value > 8)
    throw EInvalidOperation("Invalid format code " + std::to_string(Value));
  // For 7 this gives code 2 and style 1, so EUC with CR, the text at index 7.
  return TFormatCode(static_cast<TFileCode>(Value / 3), static_cast<TLineBreak>(Value % 3 + 1));
}

const char* FormatCodeText(TFormatCode Format) {
  static const char* const kTexts[] = {
      "Shift JIS [CR+LF]", "Shift JIS [CR]", "Shift JIS [LF]", "JIS [CR+LF]", "JIS [CR]",
      "JIS [LF]",          "EUC [CR+LF]",    "EUC [CR]",       "EUC [LF]",
  };
  return kTexts[Format.Value()];
}

}  // namespace tarn
