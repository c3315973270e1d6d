// TEditor: the window procedure, for the messages of geometry, colour, font,
// frame style and focus, and the dispatch of the input messages to their
// handlers in this folder (scroll bars, keys, mouse, context menu), after
// the messages that wait while the mouse is busy are dropped; everything
// else goes to the platform's handling.
#include "editor/control/editor.h"
#include "platform/portable/messages.h"

namespace tarn {

void TEditor::WndProc(TMessage& Message) {
  if (DroppedWhileMouseBusy(Message)) return;
  switch (Message.Msg) {
    case WM_SIZE:
      HandleSize(Message);
      return;
    case WM_SETFOCUS:
      HandleSetFocus(Message);
      return;
    case WM_KILLFOCUS:
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
      HandleMouseLost(Message);
      return;
    case WM_VSCROLL:
      HandleScroll(Message, SB_VERT);
      return;
    case WM_HSCROLL:
      HandleScroll(Message, SB_HORZ);
      return;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      HandleKeyDown(Message);
      return;
    case WM_KEYUP:
      HandleKeyUp(Message);
      return;
    case WM_CHAR:
      HandleChar(Message);
      return;
    case WM_IME_COMPOSITION:
      HandleImeComposition(Message);
      return;
    case WM_IME_NOTIFY:
      HandleImeNotify(Message);
      return;
    case WM_GETDLGCODE:
      HandleGetDlgCode(Message);
      return;
    case WM_CONTEXTMENU:
      HandleContextMenu(Message);
      return;
    case WM_LBUTTONDOWN:
      HandleLeftButtonDown(Message);
      return;
    case WM_MOUSEMOVE:
      HandleMouseMove(Message);
      return;
    case WM_LBUTTONUP:
      HandleLeftButtonUp(Message);
      return;
    case WM_SETCURSOR:
      HandleSetCursorMessage(Message);
      return;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
      HandleButtonPress(Message);
      return;
    case EM_GETSEL:
    case EM_SETSEL:
    case EM_SCROLLCARET:
    case EM_GETMODIFY:
    case EM_SETMODIFY:
    case EM_GETLINECOUNT:
    case EM_LINEINDEX:
    case EM_LINELENGTH:
    case EM_REPLACESEL:
    case EM_GETLINE:
    case EM_CANUNDO:
    case EM_UNDO:
    case EM_LINEFROMCHAR:
    case EM_EMPTYUNDOBUFFER:
    case EM_GETFIRSTVISIBLELINE:
    case EM_SETREADONLY:
    case EM_POSFROMCHAR:
    case EM_CHARFROMPOS:
    case WM_UNDO:
    case WM_CUT:
    case WM_COPY:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_SETTEXT:
      HandleEditMessage(Message);
      return;
    case CM_FONTCHANGED:
      HandleFontChanged(Message);
      return;
    case CM_COLORCHANGED:
      PrepareTagColors();
      UpdateCornerImage();
      TCustomControl::WndProc(Message);
      return;
    case CM_CTL3DCHANGED:
      // The client edge stands for the border only in the new style.
      if (NewStyleControls() && FBorderStyle == bsSingle) RecreateWnd();
      TCustomControl::WndProc(Message);
      return;
    default:
      TCustomControl::WndProc(Message);
      return;
  }
}

void TEditor::HandleSize(TMessage& Message) {
  TCustomControl::WndProc(Message);
  ResizeView();
  Message.Result = 0;
}

void TEditor::HandleFontChanged(TMessage& Message) {
  if (HandleAllocated()) {
    // Back to the left edge, where the new column width starts.
    if (FGeometry.HorzOffset() > 0) SetCol(0);
    UpdateMetrics();
    UpdateScrollBars();
    UpdateRuler();
    UpdateCornerImage();
    UpdateCaret();
  }
  TCustomControl::WndProc(Message);
}

void TEditor::HandleSetFocus(TMessage& Message) {
  TCustomControl::WndProc(Message);
  CreateEditorCaret();
  SetCaretScreenPos();
  ShowCaretIfNeeded();
  Message.Result = 0;
}

void TEditor::HandleKillFocus(TMessage& Message) {
  TCustomControl::WndProc(Message);
  // The candidate window goes with the focus; its hide ends here.
  SetCandidateOpen(false);
  HideCaretIfShown();
  DestroySystemCaret();
  // The caret no longer exists; the focus has already moved, so the hiding
  // above may not have applied.
  FCaretState.Shown = false;
  Message.Result = 0;
}

}  // namespace tarn
