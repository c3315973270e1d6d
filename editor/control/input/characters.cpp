// TEditor: WM_CHAR, the typed characters. The echo of an inserted
// input-method result is skipped whole; otherwise, after OnKeyPress,
// Backspace, Tab (without Shift and Ctrl, with WantTabs), Enter and the
// printable single-byte characters edit the text unless ReadOnly. A
// double-byte character that arrives as two WM_CHARs (an on-screen
// keyboard, Unicode key events, an input method sending only WM_IME_CHAR)
// has its lead byte held until the next character: inserted with it when
// that is its trail byte, else dropped, so half a character never goes in.
#include <string>

#include "editor/control/editor.h"
#include "editor/text/lead_bytes.h"
#include "platform/portable/messages.h"

namespace tarn {
namespace {

bool IsTrailByteCode(unsigned char c) {
  return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC);
}

bool IsTypedSingleByte(unsigned char c) {
  return (c >= 0x20 && c <= 0x7E) || (c >= 0xA1 && c <= 0xDF);
}

}  // namespace

void TEditor::HandleChar(TMessage& Message) {
  if (FImeCharSkip > 0) {
    --FImeCharSkip;
    Message.Result = 0;
    return;
  }
  TCustomControl::WndProc(Message);  // OnKeyPress; a cancelled character arrives as 0
  const auto c = static_cast<unsigned char>(Message.WParam & 0xFF);
  if (FHeldLead != 0) {
    const char lead = static_cast<char>(FHeldLead);
    FHeldLead = 0;
    if (IsTrailByteCode(c)) {
      TypeText(std::string{lead, static_cast<char>(c)});
      Message.Result = 0;
      return;
    }
    // Not its trail byte: the lead is dropped, the character goes on alone.
  }
  if (IsLeadByte(c)) {
    FHeldLead = c;
    Message.Result = 0;
    return;
  }
  const TShiftState shift = KeyDataToShiftState(Message.LParam);
  switch (c) {
    case 8:
      if (!FReadOnly) BackspaceEdit();
      break;
    case 9:
      if ((shift & (ssShift | ssCtrl)) == 0 && !FReadOnly && WantTabs) TabEdit();
      break;
    case 13:
      if (!FReadOnly) EnterEdit();
      break;
    default:
      if (!IsTypedSingleByte(c)) return;  // control characters of Ctrl+letter
      TypeText(std::string(1, static_cast<char>(c)));
      break;
  }
  Message.Result = 0;
}

void TEditor::TypeText(const std::string& Text) {
  if (FReadOnly) return;
  // The composition window comes to the caret the repeated keys left.
  if (FCaretState.MovePending) UpdateImeWindow();
  InsertTypedText(Text);
}

}  // namespace tarn
