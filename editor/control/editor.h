// TEditor: the editor window. It shows the display rows of a document
// (TEditorScreenStrings, shared with any other editor on the same text),
// keeps the caret, scroll and selection state, derives its geometry from the
// font and its settings objects, and turns window messages into caret moves,
// scrolling and edits.
//
// Invariants, after every public operation returns:
//   - 0 <= Row <= RowCount, and Row < RowCount when the last row is
//     ekEndOfText; 0 <= Col <= 1000; Col is never on the right half of a
//     double-byte character, never on a tab's filler cell unless Caret.InTab,
//     and never past the row's end unless Caret.FreeCaret;
//   - everything that needs the window (metrics, scroll bars, the system
//     caret, painting) does nothing while there is none, and the geometry
//     fields then stay 0; the system caret exists only while focused;
//   - CaretHideCount and UnderlineHideCount are raised and lowered in pairs,
//     the lowering in a guaranteed-cleanup path.
//
// Coordinates: a row is a display-row index; a column a display cell (one
// per single-byte character, two per double-byte character, a tab up to its
// tab stop); an index a byte position in a row's string; a character offset
// counts bytes over the whole text, a line break as 2, a wrap point as 0 and
// the end-of-text row as its length + 1. The published properties and
// methods take them as ints; beneath they are the position types of
// editor/text/positions.h, converted by the row-cells view (CellsOf).
//
// This class is the façade: its state is kept in value types with their own
// rules (TCaretState, TSelectionState in edit/, TEditorGeometry and
// TEditorImages in view/), and its operations live in one source file per
// concern: view/ (geometry, painting, scrolling, images, the screen), edit/
// (selection), input/ (window messages). The pieces not written yet are
// the virtual hooks still called here, each comment naming its piece.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "editor/control/caret_state.h"
#include "editor/control/edit/selection_range.h"
#include "editor/control/edit/selection_state.h"
#include "editor/control/view/editor_images.h"
#include "editor/control/view/geometry.h"
#include "editor/model/document_editor.h"
#include "editor/model/row_attribute.h"
#include "editor/parser/parser_editor.h"
#include "editor/parser/reserve_words.h"
#include "editor/settings/caret.h"
#include "editor/settings/carrier/prop_editor.h"
#include "editor/settings/leftbar.h"
#include "editor/settings/margin.h"
#include "editor/settings/marks.h"
#include "editor/settings/ruler.h"
#include "editor/settings/view_info.h"
#include "editor/text/cell_map.h"
#include "editor/text/delimiters.h"
#include "editor/text/row_cells.h"
#include "platform/portable/string_list.h"
#include "platform/window/custom_control.h"
#include "platform/window/popup_menu.h"

