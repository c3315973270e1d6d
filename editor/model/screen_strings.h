// TEditorScreenStrings: the document behind one or more editors, its list
// of display rows together with what must stay consistent with it: the undo
// engine, the wrap options and WordWrap switch, the tokenizer class and each
// row's saved tokenizer state, the change record read by the editors after
// each change, and the index of logical lines.
//
// Invariants (kept by every operation here; the storage does not check them):
//   - ekEndOfText is found only on the last row; the last row is never
//     ekWrapped; an empty text has no rows;
//   - a logical line is a run of ekWrapped rows and the row that ends it;
//   - every edit goes through ReplaceRows and is exactly one undo step.
//
// Ownership: the editors that show the list hold it together through a
// std::shared_ptr, and it goes with the last of them. Attaching (AddEditor)
// is only what the list notifies; it owns nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/model/document_editor.h"
#include "editor/model/pointer_string_list.h"
#include "editor/model/state_tokenizer.h"
#include "editor/model/undo.h"
#include "editor/model/wrap.h"
#include "editor/settings/wrap_option.h"
#include "editor/text/positions.h"
#include "editor/text/row_cells.h"

namespace tarn {

// Where a character offset lands: a row and a byte index in it.
struct TOffsetPlace {
  TDisplayRow Row;
  TByteIndex Index;
};

// The result of GetRowsText.
struct TRowsText {
  TEndKind EndKind = ekNone;  // of the last row; ekNone for no rows
  int RowCount = 0;
  std::string Text;  // the rows, each ekLineBreak row followed by CR LF
};

class TEditorScreenStrings : public TEditorStringList {
 public:
  TEditorScreenStrings();
  ~TEditorScreenStrings() override;
  TEditorScreenStrings(const TEditorScreenStrings&) = delete;
  TEditorScreenStrings& operator=(const TEditorScreenStrings&) = delete;

  std::string ClassName() const override { return "TEditorScreenStrings"; }

  // ---- attached editors ----
  void AddEditor(TDocumentEditor* Editor);
  // Detaches the editor (it hears of no more changes).
  void RemoveEditor(TDocumentEditor* Editor);
  int EditorCount() const { return static_cast<int>(FEditors.size()); }
  TDocumentEditor* Editors(int Index) const { return FEditors.at(static_cast<size_t>(Index)); }
  // The first attached editor, or null.
  TDocumentEditor* OwnerEditor() const { return FEditors.empty() ? nullptr : FEditors.front(); }
  // The first attached editor with the input focus, else the owner.
  TDocumentEditor* FocusedEditor() const;
  // Each attached editor's RowsChanged, in attach order: the list's change
  // notification.
  void NotifyEditors();

  // ---- change record: the last change, until the outermost bracket closes ----
  int ChangeFirstRow() const { return FChangeFirstRow; }
  int ChangeOldRows() const { return FChangeOldRows; }
  int ChangeNewRows() const { return FChangeNewRows; }
  int ChangeReparsed() const { return FChangeReparsed; }
  bool Changed() const { return FChanged; }
  void RecordChange(int First, int OldRows, int Reparsed, int NewRows);

  // ---- owned parts ----
  const TDocumentParserClass* ParserClass() const { return FParserClass; }
  // When different: stores it, recomputes the states, repaints every editor.
  void SetParserClass(const TDocumentParserClass* Value);
  TEditorUndoObj& UndoObj() { return *FUndoObj; }
  const TEditorUndoObj& UndoObj() const { return *FUndoObj; }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  TEditorWrapOption& WrapOption() { return *FWrapOption; }
  const TEditorWrapOption& WrapOption() const { return *FWrapOption; }
  // Re-wraps after a change of the wrap options (their change notification).
  void WrapOptionChanged();

  // ---- range queries ----
  // The first row of the logical line holding Row (Row itself when <= 0).
  int FirstRowOfLine(int Row) const;
  // The last row of the logical line holding Row (Row itself when < 0).
  int LastRowOfLine(int Row) const;
  // Rows First ... First + Count - 1, or the rest of First's logical line
  // when Count is -1. Nothing (ekNone, 0, empty) when First is outside.
  TRowsText GetRowsText(int First, int Count) const;
  // How rows First ... First + Count - 1 are cut: each row's byte length
  // << 2 | its end kind (an undo step keeps it with the rows' text).
  std::vector<uint32_t> RowShapes(int First, int Count) const;
  // The saved tokenizer states of those rows: bits 4-15 of each attribute
  // word, shifted down (an undo step puts them back with the rows).
  std::vector<uint16_t> RowStates(int First, int Count) const;
  // Appends CR LF to Text when Row exists and is ekLineBreak.
  void AppendRowBreak(int Row, std::string& Text) const;
  // The whole text: the rows in order, CR LF after each ekLineBreak row.
  std::string DocumentText() const;

  // ---- logical lines ----
  // The 0-based logical line of Row (Row itself without wrapping).
  int LineIndexOfRow(int Row) const;
  // The first row of logical line Line; LineCount() gives the row count.
  // Outside 0 ... LineCount() raises the list-index error.
  int LineToRow(int Line) const;
  // Rows that end a logical line, the last row always counting.
  int LineCount() const;

