#include "app/win/main_form.h"

#include <windows.h>

#include <exception>

#include "editor/control/editor.h"
#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {

TU1TarnMain::TU1TarnMain() : FDocuments([this] { return NewEditor(); }) {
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

void TU1TarnMain::WndProc(TMessage& Message) {
  TForm::WndProc(Message);
  if (Message.Msg == WM_DESTROY) Platform().Terminate(0);
}

}  // namespace tarn
