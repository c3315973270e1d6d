// The whole road of a text through the converters, as the editor takes it:
// any code to Shift_JIS as a file is read, then Shift_JIS to the code and the
// line-break style a file is written in. The jconv tool is this function.
#pragma once

#include <string>
#include <string_view>

#include "encoding/jconvert.h"

namespace tarn {

// The character code a file is written in; the same numbers as the code part
// of a document's format.
enum TFileCode : int { fcSjis = 0, fcJis = 1, fcEuc = 2 };

// Shift_JIS text as the editor reads a file: JIS text (kcJis) through
// JisToSjis, EUC or undecided text (kcEuc, kcEucOrSjis) through EucToSjis,
// anything else unchanged.
std::string ToSjisAsRead(std::string_view text);

// Shift_JIS text in the given code.
std::string SjisToFileCode(std::string_view sjis, TFileCode code);

// ToSjisAsRead, then SjisToFileCode, then, unless lineBreak is lbNone,
// ConvertLineBreaks to lineBreak.
std::string ConvertText(std::string_view text, TFileCode code, TLineBreak lineBreak);

}  // namespace tarn
