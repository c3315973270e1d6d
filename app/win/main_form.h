// The main window, class "TU1TarnMain": a form on the platform layer with,
// top to bottom, the tool bar (26 px; its buttons on the left, the "×"
// close button on the right), the tab control with one tab per document
// (app/core/document_tabs.h; each document's editor is a child of the tab
// control over its display area, only the active one shown) and the status
// bar (20 px, four panels), under the menu bar. The commands' rules live in
// app/core (document_commands.h, parser_choice.h); this file is their
// window side. Destroying the window ends the platform's loop with exit
// code 0.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/core/deferred_opens.h"
#include "app/core/document_commands.h"
#include "app/core/document_tabs.h"
#include "editor/settings/carrier/editor_prop.h"
#include "platform/win32/win32_file_dialogs.h"
#include "platform/win32/win32_main_menu.h"
#include "platform/win32/win32_speed_button.h"
#include "platform/win32/win32_status_bar.h"
#include "platform/win32/win32_tab_control.h"
#include "platform/win32/win32_tool_bar.h"
#include "platform/window/form.h"
#include "platform/window/popup_menu.h"

namespace tarn {

class TApplicationWindow;
class TIniStore;

inline constexpr char kMainWindowClass[] = "TU1TarnMain";
inline constexpr char kApplicationTitle[] = "Tarn";

class TU1TarnMain : public TForm {
 public:
  // The configuration file it reads at start-up and writes at close; null
  // for none (tests).
  explicit TU1TarnMain(TIniStore* Ini = nullptr);
  // The window that owns this one and its taskbar button (null: none, the
  // form has its own button); set before the window is made.
  void SetApplicationWindow(TApplicationWindow* Value) { FApplication = Value; }
  ~TU1TarnMain() override;

  // --- Fields ---------------------------------------------------------------
  TDocumentTabs& Documents() { return FDocuments; }
  int UntitledCount() const { return FDocuments.UntitledCount(); }
  bool UseIme = false;
  bool LineNumberMode = false;
  bool TrayIconShown = false;
  std::string HtmlExtensions;
  // The window-restore mode (the form's Tag): 0 none, 1 position, 2 size, 3 both.
  int Tag = 0;
  // The wrap mode (EditorProp's Tag): 0 none, 1 at the set width, 2 at the window edge.
  int WrapMode = 0;
  TEditorProp& EditorProp() { return FEditorProp; }
  TFileDialogOptions& OpenDialog() { return FOpenDialog; }
  TFileDialogOptions& SaveDialog() { return FSaveDialog; }

  // --- Components (read by tests) ---------------------------------------------
  TToolBar& tbBtns() { return FToolbar; }
  TSpeedButton& SpeedButton1() { return FCloseButton; }
  TTabControl& PageControl() { return FPageControl; }
  TStatusBar& StatusBar() { return FStatusBar; }
  TMainMenu& MainMenu() { return FMainMenu; }
  TPopupMenu& pm_editor() { return FEditorMenu; }
  // A menu item (main menu or pm_editor) by its name; throws EListError.
  TMenuItem& Item(const std::string& Name) const;

  // --- Start-up (FormCreate) ---------------------------------------------------
  // Steps 1-9: the configuration read, the untitled document, each
  // command-line file, the window shown, the buttons' hints, dropped files
  // accepted, the hint handler, the refresh.
  void FormCreate(const std::vector<std::string>& Files);

  // --- Documents ----------------------------------------------------------------
  void OpenDocument(const std::string& Name);
  TEditor& ActiveEditor() const;
  void SelectParser(TEditor& Editor);
  void ActivateMainWindow();
  // Opens a document now, or once the command running has ended.
  void RequestOpen(const std::string& Name) { FOpens.Request(Name); }

  // --- Refreshes ------------------------------------------------------------------
  void PageControlChange();
  void NewEditorChange();
  void NewEditorCaretMoved();
  void NewEditorSelectionChange() { NewEditorChange(); }
  void NewEditorKeyUp() { NewEditorChange(); }
  // Link opening, cursor shapes over links and tab marks come later: empty so far.
  void NewEditorDblClick() {}
  void NewEditorMouseMove() {}
  void NewEditorDrawLine() {}
  void FormResize();
  void UpdateStatusHint();

  // --- Commands (menu items, buttons; each ends any open kept for later) ----
  void file_newClick();
  void file_openClick(bool FromMenu);
  void file_saveClick();
  void file_saveasClick();
  void file_saveallClick();
  void file_closeClick();
  void file_closeallClick();
  void file_reloadClick();
  void file_reloadallClick();
  void file_codeClick();
  void file_code_Change(TMenuItem& Item);
  void file_previewClick();
  void mfileClick();
  void file_exitClick();
  void edit_undoClick();
  void edit_redoClick();
  void edit_cutClick();
  void edit_copyClick();
  void edit_pasteClick();
  void edit_deleteClick();
  void edit_selectallClick();
  void edit_insertClick();
  void view_nextClick();
  void view_prevClick();
  void view_wrapChange(TMenuItem& Item);
  void view_toolbarClick();
  void view_statusbarClick();
  void view_stayontopClick();
  void mviewClick();
  // Commands that come with later pieces of the program (recent files,
  // favourites, search, the date, preferences, help): empty so far.
  void file_reopenClick() {}
  void file_reopen_clearClick() {}
  void file_favoritesClick() {}
  void file_favorites_editClick() {}
  void edit_searchClick() {}
  void edit_findforwardClick() {}
  void edit_findbackwardClick() {}
  void edit_replace_dummyClick() {}
  void edit_datetimeClick() {}
  void view_optionsClick() {}
  void help_hpClick() {}
  void help_aboutClick() {}
  // After a file was read or saved: the recent-files list (empty so far).
  void AddRecentFile(const std::string& Name) { (void)Name; }
  bool StayOnTop() const;
  void SetStayOnTop(bool On);

  // The configuration: read at start-up, step by step, each value applied
  // at once; written at close (config_file.cpp).
  void ReadConfiguration();
  void WriteConfiguration();

  void WndProc(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Resize() override;

 private:
  void BuildComponents();
  void ApplyWindowFont();
  void BuildMenus();
  TMenuItem* AddItem(TMenuItem& Parent, const std::string& Name, const std::string& Caption,
                     const std::string& ShortCut, const std::string& Hint,
                     std::function<void()> Handler);
  void AddLine(TMenuItem& Parent);
  // Runs a command: a kept open waits for its end; the view follows.
  void Command(const std::function<void()>& Body);
  std::unique_ptr<TEditor> NewEditor();
  void ApplyWrapMode(TEditor& Editor);
  // The tab control, the editors' places and visibility as the documents are.
  void SyncTabs();
  // The children's places in the client area.
  void Layout();
  void SetEnabled(const std::string& Name, bool Enabled);
  void WMCopyData(TMessage& Message);
  void FormClose();

  TIniStore* FIni;
  TApplicationWindow* FApplication = nullptr;
  TEditorProp FEditorProp;
  TDocumentTabs FDocuments;
  TDocumentCommands FCommands;
  TDeferredOpens FOpens;
  TToolBar FToolbar;
  TSpeedButton FCloseButton;
  TTabControl FPageControl;
  TStatusBar FStatusBar;
  TMainMenu FMainMenu;
  TPopupMenu FEditorMenu;
  std::map<std::string, TMenuItem*> FItems;
  TFileDialogOptions FOpenDialog;
  TFileDialogOptions FSaveDialog;
  bool FToolbarVisible = true;
  bool FStatusBarVisible = true;
  bool FStayOnTop = false;
};

}  // namespace tarn