namespace tarn {

class TDocumentParserClass;
class TEditorParser;
class TEditorScreen;
class TEditorScreenStrings;
class TEditorStrings;
class TEditorWrapOption;
class TClipboard;
struct TEditStep;

using TDrawLineEvent = std::function<void(TObject* Sender, const std::string& LineStr, int X, int Y,
                                          int Index, const TRect& ARect, bool Selected)>;
using TSelectionChangeEvent = std::function<void(TObject* Sender, bool Selected)>;

class TEditor : public TCustomControl,
                public TDocumentEditor,
                public TParserEditor,
                public TPropEditor {
 public:
  // The widest scrollable text, in columns; the caret column never exceeds it.
  static constexpr int kMaxCols = TEditorGeometry::kMaxCols;

  // A complete plain editor. An editor of a descendant class is made with
  // Create, so that its overriding factories take part.
  TEditor();
  ~TEditor() override;

  // Construction in one step for every class: constructs a T (whose
  // constructor takes the TCreation key first and passes it to TEditor's),
  // then runs Initialize, whose virtual factories now reach T's overrides.
  // No descendant can be made without it, since only TEditor makes keys:
  //   auto editor = TEditor::Create<TMyEditor>(args...);
  template <typename T, typename... A>
  static std::unique_ptr<T> Create(A&&... Args) {
    static_assert(std::is_base_of_v<TEditor, T>);
    std::unique_ptr<T> editor(new T(TCreation{}, std::forward<A>(Args)...));
    static_cast<TEditor&>(*editor).Initialize();
    return editor;
  }

  // ===== Published properties ======================================
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  TEditorCaret& Caret() { return *FCaret; }
  const TEditorCaret& Caret() const override { return *FCaret; }
  void SetCaret(const TEditorCaret& Value) override { FCaret->Assign(&Value); }
  // Color and Font are the platform's; their change messages rebuild the
  // metrics and images.
  TColor Color() const override { return TCustomControl::Color(); }
  void SetColor(TColor Value) override { TCustomControl::SetColor(Value); }
  using TCustomControl::Font;
  const TFont& Font() const override { return TCustomControl::Font(); }
  void SetFont(const TFont& Value) override { TCustomControl::SetFont(Value); }
  TEditorStrings& Lines() { return *FLines; }
  // Copies the lines into the row list (one logical line each).
  void SetLines(const TStrings& Value);
  TEditorMarks& Marks() { return *FMarks; }
  const TEditorMarks& Marks() const override { return *FMarks; }
  void SetMarks(const TEditorMarks& Value) override { FMarks->Assign(&Value); }
  TEditorMargin& Margin() { return *FMargin; }
  const TEditorMargin& Margin() const override { return *FMargin; }
  void SetMargin(const TEditorMargin& Value) override { FMargin->Assign(&Value); }
  TEditorLeftbar& Leftbar() { return *FLeftbar; }
  const TEditorLeftbar& Leftbar() const override { return *FLeftbar; }
  void SetLeftbar(const TEditorLeftbar& Value) override { FLeftbar->Assign(&Value); }
  bool ReadOnly() const { return FReadOnly; }
  // Refused while the selection is being dragged.
  void SetReadOnly(bool Value);
  // Sorted, duplicates ignored. Change it through SetReserveWordList, which
  // resets the tokenizer states.
  const TStringList& ReserveWordList() const override { return *FReserveWordList; }
  void SetReserveWordList(const TStrings& Value) override;
  TEditorRuler& Ruler() { return *FRuler; }
  const TEditorRuler& Ruler() const override { return *FRuler; }
  void SetRuler(const TEditorRuler& Value) override { FRuler->Assign(&Value); }
  TScrollStyle ScrollBars() const override { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value) override;
  // The undo engine's limit; values below 64 store 64.
  int UndoListMax() const;
  void SetUndoListMax(int Value);
  TEditorViewInfo& View() { return *FView; }
  const TEditorViewInfo& View() const override { return *FView; }
  // Copies the view, then scrolls the caret into view.
  void SetView(const TEditorViewInfo& Value) override;
  bool WantReturns = true;
  bool WantTabs = true;
  bool WordWrap() const override;
  void SetWordWrap(bool Value) override;
  TEditorWrapOption& WrapOption();
  const TEditorWrapOption& WrapOption() const override;
  void SetWrapOption(const TEditorWrapOption& Value) override;

  // ===== Events (fired only when assigned) ================================
  TNotifyEvent OnCaretMoved;
  TNotifyEvent OnChange;
  TDrawLineEvent OnDrawLine;
  TSelectionChangeEvent OnSelectionChange;
  TNotifyEvent OnSelectionModeChange;
  TNotifyEvent OnTopColChange;
  TNotifyEvent OnTopRowChange;

  // ===== Public state =======================================================
  int Row() const override { return FRow; }
  int Col() const override { return FCol; }
  int TopRow() const { return FTopRow; }
  int TopCol() const { return FTopCol; }
  int RowCount() const;
  bool Modified() const { return FModified; }
  void SetModified(bool Value) { FModified = Value; }
  bool OverwriteMode() const { return FOverwriteMode; }
  // The caret shape follows it.
  void SetOverwriteMode(bool Value);
  TSelectionMode SelectionMode() const { return FSelection.Mode(); }
  bool Selected() const { return FSelection.Selected(); }

  // Geometry, in pixels and cells (all 0 until the window exists).
  const TEditorGeometry& Geometry() const { return FGeometry; }
  int FontHeight() const { return FGeometry.FontHeight(); }
  int ColWidth() const { return FGeometry.ColWidth(); }
  int VisibleRows() const { return FGeometry.VisibleRows(); }
  int VisibleCols() const { return FGeometry.VisibleCols(); }
  int MaxTopRow() const { return FGeometry.MaxTopRow(); }
  int MaxCols() const { return FGeometry.MaxCols(); }
  int HorzOffset() const { return FGeometry.HorzOffset(); }
  int LeftbarDigits() const { return FGeometry.LeftbarDigits(); }
  int LeftbarWidth() const { return FGeometry.LeftbarWidth(); }
  int RulerHeight() const { return FGeometry.RulerHeight(); }
  bool HasItalic() const { return FGeometry.HasItalic(); }
  const std::array<int, kMaxCols>& CharSpacing() const { return FGeometry.CharSpacing(); }
  // y of the first visible row; x of column TopCol; pixels per row.
  int TextTop() const;
  int TextLeft() const;
  int RowHeight() const;

  // Caret state.
  const TCaretState& CaretState() const { return FCaretState; }
  int KeptCol() const { return FCaretState.KeptCol(); }
  bool ColKept() const { return FCaretState.ColKept(); }
  bool CaretUpdateLocked() const { return FCaretState.UpdateLocked; }
  int CaretHideCount() const { return FCaretState.CaretHides.Count(); }
  bool CaretShown() const { return FCaretState.Shown; }
  bool CaretMovePending() const { return FCaretState.MovePending; }
  bool KeyRepeating() const { return FCaretState.KeyRepeating; }
  int UnderlineHideCount() const { return FCaretState.UnderlineHides.Count(); }
  const TCharSet& Delimiters() const { return FDelimiters; }

  // ===== Document ==========================================================
  TEditorScreenStrings* Rows() const override { return FRows.get(); }
  // Shows Other's document instead of this one's (detaching from the own
  // document, which goes when no editor is left on it).
  virtual void ShareRows(TEditor* Other);
  // The tokenizer class of the document (plain text or HTML).
  void SetParserClass(const TDocumentParserClass* Value);
  virtual bool CanUndo();
  virtual bool CanRedo();
  virtual void Undo();
  virtual void Redo();
  // After a form's stored properties were applied: re-wraps, resets the
  // tokenizer states and clears Modified. A loader calls BeginLoading first.
  void Loaded() override;
  void BeginLoading() { FLoadingFromStream = true; }

  // ===== Positions ===========================================================
  // Per-row queries; a row outside 0 ... RowCount - 1 reads as an empty
  // ekEndOfText row.
  std::string RowString(int ARow) const;
  TEndKind RowEnd(int ARow) const;
  std::string ExpandedRow(int ARow) const;
  int RowWidth(int ARow) const;
  // The cell map of a row with this editor's delimiters, tab width and wrap width.
  std::string CellMap(int ARow) const;
  // Column -> byte index: ACol less the filler cells among the first ACol + 1.
  int ColToIndex(int ARow, int ACol) const;
  // Byte index -> column: the expanded width of the first AIndex bytes.
  int IndexToCol(int ARow, int AIndex) const;
  // Character offset of (ARow, ACol) counted from the start of row AFrom.
  int OffsetFromRow(int AFrom, int ARow, int ACol) const;
  // The text length with CR LF line breaks.
  int GetTextLen() const;
  // The logical line of a row (the row itself without wrapping).
  int LineIndexOfRow(int ARow) const;
  // The byte offset within its logical line of the character at (ARow,
  // ACol); -1 for a negative row or column or a row above RowCount.
  int CharIndexInLine(int ARow, int ACol) const;
  // Client point -> (column, row); not limited to the text.
  void PosToRowCol(int X, int Y, bool Rounding, int& ACol, int& ARow) const;
  // Client point -> (row, byte index); false (both -1) off the text.
  bool PosToIndex(int X, int Y, int& ARow, int& AIndex) const;
  // The next (Direction +1) or previous (-1) word position; false when
  // there is none.
  bool WordMove(int& ARow, int& ACol, int Direction);

  // ===== Caret ===============================================================
  void SetCol(int Value) override;
  void SetRow(int Value) override;
  void SetRowCol(int ARow, int ACol);
  void CaretFromOffset(int StartRow, int Offset) override;
  // The Lines facade's "caret after the written text": Length bytes (line
  // breaks as CR LF) after the start of StartRow.
  void CaretFromIndex(int StartRow, int Length) { CaretFromOffset(StartRow, Length); }
  void NormalizeCol(bool RowChanged, int Direction);
  void SetCaretUpdateLocked(bool Value) { FCaretState.UpdateLocked = Value; }
  void UpdateCaret();
  void ScrollCaretIntoView();
  void SetCaretScreenPos();
  virtual TPoint CaretPixelPos();
  void UpdateImeWindow();
  bool CaretOutOfView() const;
  void HideCaret() override;
  void ShowCaret() override;
  void HideCaretIfShown();
  void ShowCaretIfNeeded();

  // ===== Scrolling ===========================================================
  void SetTopRow(int Value);
  void SetTopCol(int Value);

  // ===== Geometry ============================================================
  void UpdateMetrics();
  virtual bool CalcLeftbarDigits();
  virtual void CalcLeftbarWidth();
  virtual void CalcRulerHeight();
  void CalcVisibleCols();
  void UpdateScrollBars();
  // UpdateMetrics, UpdateScrollBars and a full repaint.
  void ResizeView();

  // ===== Ruler, left bar and corner on the screen ===========================
  // The ruler from its image, with the caret column's mark (while showing).
  virtual void PaintRuler();
  // The left bar beside the rows AFirst ... ALast: their numbers or blanks,
  // and the edge strip (while showing).
  virtual void PaintLeftbar(int AFirst, int ALast);
  // Repaints the left bar beside the visible rows between ARow1 and ARow2 now.
  virtual void InvalidateLeftbar(int ARow1, int ARow2);

  // ===== Notifications =======================================================
  // Every settings object's change notification.
  virtual void SettingsChanged(TObject* Sender);
  // The document's, after each change of its rows.
  void RowsChanged() override;

  // ===== Underline and painting entry points ================================
  void HideUnderline();
  void ShowUnderline();
  // y of the caret-row underline of ARow, or -1 when off the text area.
  virtual int UnderlineY(int ARow);
  void InvalidateRowText(int ARow) override;

  // ===== Selection ===========================================================
  // Ends the selection (the highlight's repaint comes with the selection piece).
  void CancelSelection() override;

  // ===== Editing, selection and clipboard (the editing piece) ===============
  // Every change of the text goes through one edit step (edit/edit_step.h).
  // The operations do nothing while ReadOnly (CutToClipboard only copies).
  // Typed characters at the caret or over the selection; overwrite-aware.
  void InsertTypedText(const std::string& S);
  // The selection, or nothing at the caret, replaced by T (any line breaks).
  void ReplaceSelection(const std::string& T);
  void DeleteSelection();
  // The text changes of the Backspace, Delete, Enter and Tab keys.
  void BackspaceEdit();
  void DeleteEdit();
  void EnterEdit();
  void TabEdit();

  // The selection: anchor := caret; then from the anchor to the caret.
  void StartSelection();
  void UpdateSelection();
  // Ignored while the selection is dragged; fires OnSelectionModeChange.
  void SetSelectionMode(TSelectionMode Value);
  int SelectionState() const { return static_cast<int>(FSelection.Phase()); }
  int AnchorRow() const { return FSel.AnchorRow; }
  int AnchorIndex() const { return FSel.AnchorIndex; }
  int AnchorCol() const { return FSel.AnchorCol; }
  int SelStartRow() const { return FSel.StartRow; }
  int SelEndRow() const { return FSel.EndRow; }
  int SelStartIndex() const { return FSel.StartIndex; }
  int SelEndIndex() const { return FSel.EndIndex; }
  int SelTopRow() const { return FSel.Rect.Top; }
  int SelBottomRow() const { return FSel.Rect.Bottom; }
  int SelLeftCol() const { return FSel.Rect.Left; }
  int SelRightCol() const { return FSel.Rect.Right; }
  std::string SelText() const;
  void SetSelText(const std::string& Value) { ReplaceSelection(Value); }
  int SelLength() const;
  void SetSelLength(int Value);
  int SelStart() const;
  void SetSelStart(int Value);
  void SelectAll();
  bool IsInSelection(int ARow, int ACol) const;
  // Whole rows from the left margin; EndRowSelection when the button is up.
  void StartRowSelection(int ARow);
  void ExtendRowSelection(int ARow);
  void EndRowSelection() { FSel.RowSelecting = false; }
  bool RowSelecting() const { return FSel.RowSelecting; }
  // The token under a client point: the one holding the character that owns
  // the cell there (a double-byte character's second half and a tab's fill
  // belong to their character). False, empty and kind 0 when there is none.
  bool GetTokenAt(int X, int Y, std::string& Token, int& Kind);
  int TokenKindAt(int X, int Y);
  // Selects that token.
  void SelectTokenAt(int X, int Y);
  // The same at the system caret's position.
  bool GetTokenAtCaret(std::string& Token, int& Kind);
  int TokenKindAtCaret();
  void SelectTokenAtCaret();

  // The clipboard. A box selection goes as text and under the box format.
  void CopyToClipboard();
  // Deletes only what reached the clipboard whole.
  void CutToClipboard();
  void PasteFromClipboard();
  // T's lines as a rectangle at the caret column (or over the selection).
  void InsertBox(const std::string& T);
  // The number of the "TEditor Box Type" clipboard format.
  static uint32_t BoxFormat();
  // Dropping the selection elsewhere (normal mode, Caret.SelMove, not
  // ReadOnly): moved as one undo step, or a copy inserted. A drop onto the
  // selection itself only cancels it.
  bool CanMoveSelection() const;
  void MoveSelectionTo(int ARow, int ACol);
  void CopySelectionTo(int ARow, int ACol);
  // Dragging the selection, as the mouse and key handling drive it (points
  // in client coordinates). 0 none, 1 pressed inside the selection, 2 dragging.
  int SelDragState() const { return static_cast<int>(FSelection.Drag()); }
  // A left-button press: true when it starts a pending drag (the ordinary
  // click handling then ends). The drag holds the mouse capture until the
  // drop or the cancel, so a release outside the window still arrives.
  bool SelDragPress(int X, int Y);
  void SelDragMove(int X, int Y, bool Ctrl);
  // The release: a drop (a copy with Ctrl), or a cancel outside the window
  // or onto the selection.
  void SelDragRelease(int X, int Y, bool Ctrl);
  // Ctrl pressed or released while dragging.
  void SelDragCtrl(bool Down);
  // Escape while dragging.
  void SelDragEscape();

  // ===== TDocumentEditor: what the document tells and asks ==================
  void Repaint(bool ScrollBars) override;
  void ClampToLastRow(int ARowCount, int LastRow) override;
  void BeginRowsUpdate() override;
  bool EndRowsUpdate() override;
  TDocumentLayout Layout() const override;
  bool Focused() const override { return TCustomControl::Focused(); }
  // The display's height in pixels (the tokenizer-state horizon).
  int ScreenHeight() const;
  bool LoadingFromStream() const override { return FLoadingFromStream; }
  TParserEditor* ParserEditor() override { return this; }

  // ===== TParserEditor: the view settings and reserved words ===============
  int BracketCount() const override;
  std::string_view LeftBracket(int Index) const override;
  std::string_view RightBracket(int Index) const override;
  const TEditorColor* BracketColor(int Index) const override;
  std::string_view Commenter() const override;
  std::string_view Quotation() const override;
  std::string_view HexPrefix() const override;
  bool ControlCode() const override;
  bool Mail() const override;
  bool Url() const override;
  const TEditorColor* Colors(TColorClass Class) const override;
  bool IsReserveWord(std::string_view Word) const override;
  // The bytes a reserved word can begin with, in either letter case.
  const bool* ReserveWordStarts() const override { return FReserveWords.Starts(); }
  const TEditorColor* TagColor(int BracketIndex) override;

  // ===== Messages =============================================================
  void WndProc(TMessage& Message) override;

  // ===== Input: scroll bars, keys, mouse and the context menu (input/) =====
  // The context menu, opened on WM_CONTEXTMENU (at the caret for a keyboard
  // request), whose shortcuts are tried before the editor's keys; null for
  // none. Not owned: an assigned menu outlives the editor or is taken back.
  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* Value) { FPopupMenu = Value; }
  // The editor's own menu (CreatePopupMenu), whether or not it is PopupMenu.
  TPopupMenu* OwnPopupMenu() const { return FOwnPopupMenu.get(); }