  // ---- caret rows and character offsets (a line break counting 2, the
  // end-of-text row its length + 1) ----
  // The layout of the rows' cells with this tab width (and the document's
  // wrapping).
  TCellLayout CellLayout(int TabSpaceCount) const {
    return TCellLayout{TabSpaceCount, FWordWrap, FWrapOption->WrapByte()};
  }
  // Row as cells in that layout; a row outside the text reads as an empty
  // end-of-text row.
  TRowCells RowCells(TDisplayRow Row, const TCellMapper& Mapper, int TabSpaceCount) const {
    const int r = Row.Value();
    if (r < 0 || r >= Count()) return TRowCells({}, ekEndOfText, Mapper, CellLayout(TabSpaceCount));
    return TRowCells(RowText(r), EndKind(r), Mapper, CellLayout(TabSpaceCount));
  }
  // Row limited to 0 ... Count, and off the place after the last row when
  // that row has no line break (the place exists only after one).
  TDisplayRow ClampCaretRow(TDisplayRow Row) const {
    const int n = Count();
    const int row = Row.Value() < 0 ? 0 : Row.Value() > n ? n : Row.Value();
    if (row == n && n > 0 && EndKind(n - 1) == ekEndOfText) return TDisplayRow(n - 1);
    return TDisplayRow(row);
  }
  // Where the caret goes Offset characters after the start of StartRow: the
  // first row from there whose offsets reach past Offset (or the
  // end-of-text row), at byte Offset of it limited to the row's length;
  // past the text, the end of the last caret row.
  TOffsetPlace PlaceOfOffset(TDisplayRow StartRow, TCharOffset Offset) const;
  // The offsets of rows From ... Row - 1 (both limited to 0 ... Count).
  TCharOffset OffsetOfRows(TDisplayRow From, TDisplayRow Row) const;
  // The text length with CR LF line breaks.
  TCharOffset TextLength() const;

  // ---- editing ----
  // Replaces rows First ... First + Count - 1 by Text (which may hold CR LF
  // line breaks): re-wraps the touched logical lines (from one row early
  // when First is inside one, to the end of the last, taking the next one
  // along when the range ends at a line end), keeps the saved states,
  // records one undo step and notifies the editors. The re-wrap stops, and
  // the step and the change record end, where the new rows meet old rows
  // that would come out of it unchanged (screen_replace.cpp). Count 0 inserts before
  // First; First = Count with Count 0 appends (after a last row without a
  // line break: continues that row). At the end of the text the last new
  // row ends as the new text does, and nothing left there leaves no row.
  // Does nothing for a range outside the list, or Count 0 and empty Text.
  // Raises ETextTooLarge (text_limits.h), changing nothing, when the text
  // would pass kMaxTextBytes.
  void ReplaceRows(int First, int Count, const std::string& Text);
  // Row moves, each in its own update bracket; rows keep their text,
  // attribute word and RowData.
  void SetRows(int First, int Count, const TPointerStringList& Rows);
  void DeleteRows(int First, int N);
  void InsertRows(int At, const TPointerStringList& Rows);
  // As InsertRows, moving the rows out of Rows (left empty) instead.
  void MoveRowsIn(int At, TPointerStringList& Rows);

  // ---- saved tokenizer states ----
  // Recomputes states from Row on, up to two screens ahead or the first row
  // whose saved bracket state is still right. With Notify, returns the
  // rows rewritten (each also invalidated in every editor); else 0.
  int Reparse(int Row, bool Notify);
  // The first row of Row's logical line when it is known to start in the
  // starting state and lies past the row after Saved (the last row above
  // with a saved state); else -1.
  int FreshLineStart(int Row, int Saved) const;
  // Resets all states and computes those of the rows on screen soon.
  void ComputeStates();

  // ---- whole document ----
  // Re-cuts every logical line with the current options (end kinds only;
  // the states are reset); callers follow with ComputeStates.
  void RewrapAll();
  // Joins each logical line into one row.
  void UnwrapAll();
  // Empties the text and the undo history; every editor's caret to 0, 0.
  void Clear() override;

  // ---- editors' positions and painting ----
  void ClampCarets();
  void CancelSelections();
  void ResetCaretCols();
  void RepaintEditors();

  virtual void Redo() { FUndoObj->Redo(); }
  virtual void Undo() { FUndoObj->Undo(); }

  // Cuts Text into rows (with or without wrapping, by WordWrap) into List.
  virtual void WrapText(const std::string& Text, TPointerStringList& List);
  // The rows WrapText makes of one logical line.
  virtual int CountRows(std::string_view Line);

  // Rows of the state horizon: the screen's height over the owner's row
  // height.
  int ScreenRows() const;

 protected:
  virtual std::unique_ptr<TEditorUndoObj> CreateUndoObj();
  virtual std::unique_ptr<TEditorWrapOption> CreateWrapOption();
  void SetUpdateState(bool Updating) override;

 private:
  bool OwnerLoading() const;
  TLineWrapper& Wrapper();
  void ClearChangeRecord();
  // The state at the start of the row after Row, from the state at Row.
  void ParseRowAt(TRowStateTokenizer& Tokenizer, int Row, int& Resume, int& Bracket) const;
  void StoreState(int Row, int Resume, int Bracket);
  // Runs Rebuild with the change notification off inside an update bracket.
  template <typename F>
  void Rebuilding(F&& Rebuild);

  std::vector<TDocumentEditor*> FEditors;
  int FChangeFirstRow = 0;
  int FChangeOldRows = 0;
  int FChangeNewRows = 0;
  int FChangeReparsed = 0;
  bool FChanged = false;
  const TDocumentParserClass* FParserClass = nullptr;
  std::unique_ptr<TEditorUndoObj> FUndoObj;
  bool FWordWrap = false;
  std::unique_ptr<TEditorWrapOption> FWrapOption;

  // The wrapper and what its settings were made from.
  TLineWrapper FWrapper;
  bool FWrapperStale = true;
  bool FWrapperWordWrap = false;
  int FWrapperTab = 0;
  TCharSet FWrapperDelimiters;
};

}  // namespace tarn
