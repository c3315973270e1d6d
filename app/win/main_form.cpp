/*
 * Ties the documents, tabs, menus, toolbar, status bar and settings of the main window together.
 * Commands work on the document list and call back into the form, where PageControlChange brings
 * tabs, status bar, titles and wrapping in line with the active document. Edits and caret moves
 * take the shorter way through NewEditorChange. FormCreate must run before the window is used, as
 * it makes the first document, without which the refreshes do nothing. Closing goes through
 * FormClose, and WM_DESTROY then ends the program.
 */
#include "app/win/main_form.h"

#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <exception>
#include <initializer_list>

#include "app/core/dialog_filter.h"
#include "app/core/file_names.h"
#include "app/core/format_code.h"
#include "app/core/forwarded_open.h"
#include "app/core/ini_store.h"
#include "app/core/parser_choice.h"
#include "app/win/application_window.h"
#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/settings/carrier/editor_prop_template.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/finally.h"
#include "platform/portable/messages.h"
#include "platform/win32/win32_platform.h"
#include "platform/win32/win32_window.h"
#include "platform/window/platform.h"

namespace tarn {
namespace {

constexpr int kToolbarHeight = 26;
constexpr int kStatusBarHeight = 20;

}  // namespace

TU1TarnMain::TU1TarnMain(TIniStore* Ini)
    : FIni(Ini),
      FDocuments([this] { return NewEditor(); }),
      FCommands(FDocuments),
      FOpens([this](const std::string& Name) { OpenDocument(Name); }) {
  SetWinClassName(kMainWindowClass);
  SetCaption(kApplicationTitle);
  Font().SetName("MS UI Gothic");
  Font().SetHeight(-12);
  Font().SetCharset(128);  // SHIFTJIS_CHARSET
  SetClientSize(470, 313);
  HtmlExtensions = kDefaultHtmlExtensions;
  // FEditorProp must be filled before the first editor is made, because NewEditor copies its
  // settings from it.
  ApplyTemplateDefaults(FEditorProp);
  FOpenDialog.Title = "開く";
  FOpenDialog.DefaultExt = "txt";
  FSaveDialog.Title = "名前をつけて保存";
  FSaveDialog.DefaultExt = "txt";

  FCommands.OnRefresh = [this] { PageControlChange(); };
  FCommands.OnActivate = [this] { ActivateMainWindow(); };
  FCommands.OnGetStayOnTop = [this] { return StayOnTop(); };
  FCommands.OnSetStayOnTop = [this](bool On) { SetStayOnTop(On); };
  // A new name may have another extension, so the tokenizer is chosen again.
  FCommands.OnRenamed = [this](TDocumentTab& Tab) { SelectParser(Tab.Editor()); };
  FCommands.OnSaved = [this](const std::string& Name) { AddRecentFile(Name); };
  FDocuments.OnLoaded = [this](TDocumentTab& Tab) { AddRecentFile(Tab.Name()); };
  FCommands.OnSaveAsDialog = [this](const std::string& FileName,
                                    const std::string& Folder) -> std::optional<std::string> {
    FSaveDialog.FileName = FileName;
    FSaveDialog.InitialDir =
        Folder.empty() && FIni ? FIni->ReadString("General", "LastDir", "") : Folder;
    // The dialog runs on a copy, because Filter is converted for it and the unconverted text is
    // needed again the next time.
    TFileDialogOptions shown = FSaveDialog;
    shown.Filter = DialogFilter(FSaveDialog.Filter);
    const bool chosen = ExecuteSaveDialog(shown);
    // Copied back before the cancel check, so the filter the dialog was left with is kept even
    // when no name was chosen.
    FSaveDialog.FilterIndex = shown.FilterIndex;
    FSaveDialog.FileName = shown.FileName;
    if (!chosen) return std::nullopt;
    if (FIni) FIni->WriteString("General", "LastDir", FSaveDialog.InitialDir);
    return FSaveDialog.FileName;
  };
  BuildComponents();
  BuildMenus();
}

// The documents' editors go before the tab control and the form's window.
TU1TarnMain::~TU1TarnMain() {
  // The platform's callbacks hold this, so they are cleared before the documents and controls they
  // use go away.
  if (Platform().OnShortCut) Platform().OnShortCut = nullptr;
  Platform().OnHint = nullptr;
  while (FDocuments.Count() > 0) FDocuments.Delete(FDocuments.Count() - 1);
  DestroyHandle();
}

void TU1TarnMain::CreateParams(TCreateParams& Params) {
  TForm::CreateParams(Params);
  // Windows picks the position; the size stays as the base class set it.
  Params.X = CW_USEDEFAULT;
  Params.Y = CW_USEDEFAULT;
}

void TU1TarnMain::CreateWnd() {
  TForm::CreateWnd();
  // The owner link and the menu bar both need the window's handle, so they are made here and not
  // in the constructor.
  if (FApplication) FApplication->SetMainWindow(HwndOf(*this));
  FMainMenu.Attach(*this);
  // The menu bar took part of the client area: give it back.
  SetClientSize(470, 313);
}

// The bars and the tabs show their texts in the window's font (the
// platform keeps the font for as long as it runs).
void TU1TarnMain::ApplyWindowFont() {
  // Another platform has no HFONT to give, so nothing happens then. Controls without a handle are
  // passed over, which is why FormCreate calls this only after HandleNeeded.
  auto* win32 = dynamic_cast<TWin32Platform*>(&Platform());
  if (!win32) return;
  HFONT font = win32->Font(Font().Key());
  for (TWinControl* control :
       std::initializer_list<TWinControl*>{&FToolbar, &FCloseButton, &FPageControl, &FStatusBar})
    if (control->HandleAllocated())
      SendMessageA(HwndOf(*control), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TU1TarnMain::BuildComponents() {
  FToolbar.SetParent(this);
  FCloseButton.SetParent(this);
  FCloseButton.SetCaption("×");
  FCloseButton.OnClick = [this](TObject*) { file_closeClick(); };
  // Each button runs the command of the menu item of the same function
  // (comctl32's standard images stand in for the program's own).
  struct TButton {
    const char* Name;
    int Image;         // -1: a separator
    const char* Item;  // the menu item
  };
  const TButton buttons[] = {
      {"tb_new", STD_FILENEW, "file_new"},    {"tb_open", STD_FILEOPEN, "file_open"},
      {"tb_save", STD_FILESAVE, "file_save"}, {"tb_line01", -1, nullptr},
      {"tb_search", STD_FIND, "edit_search"}, {"tb_line02", -1, nullptr},
      {"tb_cut", STD_CUT, "edit_cut"},        {"tb_copy", STD_COPY, "edit_copy"},
      {"tb_paste", STD_PASTE, "edit_paste"},  {"tb_undo", STD_UNDO, "edit_undo"},
      {"tb_redo", STD_REDOW, "edit_redo"},
  };
  for (const TButton& b : buttons) {
    TToolButton button;
    button.Name = b.Name;
    button.ImageIndex = b.Image;
    // A separator has no item and gets no click handler. The other handlers keep a copy of the
    // name and look the item up at the click, since BuildMenus runs only after this method.
    const std::string item = b.Item ? b.Item : "";
    if (item ==
        "file_open")  // the dialog keeps its last folder: only the menu item starts in LastDir
      button.OnClick = [this](TObject*) { Command([this] { file_openClick(false); }); };
    else if (!item.empty())
      button.OnClick = [this, item](TObject*) { FItems.at(item)->Click(); };
    FToolbar.AddButton(std::move(button));
  }
  FPageControl.SetParent(this);
  // Here the tab control leads and the document list follows; in SyncTabs it is the other way
  // round.
  FPageControl.OnChange = [this](TObject*) {
    Command([this] {
      FDocuments.SetActiveIndex(FPageControl.TabIndex());
      PageControlChange();
    });
  };
  FStatusBar.SetParent(this);
  // The refreshes address the panels by index, so this order is fixed: 0 caret position, 1 insert
  // or overwrite, 2 file format, 3 hint.
  FStatusBar.AddPanel({80, taCenter, "1 : 1"});
  FStatusBar.AddPanel({80, taCenter, "挿入"});
  FStatusBar.AddPanel({120, taCenter, "Shift JIS [CR+LF]"});
  FStatusBar.AddPanel({50, taLeftJustify, ""});
}

// An unknown name throws, so callers can use the reference without a check.
TMenuItem& TU1TarnMain::Item(const std::string& Name) const {
  auto it = FItems.find(Name);
  if (it == FItems.end()) throw EListError("No menu item " + Name);
  return *it->second;
}

// ---- Layout -------------------------------------------------------------------

void TU1TarnMain::Layout() {
  // The toolbar takes its height from the top, the status bar from the bottom, and the tab control
  // gets the rest. With a client height of 313 and both bars shown it runs from 26 to 293 and is
  // 267 high.
  const TRect client = ClientRect();
  int top = 0;
  int bottom = client.Height();
  FToolbar.SetVisible(FToolbarVisible);
  FCloseButton.SetVisible(FToolbarVisible);
  if (FToolbarVisible) {
    // The 24 pixels on the right are for the close button: at a width of 470 the toolbar ends at
    // 446 and the button runs from 450 to 466.
    FToolbar.SetBounds(0, 0, std::max(0, client.Width() - 24), kToolbarHeight);
    FCloseButton.SetBounds(client.Width() - 20, 5, 16, 16);
    top = kToolbarHeight;
  }
  FStatusBar.SetVisible(FStatusBarVisible);
  if (FStatusBarVisible) {
    bottom -= kStatusBarHeight;
    FStatusBar.SetBounds(0, bottom, client.Width(), kStatusBarHeight);
  }
  FPageControl.SetBounds(0, top, client.Width(), std::max(0, bottom - top));
  // Asked only after SetBounds, because the page area depends on the tab control's new size.
  // Hidden editors get it too, so each already fits when it is shown.
  const TRect display = FPageControl.DisplayRect();
  for (int i = 0; i < FDocuments.Count(); ++i)
    FDocuments.Tab(i).Editor().SetBounds(display.Left, display.Top, display.Width(),
                                         display.Height());
}

void TU1TarnMain::Resize() {
  // Layout comes first, since FormResize may wrap the text to the width the active editor has just
  // been given.
  Layout();
  FormResize();
  TForm::Resize();
}

// Makes the tab control match the document list. Surplus tabs go from the end and captions are
// rewritten where they differ: when the first of three documents is closed, the third tab is
// deleted and the first two take the captions of the documents that are left.
void TU1TarnMain::SyncTabs() {
  while (FPageControl.TabCount() > FDocuments.Count())
    FPageControl.DeleteTab(FPageControl.TabCount() - 1);
  for (int i = 0; i < FDocuments.Count(); ++i) {
    const std::string& caption = FDocuments.Tab(i).Caption();
    if (i >= FPageControl.TabCount())
      FPageControl.InsertTab(i, caption);
    else if (FPageControl.TabCaption(i) != caption)
      FPageControl.SetTabCaption(i, caption);
  }
  const int active = FDocuments.ActiveIndex();
  if (FPageControl.TabIndex() != active) FPageControl.SetTabIndex(active);
  Layout();
  // The editors all share one rectangle, so only the active one may be visible.
  for (int i = 0; i < FDocuments.Count(); ++i)
    if (i != active) FDocuments.Tab(i).Editor().Hide();
  if (active >= 0) FDocuments.Active().Editor().Show();
}

// ---- Documents -------------------------------------------------------------------

std::unique_ptr<TEditor> TU1TarnMain::NewEditor() {
  auto editor = std::make_unique<TEditor>();
  TEditor& e = *editor;
  e.SetVisible(false);  // SyncTabs shows the active one
  // The tab control is only the parent; ownership goes to the caller with the returned pointer.
  e.SetParent(&FPageControl);
  e.SetParentFont(false);
  e.SetPopupMenu(&FEditorMenu);  // the tab's document drops it before the editor goes
  e.OnCaretMoved = [this](TObject*) { NewEditorCaretMoved(); };
  e.OnChange = [this](TObject*) { NewEditorChange(); };
  e.OnDblClick = [this](TObject*) { NewEditorDblClick(); };
  e.OnDrawLine = [this](TObject*, const std::string&, int, int, int, const TRect&, bool) {
    NewEditorDrawLine();
  };
  e.OnMouseMove = [this](TObject*, TShiftState, int, int) { NewEditorMouseMove(); };
  e.OnSelectionChange = [this](TObject*, bool) { NewEditorSelectionChange(); };
  e.OnKeyUp = [this](TObject*, uint16_t&, TShiftState) { NewEditorKeyUp(); };
  FEditorProp.AssignTo(e);
  const TRect display = FPageControl.DisplayRect();
  e.SetBounds(display.Left, display.Top, display.Width(), display.Height());
  // Bounds and window come before ApplyWrapMode, because wrap mode 2 takes its width from the
  // visible columns.
  if (FPageControl.HandleAllocated()) e.HandleNeeded();
  if (UseIme) e.ImmSetOpenStatus(true);
  // Loaded in its final wrap state: never wrapped at one width, then another.
  ApplyWrapMode(e);
  return editor;
}

TEditor& TU1TarnMain::ActiveEditor() const {
  return FDocuments.Active().Editor();
}

// The name that decides the tokenizer belongs to the tab, so the editor's tab is looked up by
// address. An editor not yet in the list is left as it is.
void TU1TarnMain::SelectParser(TEditor& Editor) {
  for (int i = 0; i < FDocuments.Count(); ++i)
    if (&FDocuments.Tab(i).Editor() == &Editor) {
      // Qualified, because the member of the same name hides the free function.
      tarn::SelectParser(Editor, FEditorProp, IsHtmlFile(FDocuments.Tab(i).Name(), HtmlExtensions));
      return;
    }
}

void TU1TarnMain::OpenDocument(const std::string& Name) {
  if (HWND main = HwndOf(*this)) SetForegroundWindow(main);
  // Set up before the open so that it runs however the open ends. After a failed load an exception
  // still passes through here, and tabs, titles and focus again fit the active document.
  TFinally refresh([&] {
    if (FDocuments.Count() == 0) return;
    SelectParser(ActiveEditor());
    PageControlChange();
    if (Showing()) ActiveEditor().SetFocus();
  });
  FDocuments.OpenDocument(Name);
}

void TU1TarnMain::ActivateMainWindow() {
  Show();
  HWND main = HwndOf(*this);
  if (!main) return;
  if (FApplication)
    SendMessageA(FApplication->Handle(), WM_SYSCOMMAND, SC_RESTORE,
                 -1);  // restores a minimised main
  else if (IsIconic(main))
    SendMessageA(main, WM_SYSCOMMAND, SC_RESTORE, -1);
  // Joined to the foreground window's input for a moment, the program may
  // take the foreground from another program.
  const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
  const DWORD own = GetCurrentThreadId();
  // Without a foreground window the thread is 0, and a thread cannot be attached to itself. The
  // flag makes sure that only a join that succeeded is undone below.
  const bool attached = foreground && foreground != own && AttachThreadInput(own, foreground, TRUE);
  SetForegroundWindow(main);
  if (attached) AttachThreadInput(own, foreground, FALSE);
}

// ---- Refreshes ---------------------------------------------------------------------

void TU1TarnMain::PageControlChange() {
  if (FDocuments.Count() == 0) return;
  // SyncTabs comes first: it adds the tab of a new document and lays the editors out. FormResize
  // can then measure the active editor, and NewEditorChange finds a tab whose caption it can set.
  SyncTabs();
  FormResize();
  NewEditorChange();
  TEditor& editor = ActiveEditor();
  FStatusBar.SetPanelText(1, editor.OverwriteMode() ? "上書" : "挿入");
  FStatusBar.SetPanelText(2, FormatCodeText(FDocuments.Active().FormatCode));
  SetCaption(FDocuments.Active().Name() + " - " + kApplicationTitle);
  if (FApplication)
    FApplication->SetTitle(ExtractFileName(FDocuments.Active().Name()) + " - " + kApplicationTitle);
}

void TU1TarnMain::SetEnabled(const std::string& Name, bool Enabled) {
  Item(Name).SetEnabled(Enabled);
}

void TU1TarnMain::NewEditorChange() {
  if (FDocuments.Count() == 0) return;
  TDocumentTab& tab = FDocuments.Active();
  TEditor& editor = tab.Editor();
  tab.MarkChanged();
  const int active = FDocuments.ActiveIndex();
  // The tab control can be behind the document list until SyncTabs has run, hence the range check.
  // The caption is set only when it differs, as this runs at each caret move.
  if (active < FPageControl.TabCount() && FPageControl.TabCaption(active) != tab.Caption())
    FPageControl.SetTabCaption(active, tab.Caption());
  const bool undo = editor.CanUndo();
  const bool redo = editor.CanRedo();
  const bool selected = editor.Selected();
  // A command goes by several names, and all of them must be switched together or menus and
  // toolbar disagree. Delete has no toolbar button.
  for (const char* name : {"edit_undo", "pm_undo"}) SetEnabled(name, undo);
  FToolbar.SetEnabled("tb_undo", undo);
  for (const char* name : {"edit_redo", "pm_redo"}) SetEnabled(name, redo);
  FToolbar.SetEnabled("tb_redo", redo);
  for (const char* name :
       {"edit_cut", "pm_cut", "edit_copy", "pm_copy", "edit_delete", "pm_delete"})
    SetEnabled(name, selected);
  FToolbar.SetEnabled("tb_cut", selected);
  FToolbar.SetEnabled("tb_copy", selected);
}

void TU1TarnMain::NewEditorCaretMoved() {
  if (FDocuments.Count() == 0) return;
  TEditor& editor = ActiveEditor();
  int line = editor.Row() + 1;
  int column = editor.Col() + 1;
  // Row and Col count rows as wrapped on the screen, while this mode counts the lines of the text.
  // If the first line wraps into three rows, a caret at the start of the fourth row shows as "4 :
  // 1" without it and as "2 : 1" with it.
  if (LineNumberMode) {
    line = editor.LineIndexOfRow(editor.Row()) + 1;
    column = editor.CharIndexInLine(editor.Row(), editor.Col()) + 1;
  }
  FStatusBar.SetPanelText(0, std::to_string(line) + " : " + std::to_string(column));
  NewEditorChange();
}

void TU1TarnMain::ApplyWrapMode(TEditor& Editor) {
  switch (WrapMode) {
    case 0:
      Editor.SetWordWrap(false);
      Editor.SetScrollBars(ssBoth);
      break;
    case 1:
      // Scroll bars and width are set before wrapping is switched on, so the text is not wrapped
      // at an old width first.
      Editor.SetScrollBars(ssBoth);
      Editor.WrapOption().SetWrapByte(FEditorProp.WrapOption().WrapByte());
      Editor.SetWordWrap(true);
      break;
    case 2:
      // Nothing to fit while minimised (or before the editor has a window).
      if (HWND main = HwndOf(*this); main && IsIconic(main)) break;
      Editor.SetScrollBars(ssVertical);
      // Read after the scroll bars are set, because a vertical bar takes room from the text. With
      // no visible columns the earlier width stays.
      if (Editor.VisibleCols() > 0) Editor.WrapOption().SetWrapByte(Editor.VisibleCols());
      Editor.SetWordWrap(true);
      break;
    // Any other value leaves the editor as it is, and FormResize then checks no menu item.
    default:
      break;
  }
}

void TU1TarnMain::FormResize() {
  if (FDocuments.Count() == 0) return;
  for (const char* name : {"view_wrap0", "view_wrap1", "view_wrap2"}) Item(name).SetChecked(false);
  if (WrapMode >= 0 && WrapMode <= 2) Item("view_wrap" + std::to_string(WrapMode)).SetChecked(true);
  // Only the active editor is wrapped again; another one catches up when it becomes active,
  // because PageControlChange comes through here.
  ApplyWrapMode(ActiveEditor());
}

void TU1TarnMain::UpdateStatusHint() {
  FStatusBar.SetPanelText(3, "");
  const std::string hint = GetLongHint(Platform().Hint());
  // A hint that equals the document's name is left out, as the window's caption already shows that
  // name.
  if (FDocuments.Count() > 0 && hint != FDocuments.Active().Name())
    FStatusBar.SetPanelText(3, hint);
}

// ---- Start and close ------------------------------------------------------------------

void TU1TarnMain::FormCreate(const std::vector<std::string>& Files) {
  // A file handed over while the start is under way opens after it.
  TDeferredOpens::TCommand starting(FOpens);
  HandleNeeded();
  ApplyWindowFont();
  // Read before the first document is opened, because NewEditor applies the settings as they stand
  // at that moment.
  if (FIni) {
    try {
      ReadConfiguration();
    } catch (...) {
      // A malformed value has been reported; start-up goes on.
      Platform().HandleException(std::current_exception());
    }
  }
  // An untitled document comes before the files, so there is an active editor for the refreshes
  // and the final SetFocus even if no file can be opened.
  OpenDocument(kUntitledName);
  for (const std::string& file : Files) {
    // Caught for each file, so one that fails is reported and the next is still tried.
    try {
      OpenDocument(file);
    } catch (...) {
      Platform().HandleException(std::current_exception());
    }
  }
  Show();
  Layout();
  // The hints come from the menu items, so each text is kept in one place.
  for (const auto& [button, item] : {std::pair{"tb_new", "file_new"},
                                     {"tb_open", "file_open"},
                                     {"tb_save", "file_save"},
                                     {"tb_search", "edit_search"},
                                     {"tb_cut", "edit_cut"},
                                     {"tb_copy", "edit_copy"},
                                     {"tb_paste", "edit_paste"},
                                     {"tb_undo", "edit_undo"},
                                     {"tb_redo", "edit_redo"}})
    FToolbar.SetHint(button, Item(item).Hint());
  DragAcceptFiles(HwndOf(*this), TRUE);
  Platform().OnHint = [this](TObject*) { UpdateStatusHint(); };
  // Every menu shortcut, hidden items' too, before the focused window sees the key.
  Platform().OnShortCut = [this](uint16_t Key, TShiftState Shift) {
    HWND main = HwndOf(*this);
    // While another window, such as a dialog, is active, the key is not taken and goes on to that
    // window.
    if (!main || GetActiveWindow() != main) return false;
    bool taken = false;
    Command([&] { taken = FMainMenu.IsShortCut(Key, Shift); });
    return taken;
  };
  PageControlChange();
  ActiveEditor().SetFocus();
}

// The settings are written before the documents are asked about, so they are stored even when the
// user then cancels. EAbort is that cancel and leaves the window open; only a full pass reaches
// DestroyHandle.
void TU1TarnMain::FormClose() {
  // 1. The configuration; a failure is reported and closing goes on.
  if (FIni) {
    try {
      WriteConfiguration();
    } catch (...) {
      Platform().HandleException(std::current_exception());
    }
  }
  // 2. Every document, asking about the changed ones; Cancel keeps the program.
  try {
    Command([this] { FCommands.CloseAll(); });
  } catch (const EAbort&) {
    return;
  }
  // 4. The end.
  DestroyHandle();
}

void TU1TarnMain::WMCopyData(TMessage& Message) {
  Message.Result = 0;
  // Done before the record is looked at, so a second start without a file still brings the window
  // forward.
  ActivateMainWindow();
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(Message.LParam);
  if (!data) return;
  // dwData carries the argument count. The sender's buffer is valid only during this message, so
  // RequestOpen gets the copy that ForwardedFileName made.
  if (auto name =
          ForwardedFileName(static_cast<uint32_t>(data->dwData), data->lpData, data->cbData))
    RequestOpen(*name);
}

void TU1TarnMain::WndProc(TMessage& Message) {
  switch (Message.Msg) {
    case WM_COPYDATA:
      WMCopyData(Message);
      return;
    case WM_CLOSE:
      // WM_CLOSE does not reach the base class, so FormClose alone decides whether the window is
      // destroyed.
      Message.Result = 0;
      FormClose();
      return;
    default:
      break;
  }
  if (FMainMenu.HandleMessage(Message)) return;
  TForm::WndProc(Message);
  // The base class handles WM_DESTROY first; after that the message loop is told to end.
  // DestroyHandle in FormClose leads here.
  if (Message.Msg == WM_DESTROY) Platform().Terminate(0);
}

}  // namespace tarn