  // ===== Context menu: the clipboard as its items see it =====================
  // Whether the editor's clipboard holds text (CF_TEXT); false while another
  // program holds it open.
  bool ClipboardHasText();
  // The text on the editor's clipboard; none without text or while another
  // program holds it open.
  std::optional<std::string> ClipboardText();

  // Scrolls by Delta rows, the caret keeping its place on the screen
  // (PageUp and PageDown: a page less one row).
  void PageMove(int Delta);
  // The client point of the last plain left-button press.
  int MouseDownX() const { return FMouseDownX; }
  int MouseDownY() const { return FMouseDownY; }
  // The mouse cursor chosen last: 0 over the text, 1 over the left margin,
  // 2 over a selection that can be dragged, 3 dragging the selection, 4
  // drag-copying it. With Caret.AutoCursor a change shows the kind's cursor
  // of Caret.Cursors: 0-2 as the editor's cursor, 3 and 4 applied at once
  // (the editor's own cursor stays for after the drag).
  uint8_t CursorKind() const { return FCursorKind; }
  void SetCursorKind(uint8_t Kind);

  // ===== Mouse cursors: the program's cursor slots and the drag cursor =====
  // The slots of the editor's own cursors, "RightArrow" (the left margin)
  // and "DragSelCopy" (drag-copying), filled from the program's cursor
  // resources in the first free slots of the platform's cursor table; done
  // once per installed platform (every editor asks when it is made and when
  // its window is, the first one fills); all 0 while no platform is installed.
  struct TCursorSlots {
    TCursor RightArrow = 0;
    TCursor DragSelCopy = 0;
  };
  static TCursorSlots RegisterCursors();

