// The main window, class "TU1TarnMain", titled "Tarn": a form on the
// platform layer holding the documents (app/core/document_tabs.h). Each
// document's editor is a child window of the form; the active one fills
// the client area, the others are hidden. Destroying the window (closing
// it) ends the platform's message loop with exit code 0.
#pragma once

#include <string>
#include <vector>

#include "app/core/deferred_opens.h"
#include "app/core/document_tabs.h"
#include "platform/window/form.h"

namespace tarn {

inline constexpr char kMainWindowClass[] = "TU1TarnMain";
inline constexpr char kApplicationTitle[] = "Tarn";

class TU1TarnMain : public TForm {
 public:
  TU1TarnMain();
  ~TU1TarnMain() override;

  TDocumentTabs& Documents() { return FDocuments; }

  // The start of the program: the first untitled document, then each
  // command-line file that exists (the first takes over the untitled one);
  // then the window is shown with the active document's editor focused. A
  // file that cannot be read is reported through the platform's exception
  // handling and the next one is opened.
  void OpenStartupDocuments(const std::vector<std::string>& Files);
  // Shows the active document's editor over the client area, hides the others.
  void ShowActiveDocument();
  // Brings the window to the front, restored, even from behind another
  // program's window.
  void ActivateMainWindow();
  // Opens a document at once, or after the command running now has ended.
  void RequestOpen(const std::string& Name) { FOpens.Request(Name); }

  void WndProc(TMessage& Message) override;

 protected:
  // The system places the window.
  void CreateParams(TCreateParams& Params) override;
  void Resize() override;

 private:
  std::unique_ptr<TEditor> NewEditor();
  // A second start's record (WM_COPYDATA): the window comes forward and the
  // one file named is opened.
  void WMCopyData(TMessage& Message);
  // Opens a document and shows it; a file that cannot be read is reported.
  void OpenAndShow(const std::string& Name);

  TDocumentTabs FDocuments;
  TDeferredOpens FOpens;
};

}  // namespace tarn
