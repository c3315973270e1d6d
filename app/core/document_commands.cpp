/*
 * Carries out document commands on the tab list and keeps the window in step through callbacks.
 * Closing asks about a changed document first, and saving goes through Write, which turns a write
 * error into a message and a false result. A cancelled question or failed save leaves as EAbort,
 * so the steps after it, above all the deletion of a tab, do not run. Several steps work on the
 * active tab, so callers activate the one they mean beforehand.
 */
#include "app/core/document_commands.h"

#include <exception>
#include <vector>

#include "app/core/document_file.h"
#include "app/core/file_names.h"
#include "editor/control/editor.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/finally.h"
#include "platform/portable/messages.h"
#include "platform/window/platform.h"

namespace tarn {
namespace {

constexpr uint32_t kYesNo = 0x04;        // MB_YESNO
constexpr uint32_t kYesNoCancel = 0x03;  // MB_YESNOCANCEL
constexpr uint32_t kQuestion = 0x20;     // MB_ICONQUESTION
constexpr uint32_t kWarning = 0x30;      // MB_ICONEXCLAMATION
constexpr int kYes = 6;                  // IDYES
constexpr int kCancel = 2;               // IDCANCEL

int Ask(const std::string& Text, uint32_t Buttons) {
  Platform().MessageBeep(kQuestion);
  return Platform().ShowMessageBox(Text, Platform().Title(), Buttons | kQuestion);
}

std::string ReloadQuestion(const std::string& Name) {
  return "ファイル " + Name + " の編集内容は失われます。\n\n読み直しますか？";
}

}  // namespace

TDocumentCommands::TDocumentCommands(TDocumentTabs& Tabs) : FTabs(Tabs) {
  // Captures nothing, so the callback stays usable in the tabs even after this object is gone.
  FTabs.OnConfirmReload = [](const TDocumentTab& Tab) {
    return Ask(ReloadQuestion(Tab.Name()), kYesNo) == kYes;
  };
}

void TDocumentCommands::Refresh() {
  if (OnRefresh) OnRefresh();
}

void TDocumentCommands::New() {
  if (OnActivate) OnActivate();
  FTabs.OpenDocument(kUntitledName);
  Refresh();
}

void TDocumentCommands::ConfirmSaveChanges() {
  if (OnActivate) OnActivate();
  const bool stayOnTop = OnGetStayOnTop && OnGetStayOnTop();
  TDocumentTab& tab = FTabs.Active();
  if (!tab.Editor().Modified()) return;
  // Not hidden behind a window kept on top; on again however the question ends.
  if (stayOnTop && OnSetStayOnTop) OnSetStayOnTop(false);
  // Lives to the end of the method, so the switch also stays off during the save below, with its
  // dialog and error messages.
  TFinally restore([&] {
    if (stayOnTop && OnSetStayOnTop) OnSetStayOnTop(true);
  });
  const int answer = Ask(tab.Name() + "\nへの変更を保存しますか？", kYesNoCancel);
  if (answer == kCancel) throw EAbort();
  if (answer == kYes) Save(tab);
}

bool TDocumentCommands::Write(TDocumentTab& Tab, const std::string& Name) {
  try {
    SaveDocumentFile(Tab.Editor(), Name, Tab.FormatCode);
    return true;
  } catch (const EWriteError& e) {
    Platform().ShowMessageBox(e.what(), Platform().Title(), kWarning);
    return false;
  }
}

// The file is already written here, so an exception from the hook must not stop a Close or Save
// All under way.
void TDocumentCommands::Saved(const std::string& Name) {
  if (!OnSaved) return;
  try {
    OnSaved(Name);
  } catch (...) {
    Platform().HandleException(std::current_exception());
  }
}

void TDocumentCommands::Save(TDocumentTab& Tab) {
  if (Tab.Untitled || !FileExists(Tab.Name())) {
    // SaveAs works on the active tab, which need not be this one when Save All calls.
    FTabs.SetActiveIndex(FTabs.IndexOf(Tab));
    SaveAs();
    return;
  }
  // Write has already shown the reason; the exception keeps Close and Close All from deleting the
  // unsaved tab.
  if (!Write(Tab, Tab.Name())) throw EAbort();
  // Caption and Modified are settled before anything else can fail.
  Tab.SetName(Tab.Name());
  Refresh();
  Saved(Tab.Name());
}

void TDocumentCommands::SaveAs() {
  TDocumentTab& tab = FTabs.Active();
  const std::string fileName = ExtractFileName(tab.Name());
  const std::string folder = tab.Untitled ? std::string() : ExtractFileDir(tab.Name());
  for (;;) {
    if (!OnSaveAsDialog) throw EAbort();
    const std::optional<std::string> chosen = OnSaveAsDialog(fileName, folder);
    if (!chosen) throw EAbort();
    // The new name is taken only once the file holds the document.
    if (!Write(tab, *chosen)) continue;
    tab.SetName(*chosen);
    Refresh();
    if (OnRenamed) OnRenamed(tab);
    Saved(*chosen);
    return;
  }
}

void TDocumentCommands::SaveAll() {
  // Unchanged documents are written too; a cancel or failure ends the loop, and tabs already saved
  // stay saved.
  for (int i = 0; i < FTabs.Count(); ++i) Save(FTabs.Tab(i));
}

void TDocumentCommands::Close() {
  ConfirmSaveChanges();
  FTabs.Delete(FTabs.ActiveIndex());
  if (FTabs.Count() == 0) FTabs.OpenDocument(kUntitledName);
  Refresh();
}

void TDocumentCommands::CloseAll() {
  // Goes backwards so that a deletion shifts no index still to come. Of three tabs, a cancel at
  // index 1 leaves 0 and 1 open while 2 is already gone.
  for (int i = FTabs.Count() - 1; i >= 0; --i) {
    if (FTabs.Tab(i).Editor().Modified()) {
      // The question is about the active tab, so this one is activated and shown first.
      FTabs.SetActiveIndex(i);
      Refresh();
      ConfirmSaveChanges();
    }
    FTabs.Delete(i);
  }
  FTabs.OpenDocument(kUntitledName);
  Refresh();
}

void TDocumentCommands::Reload() {
  TDocumentTab& tab = FTabs.Active();
  if (tab.Untitled || !FileExists(tab.Name())) return;
  if (tab.Editor().Modified() && Ask(ReloadQuestion(tab.Name()), kYesNo) != kYes) return;
  // Refreshes even when Load throws, since a failed load has replaced the tab with an untitled
  // one.
  TFinally refresh([&] { Refresh(); });
  FTabs.Load(tab);
}

void TDocumentCommands::ReloadAll() {
  if (Ask("すべてのファイルを読み直しますか？", kYesNo) != kYes) return;
  // Pointers rather than indexes, because a failed load deletes its tab and appends another, which
  // moves the later ones down.
  std::vector<TDocumentTab*> tabs;
  for (int i = 0; i < FTabs.Count(); ++i) tabs.push_back(&FTabs.Tab(i));
  std::vector<std::string> failures;
  for (TDocumentTab* tab : tabs) {
    // A failed file's tab went, replaced by an untitled one at the end.
    if (FTabs.IndexOf(*tab) < 0 || tab->Untitled || !FileExists(tab->Name())) continue;
    try {
      FTabs.Load(*tab);
    } catch (const EFOpenError& e) {
      failures.push_back(e.what());
    }
  }
  // A failed load leaves its untitled replacement active. The messages wait until the first tab is
  // active and the window refreshed.
  FTabs.SetActiveIndex(0);
  Refresh();
  for (const std::string& failure : failures)
    Platform().ShowMessageBox(failure, Platform().Title(), 0);
}

}  // namespace tarn