  // ===== Keys wiring: characters, input method, selecting by keys and mouse =
  // The WM_CHARs still to be skipped as the echo of an inserted
  // input-method result.
  int ImeCharSkip() const { return FImeCharSkip; }
  // A lead byte typed alone, waiting for its trail byte (0 for none).
  unsigned char HeldLeadByte() const { return FHeldLead; }
  // The caret is hidden for an open candidate window.
  bool CandidateOpen() const { return FCandidateOpen; }

  // ===== Text painting: rows, tokens, selection, marks, repaint after changes =
  // Paints what Clip touches of the corner, the ruler, the left bar and the
  // text rows (only while showing). Selection repaints call it directly.
  void PaintText(const TRect& Clip);
  // Rows R1 ... R2 (either order, limited to the screen), left bar included,
  // invalidated without erasing and painted at once.
  void InvalidateRows(int R1, int R2);
  // Moves the rows from FromRow on by Delta rows with a window scroll (the
  // left bar stays) and paints what it uncovers.
  void ScrollRows(int FromRow, int Delta);
  // ClearingSelection while a cleared selection is repainted (the rows
  // painted are those of SelTopRow ... SelBottomRow as last shown).
  bool ClearingSelection() const { return FClearingSelection; }

 protected:
  // The key of Create: a descendant's constructors take it and pass it on.
  class TCreation {
    friend class TEditor;
    TCreation() = default;
  };
  // Only the platform part (window class, size, cursor); Initialize makes
  // the rest.
  explicit TEditor(TCreation);
  // The parts made by the factories, the settings objects and the images.
  // Runs once, after the most derived constructor; an override calls it
  // first.
  virtual void Initialize();

  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void Paint() override;

