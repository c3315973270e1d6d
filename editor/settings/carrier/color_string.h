// The colours of a settings carrier as one line of thirteen decimal colour
// values separated by ";" (the "Colors" value of the configuration file):
//   0 text colour          1 background colour   2, 3 selection text / back
//   4 end and line-break marks   5 ruler text and mark   6 left-bar text
//   7 mail   8 URL   9-12 bracket items 0-3 (HTML comment, tag, attribute,
//   attribute value).
// Reading also spreads the text and background colours over every colour
// class except the selection, the ruler and left-bar backgrounds and the
// bracket item backgrounds, so colours the line does not carry become the
// text colour on the background colour.
#pragma once

#include <string>
#include <string_view>

#include "editor/settings/carrier/editor_prop.h"
#include "platform/portable/string_list.h"

namespace tarn::tarncore {

// Appends to List the fields of Text (which ends at its first NUL byte)
// separated by Delimiter, found only at character boundaries: "a;;b" gives
// a, "", b; a trailing delimiter adds no empty field; an empty text none.
void SplitFields(std::string_view Text, char Delimiter, TStrings& List);

// The thirteen fields of Prop, "%d;%d;...;%d" (system colours negative).
std::string WriteColors(const TEditorProp& Prop);

// Applies the fields of Value to Prop in field order, each read when its
// step comes. When a field is missing, the steps from there on are skipped
// and bracket item 3 gets field 0's colour instead (an empty text has no
// field 0: the list-index error reaches the caller). A field that is not a
// decimal 32-bit integer raises EConvertError ("'x' is not a valid integer
// value") with the earlier fields applied. Bracket items the carrier lacks
// are passed over (and written as the text colour).
void ReadColors(std::string_view Value, TEditorProp& Prop);

// The class library's decimal conversion: optional sign, decimal digits,
// within 32 bits; anything else raises EConvertError.
int StrToInt(std::string_view Text);

}  // namespace tarn::tarncore
