#include "app/win/main_form.h"

#include "app/core/forwarded_open.h"

#include <windows.h>

#include <exception>

#include "editor/control/editor.h"
#include "platform/portable/messages.h"
#include "platform/win32/win32_window.h"
#include "platform/window/platform.h"

namespace tarn {

TU1TarnMain::TU1TarnMain()
    : FDocuments([this] { return NewEditor(); }),
      FOpens([this](const std::string& Name) { OpenAndShow(Name); }) {
  SetWinClassName(kMainWindowClass);
  SetCaption(kApplicationTitle);
  SetClientSize(470, 313);
}

// The documents' editors go before the form's window.
TU1TarnMain::~TU1TarnMain() {
  while (FDocuments.Count() > 0) FDocuments.Delete(FDocuments.Count() - 1);
  DestroyHandle();
}

std::unique_ptr<TEditor> TU1TarnMain::NewEditor() {
  auto editor = std::make_unique<TEditor>();
  editor->SetVisible(false);  // ShowActiveDocument shows the active one
  editor->SetParentFont(false);
  editor->SetParent(this);
  return editor;
}

void TU1TarnMain::CreateParams(TCreateParams& Params) {
  TForm::CreateParams(Params);
  Params.X = CW_USEDEFAULT;
  Params.Y = CW_USEDEFAULT;
}

void TU1TarnMain::OpenStartupDocuments(const std::vector<std::string>& Files) {
  FDocuments.OpenDocument(kUntitledName);
  for (const std::string& file : Files) {
    try {
      FDocuments.OpenDocument(file);
    } catch (...) {
      Platform().HandleException(std::current_exception());
    }
  }
  HandleNeeded();
  Show();
  ShowActiveDocument();
}

void TU1TarnMain::ShowActiveDocument() {
  const int active = FDocuments.ActiveIndex();
  for (int i = 0; i < FDocuments.Count(); ++i)
    if (i != active) FDocuments.Tab(i).Editor().Hide();
  if (active < 0) return;
  SetCaption(FDocuments.Active().Name() + " - " + kApplicationTitle);
  TEditor& editor = FDocuments.Active().Editor();
  const TRect client = ClientRect();
  editor.SetBounds(0, 0, client.Width(), client.Height());
  editor.Show();
  editor.SetFocus();
}

void TU1TarnMain::Resize() {
  if (FDocuments.ActiveIndex() >= 0) {
    const TRect client = ClientRect();
    FDocuments.Active().Editor().SetBounds(0, 0, client.Width(), client.Height());
  }
  TForm::Resize();
}

void TU1TarnMain::ActivateMainWindow() {
  Show();
  HWND main = HwndOf(*this);
  if (!main) return;
  if (IsIconic(main)) SendMessageA(main, WM_SYSCOMMAND, SC_RESTORE, -1);
  // Joined to the foreground window's input for a moment, the program may
  // take the foreground from another program.
  const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  const DWORD own = GetCurrentThreadId();
  const bool attached = foreground && foreground != own && AttachThreadInput(own, foreground, TRUE);
  SetForegroundWindow(main);
  if (attached) AttachThreadInput(own, foreground, FALSE);
}

void TU1TarnMain::OpenAndShow(const std::string& Name) {
  try {
    FDocuments.OpenDocument(Name);
  } catch (...) {
    ShowActiveDocument();
    throw;
  }
  ShowActiveDocument();
}

void TU1TarnMain::WMCopyData(TMessage& Message) {
  Message.Result = 0;
  ActivateMainWindow();
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(Message.LParam);
  if (!data) return;
  if (auto name =
          ForwardedFileName(static_cast<uint32_t>(data->dwData), data->lpData, data->cbData))
    RequestOpen(*name);
}

void TU1TarnMain::WndProc(TMessage& Message) {
  if (Message.Msg == WM_COPYDATA) {
    WMCopyData(Message);
    return;
  }
  TForm::WndProc(Message);
  if (Message.Msg == WM_DESTROY) Platform().Terminate(0);
}

}  // namespace tarn
