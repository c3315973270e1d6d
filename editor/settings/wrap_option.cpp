#include "editor/settings/wrap_option.h"

#include <algorithm>

namespace tarn {

// Written as bytes so that they do not depend on how sources are compiled.
const char* const DefaultFollowStr =
    "\x81\x41\x81\x42\x81\x43\x81\x44\x81\x45\x81\x48\x81\x49\x81\x4a\x81\x4b\x81\x52"
    "\x81\x53\x81\x54\x81\x55\x81\x58\x81\x5b\x81\x6a\x81\x6e\x81\x70\x81\x76\x81\x78"
    "!),.:;?]}"
    "\xa1\xa3\xa4\xa5\xb0\xde\xdf";
const char* const DefaultLeadStr =
    "\x81\x69\x81\x6d\x81\x6f\x81\x75\x81\x77"
    "([{"
    "\xa2";
const char* const DefaultPunctuationStr =
    "\x81\x41\x81\x42\x81\x43\x81\x44"
    ",."
    "\xa1\xa4";

namespace {

template <typename T>
void Store(TNotifyPersistent& Owner, T& Field, const T& Value) {
  if (Field == Value) return;
  Field = Value;
  Owner.DoChange();
}

}  // namespace

void TEditorWrapOption::SetFollowRetMark(bool Value) {
  Store(*this, FFollowRetMark, Value);
}
void TEditorWrapOption::SetFollowPunctuation(bool Value) {
  Store(*this, FFollowPunctuation, Value);
}
void TEditorWrapOption::SetFollowStr(const std::string& Value) {
  Store(*this, FFollowStr, Value);
}
void TEditorWrapOption::SetLeading(bool Value) {
  Store(*this, FLeading, Value);
}
void TEditorWrapOption::SetLeadStr(const std::string& Value) {
  Store(*this, FLeadStr, Value);
}
void TEditorWrapOption::SetPunctuationStr(const std::string& Value) {
  Store(*this, FPunctuationStr, Value);
}
void TEditorWrapOption::SetWordBreak(bool Value) {
  Store(*this, FWordBreak, Value);
}
void TEditorWrapOption::SetWrapByte(int Value) {
  Store(*this, FWrapByte, std::clamp(Value, 20, 250));
}

void TEditorWrapOption::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TEditorWrapOption*>(Source)) {
    FFollowRetMark = source->FFollowRetMark;
    FFollowPunctuation = source->FFollowPunctuation;
    FFollowStr = source->FFollowStr;
    FLeading = source->FLeading;
    FLeadStr = source->FLeadStr;
    FPunctuationStr = source->FPunctuationStr;
    FWordBreak = source->FWordBreak;
    FWrapByte = source->FWrapByte;
    DoChange();
    return;
  }
  TNotifyPersistent::Assign(Source);
}

}  // namespace tarn
