// A document's file format: the character code its file is written in and
// the line-break style, kept as one number 3 × code + style (code 0
// Shift_JIS, 1 JIS, 2 EUC; style 0 CR+LF, 1 CR, 2 LF), so 0 to 8.
#pragma once

#include "encoding/jconvert.h"
#include "encoding/pipeline.h"

namespace tarn {

class TFormatCode {
 public:
  // Shift_JIS with CR+LF, the format of a new document.
  constexpr TFormatCode() = default;
  // LineBreak lbCrLf, lbCr or lbLf; lbNone counts as lbCrLf.
  TFormatCode(TFileCode Code, TLineBreak LineBreak);
  // Throws EInvalidOperation for a value outside 0 ... 8.
  static TFormatCode FromValue(int Value);

  constexpr int Value() const { return FValue; }
  TFileCode Code() const { return static_cast<TFileCode>(FValue / 3); }
  TLineBreak LineBreak() const { return static_cast<TLineBreak>(FValue % 3 + 1); }

  friend bool operator==(TFormatCode, TFormatCode) = default;

 private:
  int FValue = 0;
};

// The status bar's text of a format: "Shift JIS [CR+LF]" ... "EUC [LF]".
const char* FormatCodeText(TFormatCode Format);

}  // namespace tarn