  // ----- Factories ---------------------------------------------------------
  virtual TCharSet DefaultDelimiters();
  // A new document, held by the editors that show it.
  virtual std::shared_ptr<TEditorScreenStrings> CreateRows();
  virtual std::unique_ptr<TEditorStrings> CreateLines();
  virtual std::unique_ptr<TEditorScreen> CreateScreen();
  virtual std::unique_ptr<TEditorViewInfo> CreateView();
  virtual const TDocumentParserClass* ParserClass();
  // The editor's own context menu (input/): a TEditorPopupMenu serving it.
  virtual std::unique_ptr<TPopupMenu> CreatePopupMenu();

  // ----- Caret shape ---------------------------------------------------------
  virtual void CreateEditorCaret();

  // ----- Events ----------------------------------------------------------------
  virtual void DoDrawLine(const TRect& ARect, int X, bool Selected, int ARow,
                          const std::string& Text, int Y);
  virtual void DoSelectionChange(bool Selected);
  virtual void DoTopColChange();
  virtual void DoTopRowChange();

  // ----- Scrolling pixels ------------------------------------------------------
  // Moves the window contents inside Clip by (DX, DY) and paints the
  // uncovered part; HorzOffset follows DX.
  virtual void ScrollText(int DX, int DY, const TRect& Clip);

