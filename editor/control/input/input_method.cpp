// TEditor: the input method. A composition's result string goes in at once
// with InsertTypedText, and the WM_CHARs the system echoes for it (one per
// byte) are counted in ImeCharSkip and skipped. The candidate window hides
// the caret once while it is open: its open and close notifications do not
// come in pairs, so they only switch a flag, and losing the focus ends it.
#include <string>

#include "editor/control/editor.h"
#include "platform/portable/messages.h"

namespace tarn {

void TEditor::HandleImeComposition(TMessage& Message) {
  TCustomControl::WndProc(Message);  // the system's handling posts the echo
  if (FReadOnly || (Message.LParam & GCS_RESULTSTR) == 0) return;
  const std::string result = ImmGetCompositionStringA(GCS_RESULTSTR);
  // Empty also when the context answers with an error.
  if (result.empty()) return;
  FImeCharSkip += static_cast<int>(result.size());
  FHeldLead = 0;
  InsertTypedText(result);
}

void TEditor::HandleImeNotify(TMessage& Message) {
  TCustomControl::WndProc(Message);
  if (Message.WParam == IMN_OPENCANDIDATE)
    SetCandidateOpen(true);
  else if (Message.WParam == IMN_CLOSECANDIDATE)
    SetCandidateOpen(false);
}

void TEditor::SetCandidateOpen(bool Open) {
  if (Open == FCandidateOpen) return;
  FCandidateOpen = Open;
  if (Open)
    HideCaret();
  else
    ShowCaret();
}

}  // namespace tarn
