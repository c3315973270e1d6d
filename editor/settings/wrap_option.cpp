/*
 * Constructor and Assign work on all options at once through the shared field helpers, while each
 * setter hands one member to SetField, which does the comparing, storing and notifying.
 */
#include "editor/settings/wrap_option.h"

#include <algorithm>

namespace tarn {

TEditorWrapOption::TEditorWrapOption() {
  ResetFields(*this);
}

void TEditorWrapOption::Assign(const TPersistent* Source) {
  AssignFields(*this, Source);
}

void TEditorWrapOption::SetFollowRetMark(bool Value) {
  SetField(FFollowRetMark, Value);
}
void TEditorWrapOption::SetFollowPunctuation(bool Value) {
  SetField(FFollowPunctuation, Value);
}
void TEditorWrapOption::SetFollowStr(const std::string& Value) {
  SetField(FFollowStr, Value);
}
void TEditorWrapOption::SetLeading(bool Value) {
  SetField(FLeading, Value);
}
void TEditorWrapOption::SetLeadStr(const std::string& Value) {
  SetField(FLeadStr, Value);
}
void TEditorWrapOption::SetPunctuationStr(const std::string& Value) {
  SetField(FPunctuationStr, Value);
}
void TEditorWrapOption::SetWordBreak(bool Value) {
  SetField(FWordBreak, Value);
}
void TEditorWrapOption::SetWrapByte(int Value) {
  // Clamping comes before the comparison: 300 becomes 250, so if 250 is already stored, nothing
  // changes and no notification goes out.
  SetField(FWrapByte, std::clamp(Value, 20, 250));
}

}  // namespace tarn