  // ----- Images, ruler and left bar (hooks of the ruler and left-bar piece) ---
  // Draws what the images hold from the start.
  virtual void CreateImages();
  virtual void CreateDigitFont();
  virtual void CreateRulerEdge();
  virtual void CreateRulerDigits();
  virtual void CreateLeftbarEdge();
  virtual void UpdateCornerImage();
  virtual void SizeRulerImages();
  virtual void DrawRulerGauge();
  virtual void DrawRulerMark(int ACol);
  virtual void EraseRulerMark(int ACol);
  // CalcRulerHeight, then (with a window) the ruler images.
  virtual void UpdateRuler();
  virtual int RulerImageWidth();
  virtual void ScrollLeftbarWidth(int OldWidth, int NewWidth);
  // The numbers of the gauges from the one at or left of TopCol, drawn into
  // the ruler image and the mark image.
  virtual void DrawRulerNumbers();

  // ----- The caret-row underline ---------------------------------------------
  virtual void DrawUnderline(int ARow);
  virtual void EraseUnderline(int ARow);

  // ----- Text painting: rows, tokens, selection, marks ----------------------
  // A row (or the part of it inside ARect) unselected / selected, with the
  // column 0 of its text at X and its top at Y; Text is the row as drawn
  // (tabs expanded), Parser the paint's tokenizer.
  virtual void PaintRow(const TRect& ARect, int X, TEditorParser& Parser, int ARow,
                        const std::string& Text, int Y);
  virtual void PaintSelectedRow(const TRect& ARect, int X, TEditorParser& Parser, int ARow,
                                const std::string& Text, int Y);
  // A row split into its unselected and selected segments.
  virtual void PaintRowWithSelection(const TRect& ARect, int X, int ARow, const std::string& Text,
                                     int Y);
  // The pixels of columns From ... To of a box row: limited to the row's
  // text, each edge moved right off a character that begins left of it.
  TRect BoxSegment(const std::string& Text, int ARow, int From, int To);
  virtual void DrawEofMark(int X, int Y);
  virtual void DrawRetMark(int X, int Y);
  virtual void DrawSelectedRetMark(int X, int Y);
  // A NUL byte's cell: a box in the line-break mark's colour.
  virtual void DrawNulMark(int X, int Y);
  // The display selection (set by the selection piece; read by painting).
  bool FClearingSelection = false;

