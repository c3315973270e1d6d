// TEditor: construction and destruction, the window's creation parameters
// and creation, loading, the part factories and sharing a document.
#include "editor/control/editor.h"
#include "editor/control/parser_classes.h"
#include "editor/control/view/editor_screen.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "platform/portable/messages.h"

namespace tarn {

TEditor::TEditor() : TEditor(TCreation{}) {
  // The dynamic type is TEditor's here, which is all this object is.
  Initialize();
}

TEditor::TEditor(TCreation) {
  // The window class is this editor's own: the system keeps the class style
  // of the first window of a class name, and the editor's drops the redraw
  // on resize.
  SetWinClassName("TEditor");
  SetBounds(Left(), Top(), 185, 89);
  SetCursor(crIBeam);
  SetTabStop(true);
  // Painting covers everything it invalidates: nothing is erased first.
  SetOpaque(true);
}

void TEditor::Initialize() {
  RegisterCursors();
  FDelimiters = DefaultDelimiters();
  FCellMapper = TCellMapper(FDelimiters);
  FRows = CreateRows();
  FRows->AddEditor(this);
  FLines = CreateLines();
  FScreen = CreateScreen();
  FView = CreateView();
  FReserveWordList = std::make_unique<TStringList>();
  FReserveWordList->SetSorted(true);
  FReserveWordList->SetDuplicates(dupIgnore);
  SetParentColor(false);
  SetColor(SystemColor(COLOR_WINDOW));
  Font().SetColor(SystemColor(COLOR_WINDOWTEXT));
  Font().SetName("FixedSys");
  SetParentFont(false);
  auto settings = [this](TObject* Sender) { SettingsChanged(Sender); };
  FCaret = std::make_unique<TEditorCaret>();
  FCaret->OnChange = settings;
  FMarks = std::make_unique<TEditorMarks>();
  FMarks->OnChange = settings;
  FMargin = std::make_unique<TEditorMargin>();
  FMargin->OnChange = settings;
  FLeftbar = std::make_unique<TEditorLeftbar>();
  FLeftbar->OnChange = settings;
  FRuler = std::make_unique<TEditorRuler>();
  FRuler->OnChange = settings;
  CreateImages();
  FRows->SetParserClass(ParserClass());
  PrepareTagColors();
  FOwnPopupMenu = CreatePopupMenu();
  FPopupMenu = FOwnPopupMenu.get();
}

TEditor::~TEditor() {
  // The window goes first, while every part its messages reach still exists.
  DestroyHandle();
  FScreen.reset();
  FView.reset();
  if (FRows) {
    FRows->RemoveEditor(this);
    FRows.reset();
  }
  FLines.reset();
  FReserveWordList.reset();
  FCaret.reset();
  FMarks.reset();
  FMargin.reset();
  FLeftbar.reset();
  FRuler.reset();
}

void TEditor::CreateParams(TCreateParams& Params) {
  TCustomControl::CreateParams(Params);
  if (FBorderStyle == bsSingle) {
    // New-style controls draw a client edge instead of a black border.
    if (NewStyleControls() && Ctl3D()) {
      Params.ExStyle |= WS_EX_CLIENTEDGE;
    } else {
      Params.Style |= WS_BORDER;
    }
  }
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) Params.Style |= WS_HSCROLL;
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) Params.Style |= WS_VSCROLL;
  Params.ClassStyle &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TEditor::CreateWnd() {
  TCustomControl::CreateWnd();
  RegisterCursors();  // for an editor made before the platform was installed
  UpdateMetrics();
  UpdateScrollBars();
  CreateLeftbarEdge();
  UpdateRuler();
  UpdateCornerImage();
}

void TEditor::Loaded() {
  TCustomControl::Loaded();
  FLoadingFromStream = false;
  if (FRows->WordWrap()) FRows->RewrapAll();
  FRows->ComputeStates();
  FModified = false;
}

// --- Factories ---------------------------------------------------------------

TCharSet TEditor::DefaultDelimiters() {
  return tarn::DefaultDelimiters();
}

std::shared_ptr<TEditorScreenStrings> TEditor::CreateRows() {
  return std::make_shared<TEditorScreenStrings>();
}

std::unique_ptr<TEditorStrings> TEditor::CreateLines() {
  return std::make_unique<TEditorStrings>(this);
}

std::unique_ptr<TEditorScreen> TEditor::CreateScreen() {
  return std::make_unique<TEditorScreen>(*this);
}

std::unique_ptr<TEditorViewInfo> TEditor::CreateView() {
  auto view = std::make_unique<TEditorViewInfo>(this);
  view->OnChange = [this](TObject* Sender) { SettingsChanged(Sender); };
  return view;
}

const TDocumentParserClass* TEditor::ParserClass() {
  return EditorParserClass();
}

// --- Documents -----------------------------------------------------------------

void TEditor::ShareRows(TEditor* Other) {
  if (!Other || Other->FRows == FRows) return;
  // The selection belonged to the old text.
  CancelSelection();
  EndSelection();
  const std::shared_ptr<TEditorScreenStrings> own = FRows;
  FRows = Other->FRows;
  FRows->AddEditor(this);
  own->RemoveEditor(this);
  FRow = 0;
  FCol = 0;
  FCaretState.Forget();
  FTopRow = 0;
  PrepareTagColors();
  UpdateMetrics();
  UpdateScrollBars();
  UpdateCornerImage();
  Invalidate();
}

void TEditor::SetParserClass(const TDocumentParserClass* Value) {
  FRows->SetParserClass(Value);
  // Every editor of the document tokenizes with the new class.
  for (int i = 0; i < FRows->EditorCount(); ++i)
    if (auto* editor = dynamic_cast<TEditor*>(FRows->Editors(i))) editor->PrepareTagColors();
}

bool TEditor::CanUndo() {
  return FRows->UndoObj().CanUndo();
}

bool TEditor::CanRedo() {
  return FRows->UndoObj().CanRedo();
}

void TEditor::Undo() {
  if (FReadOnly) return;
  CancelSelection();
  FRows->Undo();
}

void TEditor::Redo() {
  if (FReadOnly) return;
  CancelSelection();
  FRows->Redo();
}

}  // namespace tarn
