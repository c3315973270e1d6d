// The File menu's commands over the document tabs: New, Save, Save As,
// Save All, Close, Close All, Reload, Reload All, and the save question
// asked before a changed document goes. The window's part comes in through
// callbacks (the refresh after a change of tabs, the Save As dialog, the
// stay-on-top switch); questions, messages and beeps go through the
// platform's one seam (TPlatform::ShowMessageBox, MessageBeep).
//
// A command the user cancels (Cancel in a question or a dialog) raises
// EAbort, which the loop drops silently; what it had done stays done. A save
// that fails says so (file and reason) and stops the command in the same
// way: the document keeps its " *", its Modified and the file its bytes.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/core/document_tabs.h"

namespace tarn {

class TDocumentCommands {
 public:
  // Also asks, for Tabs, before a changed document opened again is read again.
  explicit TDocumentCommands(TDocumentTabs& Tabs);

  // PageControlChange: after the active tab or its state changed.
  std::function<void()> OnRefresh;
  // ActivateMainWindow.
  std::function<void()> OnActivate;
  // The stay-on-top switch, turned off around a save question.
  std::function<bool()> OnGetStayOnTop;
  std::function<void(bool On)> OnSetStayOnTop;
  // The Save As dialog proposing FileName in Folder (empty for an untitled
  // document); the path chosen, or nothing when cancelled.
  std::function<std::optional<std::string>(const std::string& FileName, const std::string& Folder)>
      OnSaveAsDialog;
  // After Save As gave a tab its new name (the tokenizer follows it).
  std::function<void(TDocumentTab& Tab)> OnRenamed;
  // After a document was written (the recent-files list's hook). An
  // exception from it is reported and fails nothing else.
  std::function<void(const std::string& Name)> OnSaved;

  void New();
  // SaveDocument: a document without its file goes through Save As.
  void Save(TDocumentTab& Tab);
  void SaveAs();
  void SaveAll();
  void Close();
  void CloseAll();
  void Reload();
  void ReloadAll();
  // Asks about the active document when it is changed: Yes saves, No goes
  // on, Cancel raises EAbort.
  void ConfirmSaveChanges();

 private:
  void Refresh();
  // Writes a tab to Name; false (after the message) when that failed.
  bool Write(TDocumentTab& Tab, const std::string& Name);
  void Saved(const std::string& Name);

  TDocumentTabs& FTabs;
};

}  // namespace tarn