  // ----- State shared with the other pieces ---------------------------------
  // The settings objects (each one's change notification is SettingsChanged).
  std::unique_ptr<TEditorCaret> FCaret;
  std::unique_ptr<TEditorMarks> FMarks;
  std::unique_ptr<TEditorMargin> FMargin;
  std::unique_ptr<TEditorLeftbar> FLeftbar;
  std::unique_ptr<TEditorRuler> FRuler;
  std::unique_ptr<TEditorViewInfo> FView;
  // The document and what this editor keeps of it.
  std::shared_ptr<TEditorScreenStrings> FRows;
  std::unique_ptr<TEditorStrings> FLines;
  std::unique_ptr<TEditorScreen> FScreen;
  std::unique_ptr<TStringList> FReserveWordList;
  TCharSet FDelimiters;
  // Caret and scroll positions (the published properties).
  int FRow = 0;
  int FCol = 0;
  int FTopRow = 0;
  int FTopCol = 0;
  TCaretState FCaretState;
  TSelectionState FSelection;
  TEditorGeometry FGeometry;
  TEditorImages FImages;
  // Plain properties.
  TBorderStyle FBorderStyle = bsSingle;
  TScrollStyle FScrollBars = ssNone;
  bool FModified = false;
  bool FOverwriteMode = false;
  bool FReadOnly = false;

  // ----- Editing, selection and clipboard (the editing piece) ---------------
  // The clipboard the editor copies to and pastes from.
  virtual TClipboard& EditorClipboard();
  // Replaces rows as Step says and puts the caret back (edit/edit_step.h).
  void ApplyEdit(const TEditStep& Step);
  // The anchor row of an edit starting at row First.
  int EditAnchor(int First) const;
  // The selection's range and rectangle.
  TSelectionRange FSel;
  // The rows left when the selection is cut out (none without one).
  std::vector<TRemainderRow> RemainderRows() const;
  // The byte indexes of the first and last (inclusive) character of ARow
  // inside box columns [Left, Right).
  void BoxSpan(int ARow, int Left, int Right, int& First, int& Last) const;
  // Computes range and rectangle from anchor and caret, and repaints.
  void ComputeSelection();
  // Ends the selection state and gives the underline back.
  void EndSelection();
  // The caret's byte index in its row, limited to the row's length.
  int CaretIndex() const;
  // The selection replaced by S (already with CR LF breaks), S going into
  // the first remainder row at its insertion point.
  void ReplaceSelected(const std::string& S);
  // The token under a client point: its logical line's first row, start
  // (a byte index in the line) and text; false when there is none.
  bool FindTokenAt(int X, int Y, int& FirstRow, int& Start, std::string& Token, int& Kind);
  // The drag's press point, and the cursor it shows (0 default, 3 move, 4 copy).
  TPoint FSelDragFrom;
  void ShowDragCursor(int Kind);
  // Ends a press or a drag: no drag state, the capture released.
  void EndSelDrag();

 private:
  // The layout the cell maps of this editor's rows depend on.
  TCellLayout CellLayout() const;
  // Row ARow as cells in this layout (a row outside the text as an empty
  // end-of-text row).
  TRowCells CellsOf(int ARow) const;
  // The composition window to the caret now, or once a repeating key stops.
  void ImeFollowsCaret();
  // Whether the window exists and has the focus.
  bool FocusedWindow() const { return HandleAllocated() && Focused(); }
  void HandleFontChanged(TMessage& Message);
  void HandleSize(TMessage& Message);
  void HandleSetFocus(TMessage& Message);
  void HandleKillFocus(TMessage& Message);
  void ApplyScrollBarStyle();

