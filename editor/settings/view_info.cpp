/*
 * Implements the tokenizer's settings: defaults, wiring and copying run from the field table, and
 * the setters store through SetField. Changes inside the brackets and colours arrive through the
 * wired handlers and leave as this object's own notification.
 */
#include "editor/settings/view_info.h"

#include "editor/text/lead_bytes.h"

namespace tarn {

void TEditorViewInfo::Assign(const TPersistent* Source) {
  // Brackets and Colors may report while being copied; the open update bracket holds those reports
  // back until the end. FOwner is not in the table, so it keeps its value.
  AssignFields(*this, Source);
}

TEditorViewInfo::TEditorViewInfo(TObject* Owner) : FOwner(Owner) {
  ResetFields(*this);
  // ResetFields fills only the value fields; the sub-objects set themselves up and are just
  // connected here.
  WireSubObjects(*this);
}

void TEditorViewInfo::SetCommenter(const std::string& Value) {
  SetField(FCommenter, Value);
}

void TEditorViewInfo::SetControlCode(bool Value) {
  SetField(FControlCode, Value);
}

void TEditorViewInfo::SetHexPrefix(const std::string& Value) {
  SetField(FHexPrefix, Value);
}

void TEditorViewInfo::SetMail(bool Value) {
  SetField(FMail, Value);
}

void TEditorViewInfo::SetQuotation(const std::string& Value) {
  // The first character, never half of a double-byte one.
  size_t length = 0;
  // Empty text stays empty, and "ab" is cut to "a". A lead byte takes the byte after it along;
  // when it stands alone, the length is 1, within the string.
  if (!Value.empty()) length = IsLeadByte(Value[0]) && Value.size() > 1 ? 2 : 1;
  SetField(FQuotation, Value.substr(0, length));
}

void TEditorViewInfo::SetUrl(bool Value) {
  SetField(FUrl, Value);
}

}  // namespace tarn
