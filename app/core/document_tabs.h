// The documents of the main window, one per tab, in tab order: each with
// its document name (the path as it was given, or "無題 " and a number for
// a document without a file), its caption (the file-name part, with " *"
// once changed), its file format and the one editor it owns. One tab is
// active whenever any exists. The windows of the editors are the window
// side's business: it makes each editor (TEditorFactory) and shows the
// active one.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/format_code.h"

namespace tarn {

class TEditor;

// The name of a new untitled document before its number is added.
inline constexpr char kUntitledName[] = "無題";

class TDocumentTab {
 public:
  TDocumentTab(std::string Name, std::unique_ptr<TEditor> Editor);
  ~TDocumentTab();
  TDocumentTab(const TDocumentTab&) = delete;
  TDocumentTab& operator=(const TDocumentTab&) = delete;

  const std::string& Name() const { return FName; }
  // Names the document and resets the caption to the name's file-name part.
  void SetName(const std::string& Value);
  const std::string& Caption() const { return FCaption; }
  // Adds " *" once the editor is Modified; only a new name (loading,
  // saving) takes it away again.
  void MarkChanged();
  TEditor& Editor() const { return *FEditor; }
  TFormatCode FormatCode;
  // A document without a file (無題 N): told by this flag, never by looking
  // for a file of that name. Naming it after a file clears it.
  bool Untitled = false;

 private:
  std::string FName;
  std::string FCaption;
  std::unique_ptr<TEditor> FEditor;
};

class TDocumentTabs {
 public:
  using TEditorFactory = std::function<std::unique_ptr<TEditor>()>;

  explicit TDocumentTabs(TEditorFactory NewEditor);
  ~TDocumentTabs();

  int Count() const { return static_cast<int>(FTabs.size()); }
  // Throws EListError outside 0 ... Count - 1.
  TDocumentTab& Tab(int Index) const;
  // -1 while there is no tab.
  int ActiveIndex() const { return FActive; }
  void SetActiveIndex(int Index);
  // Throws EListError while there is no tab.
  TDocumentTab& Active() const { return Tab(FActive); }
  // The number of the most recent untitled document (0 at the start).
  int UntitledCount() const { return FUntitledCount; }

  // Detect and convert character codes when a file is read.
  bool ConvertFileCode = true;
  // Asked before a changed document is read again from its file; without
  // it such a document keeps its text.
  std::function<bool(const TDocumentTab& Tab)> OnConfirmReload;
  // After a file was read into a tab (the recent-files list's hook). An
  // exception from it is reported and fails nothing else.
  std::function<void(TDocumentTab& Tab)> OnLoaded;

  // Opens a document and returns its tab, now the active one:
  //   - kUntitledName opens a new untitled document ("無題 N");
  //   - a file already open under the same name (byte for byte) becomes
  //     active and is read again;
  //   - another existing file takes over the only tab when that one is an
  //     unchanged document without a file, else gets a new tab, and is read.
  // Any other name opens nothing and gives null. When the file cannot be
  // opened or read to its end its tab is replaced by a new untitled document and EFOpenError
  // is raised with the message "<name> を開くことができませんでした。".
  TDocumentTab* OpenDocument(const std::string& Name);
  // Removes a tab with its editor. When it was the active one, the tab now
  // at its index becomes active, else the one before it. When none is left,
  // untitled numbers start again from 1.
  void Delete(int Index);
  // The tab's index; -1 when it is none of these.
  int IndexOf(const TDocumentTab& Tab) const;
  // Reads the document's file again; on failure replaces it as OpenDocument
  // says. A file going on past its first 0x1A by more than that byte is
  // read up to it, and the user is told (a save would drop the rest).
  void Load(TDocumentTab& Document);

 private:
  TDocumentTab& Append(std::string Name);

  TEditorFactory FNewEditor;
  std::vector<std::unique_ptr<TDocumentTab>> FTabs;
  int FActive = -1;
  int FUntitledCount = 0;
};

}  // namespace tarn