  // ----- Input (input/): scroll bars, keys, mouse, context menu --------------
  void HandleScroll(TMessage& Message, int Bar);
  void ScrollVertBy(int Code);
  void ScrollHorzBy(int Code, int ThumbPos);
  void HandleKeyDown(TMessage& Message);
  void HandleKeyUp(TMessage& Message);
  void HandleGetDlgCode(TMessage& Message);
  // The caret keys of the key table; false for a key that is not one.
  bool MoveByKey(uint16_t Key, bool Ctrl);
  // 2 while a vertical key repeats on the row it leaves the view by, else 1.
  int RepeatStep(uint16_t Key) const;
  // Tries the key on the context menu's shortcuts; true when one was clicked.
  bool MenuShortCut(const TMessage& Message);
  void HandleContextMenu(TMessage& Message);
  // Whether the message is dropped because a mouse button is held down in
  // the editor or the selection is pressed on or dragged.
  bool DroppedWhileMouseBusy(const TMessage& Message) const;
  void HandleLeftButtonDown(TMessage& Message);
  void HandleMouseMove(TMessage& Message);
  // Any button press, after the platform's handling: the focus comes here.
  void HandleButtonPress(TMessage& Message);
  void Press(int X, int Y, bool Shift);
  std::unique_ptr<TPopupMenu> FOwnPopupMenu;
  TPopupMenu* FPopupMenu = nullptr;
  int FMouseDownX = 0;
  int FMouseDownY = 0;
  uint8_t FCursorKind = 0;

  // ----- Mouse cursors (input/cursor_kinds.cpp) ----------------------------
  // The cursor of the drag kind now (4 copy, else move).
  TCursor DragCursor() const;
  // WM_SETCURSOR: the drag cursor again while dragging, else the platform's.
  void HandleSetCursorMessage(TMessage& Message);

  // ----- Keys wiring (input/): characters, input method, selection ---------
  void HandleChar(TMessage& Message);
  // Typed text at the caret unless ReadOnly, the composition window first.
  void TypeText(const std::string& Text);
  void HandleImeComposition(TMessage& Message);
  void HandleImeNotify(TMessage& Message);
  void SetCandidateOpen(bool Open);
  int FImeCharSkip = 0;
  unsigned char FHeldLead = 0;
  bool FCandidateOpen = false;
  void HandleLeftButtonUp(TMessage& Message);
  // WM_CANCELMODE, WM_KILLFOCUS and WM_CAPTURECHANGED.
  void HandleMouseLost(TMessage& Message);
  void EndMouseSelection();
  // Set while the editor's own button-up gives up the capture.
  bool FReleasingCapture = false;

  // ----- Edit-control messages (input/edit_messages.cpp) -------------------
  // EM_*, WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO, WM_GETTEXT,
  // WM_GETTEXTLENGTH and WM_SETTEXT, in rows and character offsets.
  void HandleEditMessage(TMessage& Message);
  // An empty CF_TEXT, for a cut or copy with nothing selected.
  void EmptyClipboardText();

  TCellMapper FCellMapper;
  bool FLoadingFromStream = false;
  // Set while PrepareTagColors aligns two view colours with the editor's
  // background: a background changes no token, so the tokenizer states are
  // not computed again for it.
  bool FQuietViewChange = false;
  // The colour objects handed out by TagColor, one per bracket item.
  std::vector<std::unique_ptr<TEditorColor>> FTagColors;
  // Makes FTagColors match the view and Color, and for a tokenizer class
  // with tag colours aligns the two backgrounds; called whenever one of
  // them changes, so that TagColor only reads.
  void PrepareTagColors();
  // ReserveWordList for look-ups.
  TReserveWords FReserveWords;

  // Text painting: the row text a paint draws (long rows cut past the
  // window), the tokenizer of the paint in progress, and the row cut last.
  std::string PaintedText(int ARow, bool& Cut);
  void PaintTokens(const TRect& ARect, int X, TEditorParser& Parser, int ARow,
                   const std::string& Text, int Y, bool Selected);
  TEditorParser* FPaintParser = nullptr;
  int FCutRow = -1;
  size_t FCutLength = 0;
};

}  // namespace tarn
