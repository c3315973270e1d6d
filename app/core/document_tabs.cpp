#include "app/core/document_tabs.h"

#include <exception>
#include <utility>

#include "app/core/document_file.h"
#include "app/core/file_names.h"
#include "editor/control/editor.h"
#include "platform/portable/exceptions.h"
#include "platform/window/platform.h"

namespace tarn {

// ---- one tab ---------------------------------------------------------------

TDocumentTab::TDocumentTab(std::string Name, std::unique_ptr<TEditor> Editor)
    : FEditor(std::move(Editor)) {
  SetName(Name);
}

// The context menu is the window's, shared by every editor and outliving
// this one: the editor lets go of it first.
TDocumentTab::~TDocumentTab() {
  if (FEditor) FEditor->SetPopupMenu(nullptr);
}

void TDocumentTab::SetName(const std::string& Value) {
  if (Value != FName) Untitled = false;
  FName = Value;
  FCaption = ExtractFileName(Value);
}

void TDocumentTab::MarkChanged() {
  if (FEditor->Modified()) FCaption = ExtractFileName(FName) + " *";
}

// ---- the tab list ------------------------------------------------------------

TDocumentTabs::TDocumentTabs(TEditorFactory NewEditor) : FNewEditor(std::move(NewEditor)) {}

TDocumentTabs::~TDocumentTabs() = default;

TDocumentTab& TDocumentTabs::Tab(int Index) const {
  if (Index < 0 || Index >= Count())
    throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
  return *FTabs[static_cast<std::size_t>(Index)];
}

void TDocumentTabs::SetActiveIndex(int Index) {
  Tab(Index);  // checks the index
  FActive = Index;
}

TDocumentTab& TDocumentTabs::Append(std::string Name) {
  FTabs.push_back(std::make_unique<TDocumentTab>(std::move(Name), FNewEditor()));
  FActive = Count() - 1;
  return *FTabs.back();
}

TDocumentTab* TDocumentTabs::OpenDocument(const std::string& Name) {
  const bool untitled = Name == kUntitledName;
  const bool exists = !untitled && FileExists(Name);
  if (!untitled && !exists) return nullptr;
  if (exists) {
    for (int i = 0; i < Count(); ++i) {
      TDocumentTab& tab = Tab(i);
      if (tab.Name() != Name) continue;
      FActive = i;
      if (!tab.Editor().Modified() || (OnConfirmReload && OnConfirmReload(tab))) Load(tab);
      return &Active();
    }
  }
  const bool reuse = !untitled && Count() == 1 && !Tab(0).Editor().Modified() &&
                     (Tab(0).Untitled || !FileExists(Tab(0).Name()));
  if (reuse) {
    --FUntitledCount;
    FActive = 0;
  } else if (untitled) {
    Append(std::string(kUntitledName) + " " + std::to_string(++FUntitledCount)).Untitled = true;
  } else {
    Append(Name);
  }
  if (exists) {
    Active().SetName(Name);
    Load(Active());
  }
  return &Active();
}

void TDocumentTabs::Load(TDocumentTab& Document) {
  try {
    bool cut = false;
    Document.FormatCode = LoadDocumentFile(Document.Editor(), Document.Name(), ConvertFileCode,
                                           Document.FormatCode, &cut);
    if (cut)
      Platform().ShowMessageBox(Document.Name() +
                                    " は 0x1A (EOF) の後ろを読み込んでいません。\n"
                                    "上書き保存すると、その部分は失われます。",
                                Platform().Title(), 0x30 /* MB_ICONEXCLAMATION */);
    Document.SetName(Document.Name());  // the caption loses its change mark
  } catch (const Exception& e) {
    // A read that fails half way is no partial document under the file's
    // name (a save would write it over the file): it is an open failure.
    if (!dynamic_cast<const EFOpenError*>(&e) && !dynamic_cast<const EReadError*>(&e)) throw;
    const std::string name = Document.Name();
    for (int i = 0; i < Count(); ++i)
      if (&Tab(i) == &Document) {
        Delete(i);
        break;
      }
    OpenDocument(kUntitledName);
    throw EFOpenError(name + " を開くことができませんでした。");
  }
  // The document is read and settled: a failing hook (the recent-files
  // list's write) is reported and fails nothing else.
  if (!OnLoaded) return;
  try {
    OnLoaded(Document);
  } catch (...) {
    Platform().HandleException(std::current_exception());
  }
}

int TDocumentTabs::IndexOf(const TDocumentTab& Tab) const {
  for (int i = 0; i < Count(); ++i)
    if (FTabs[static_cast<std::size_t>(i)].get() == &Tab) return i;
  return -1;
}

void TDocumentTabs::Delete(int Index) {
  Tab(Index);  // checks the index
  FTabs.erase(FTabs.begin() + Index);
  if (FTabs.empty()) {
    FActive = -1;
    FUntitledCount = 0;
  } else if (FActive >= Count() || FActive > Index) {
    FActive = FActive > Index ? FActive - 1 : Count() - 1;
  }
}

}  // namespace tarn
