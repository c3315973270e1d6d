// The main window's commands: the File menu through the document commands
// of app/core, the Edit commands the editor has, the View switches.
#include <windows.h>

#include <shellapi.h>

#include "app/core/dialog_filter.h"
#include "app/core/file_names.h"
#include "app/core/ini_store.h"
#include "app/win/main_form.h"
#include "editor/control/editor.h"
#include "platform/portable/finally.h"
#include "platform/win32/win32_window.h"

namespace tarn {

// Body runs while the guard is alive, so the guard must be a named local declared ahead of the
// call. Its destructor ends the command on return and also when Body throws.
void TU1TarnMain::Command(const std::function<void()>& Body) {
  // A file handed over meanwhile opens once this command has ended.
  TDeferredOpens::TCommand running(FOpens);
  Body();
}

// ---- File ----------------------------------------------------------------------------

void TU1TarnMain::file_newClick() {
  ActivateMainWindow();
  OpenDocument(kUntitledName);
}

void TU1TarnMain::file_openClick(bool FromMenu) {
  // Only the menu route goes back to the saved LastDir; any other caller keeps the InitialDir
  // already in FOpenDialog.
  if (FromMenu && FIni) FOpenDialog.InitialDir = FIni->ReadString("General", "LastDir", "");
  std::vector<std::string> files;
  // Empties the kept file name on every way out: cancel, success or an exception. It runs after
  // the last statement, so the LastDir line below can still read the name.
  TFinally clear([&] { FOpenDialog.FileName.clear(); });
  // The dialog works on a copy because DialogFilter rewrites the filter, while FOpenDialog must
  // keep the "|" form that WriteConfiguration saves.
  TFileDialogOptions shown = FOpenDialog;
  shown.Filter = DialogFilter(FOpenDialog.Filter);
  const bool chosen = ExecuteOpenDialog(shown, files);
  // Copied back before the test for cancel, so the filter index the dialog leaves is kept even
  // when no file is chosen.
  FOpenDialog.FilterIndex = shown.FilterIndex;
  FOpenDialog.FileName = shown.FileName;
  if (!chosen) return;
  for (const std::string& file : files) OpenDocument(file);
  if (FIni) FIni->WriteString("General", "LastDir", ExtractFileDir(FOpenDialog.FileName));
}

void TU1TarnMain::file_saveClick() {
  FCommands.Save(FDocuments.Active());
}

void TU1TarnMain::file_saveasClick() {
  FCommands.SaveAs();
}

void TU1TarnMain::file_saveallClick() {
  FCommands.SaveAll();
}

void TU1TarnMain::file_closeClick() {
  // Setting the focus is part of the command, so a file handed over during the close opens after
  // it and is not overtaken by this SetFocus. The editor is looked up after Close, since the
  // active document may have changed.
  Command([this] {
    FCommands.Close();
    ActiveEditor().SetFocus();
  });
}

void TU1TarnMain::file_closeallClick() {
  FCommands.CloseAll();
}

void TU1TarnMain::file_reloadClick() {
  FCommands.Reload();
}

void TU1TarnMain::file_reloadallClick() {
  FPageControl.Hide();
  // Shows the tab control again even if ReloadAll throws. The control comes back first, because a
  // child of a hidden parent can't take the focus.
  TFinally show([&] {
    FPageControl.Show();
    PageControlChange();
    ActiveEditor().SetFocus();
  });
  FCommands.ReloadAll();
}

// Ticks the items for the active document's format, whose value is style + 3 * code. A value of 5
// gives 5 / 3 = 1, file_jis, and 5 % 3 = 2, file_lf.
void TU1TarnMain::file_codeClick() {
  const TFormatCode format = FDocuments.Active().FormatCode;
  const char* const codes[] = {"file_sjis", "file_jis", "file_euc"};
  const char* const styles[] = {"file_crlf", "file_cr", "file_lf"};
  for (int i = 0; i < 3; ++i) {
    Item(codes[i]).SetChecked(format.Value() / 3 == i);
    Item(styles[i]).SetChecked(format.Value() % 3 == i);
  }
}

void TU1TarnMain::file_code_Change(TMenuItem& Chosen) {
  const char* const codes[] = {"file_sjis", "file_jis", "file_euc"};
  const char* const styles[] = {"file_crlf", "file_cr", "file_lf"};
  // Tag 0 marks an item of the code group, any other Tag one of the style group. Only the chosen
  // item's group is cleared; the other keeps its tick, which is read back below to make the whole
  // value.
  for (const char* name : Chosen.Tag() == 0 ? codes : styles) Item(name).SetChecked(false);
  Chosen.SetChecked(true);
  const int code = Item("file_sjis").Checked() ? 0 : Item("file_jis").Checked() ? 1 : 2;
  const int style = Item("file_crlf").Checked() ? 0 : Item("file_cr").Checked() ? 1 : 2;
  // The document is not changed: the format applies at the next save.
  FDocuments.Active().FormatCode = TFormatCode::FromValue(style + 3 * code);
  PageControlChange();
}

void TU1TarnMain::file_previewClick() {
  const TDocumentTab& tab = FDocuments.Active();
  if (tab.Untitled || !FileExists(tab.Name())) return;  // nothing without a file
  ShellExecuteA(HwndOf(*this), "OPEN", tab.Name().c_str(), nullptr, nullptr, SW_SHOW);
}

void TU1TarnMain::mfileClick() {
  const bool several = FDocuments.Count() > 1;
  for (const char* name : {"file_reloadall", "file_saveall", "file_closeall"})
    Item(name).SetEnabled(several);
}

void TU1TarnMain::file_exitClick() {
  // Posted rather than sent, so the menu handler returns before the window handles the close.
  if (HWND main = HwndOf(*this)) PostMessageA(main, WM_CLOSE, 0, 0);
}

// ---- Edit ----------------------------------------------------------------------------

void TU1TarnMain::edit_undoClick() {
  ActiveEditor().Undo();
  NewEditorChange();
}

void TU1TarnMain::edit_redoClick() {
  ActiveEditor().Redo();
  NewEditorChange();
}

// The clipboard, deleting and selecting: the editor's operations (each a
// no-op on a read-only editor but copying); the editor's own change and
// selection events refresh the menus, the refresh here covers an operation
// that changed nothing the editor reports.
void TU1TarnMain::edit_cutClick() {
  ActiveEditor().CutToClipboard();
  NewEditorChange();
}

void TU1TarnMain::edit_copyClick() {
  ActiveEditor().CopyToClipboard();
}

void TU1TarnMain::edit_pasteClick() {
  ActiveEditor().PasteFromClipboard();
  NewEditorChange();
}

void TU1TarnMain::edit_deleteClick() {
  ActiveEditor().DeleteSelection();
  NewEditorChange();
}

// SelectAll, then NewEditorSelectionChange.
void TU1TarnMain::edit_selectallClick() {
  ActiveEditor().SelectAll();
  NewEditorChange();
}

void TU1TarnMain::edit_insertClick() {
  TEditor& editor = ActiveEditor();
  editor.SetOverwriteMode(!editor.OverwriteMode());
  FStatusBar.SetPanelText(1, editor.OverwriteMode() ? "上書" : "挿入");
}

// ---- View ----------------------------------------------------------------------------

void TU1TarnMain::view_nextClick() {
  if (FDocuments.Count() < 2) return;
  // Wraps from the last tab to the first: with 3 documents and index 2, (2 + 1) % 3 = 0.
  FDocuments.SetActiveIndex((FDocuments.ActiveIndex() + 1) % FDocuments.Count());
  PageControlChange();
  ActiveEditor().SetFocus();
}

void TU1TarnMain::view_prevClick() {
  if (FDocuments.Count() < 2) return;
  // Count is added before 1 is taken off so that index 0 doesn't go below zero: with 3 documents,
  // (0 + 3 - 1) % 3 = 2, the last tab.
  FDocuments.SetActiveIndex((FDocuments.ActiveIndex() + FDocuments.Count() - 1) %
                            FDocuments.Count());
  PageControlChange();
  ActiveEditor().SetFocus();
}

void TU1TarnMain::view_wrapChange(TMenuItem& Chosen) {
  WrapMode = Chosen.Tag();
  FormResize();
}

void TU1TarnMain::view_toolbarClick() {
  // The flag changes first, as the relayout follows it. The menu tick is left to mviewClick.
  FToolbarVisible = !FToolbarVisible;
  Layout();
  FormResize();
}

void TU1TarnMain::view_statusbarClick() {
  FStatusBarVisible = !FStatusBarVisible;
  Layout();
  FormResize();
}

bool TU1TarnMain::StayOnTop() const {
  return FStayOnTop;
}

// Keeps the flag and the menu tick equal: view_stayontopClick toggles the flag, but
// WriteConfiguration saves the tick. Without a window, only these two are set.
void TU1TarnMain::SetStayOnTop(bool On) {
  FStayOnTop = On;
  Item("view_stayontop").SetChecked(On);
  if (HWND main = HwndOf(*this))
    SetWindowPos(main, On ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TU1TarnMain::view_stayontopClick() {
  SetStayOnTop(!FStayOnTop);
}

void TU1TarnMain::mviewClick() {
  Item("view_toolbar").SetChecked(FToolbarVisible);
  Item("view_statusbar").SetChecked(FStatusBarVisible);
  Item("view_stayontop").SetChecked(FStayOnTop);
}

}  // namespace tarn
