// A recording stand-in for the editor control: it implements the editor side
// of a document, keeps a caret and a top row with the caret primitives'
// clamping rules, and logs each call so that tests can check what the row
// list, the undo engine and the Lines facade asked of their editors.
#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/model/document_editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "editor/parser/parser_options.h"
#include "editor/text/cell_map.h"

namespace tarn::test {

// What an editor saw of the change record when it was told of a change.
struct TSeenChange {
  bool Changed;
  int First;
  int OldRows;
  int NewRows;
  int Reparsed;
  bool operator==(const TSeenChange&) const = default;
};

class TFakeEditor : public TDocumentEditor {
 public:
  // A new row list with this editor attached, as the editor control's
  // construction makes it ...
  TFakeEditor() : TFakeEditor(std::make_shared<TEditorScreenStrings>()) {}
  // ... or attached to another editor's rows, which it then holds too.
  explicit TFakeEditor(std::shared_ptr<TEditorScreenStrings> Rows) : FRows(std::move(Rows)) {
    FRows->AddEditor(this);
  }
  ~TFakeEditor() override {
    if (FRows) FRows->RemoveEditor(this);
  }
  TFakeEditor(const TFakeEditor&) = delete;
  TFakeEditor& operator=(const TFakeEditor&) = delete;

  TEditorScreenStrings& Doc() { return *FRows; }
  // The rows, for another editor to show them too.
  const std::shared_ptr<TEditorScreenStrings>& SharedDoc() const { return FRows; }
  TEditorStrings& Lines() { return FLines; }
  // Detaches and lets go of the rows (as an editor that starts sharing
  // another list does); the rows go when no other editor holds them.
  void Detach() {
    FRows->RemoveEditor(this);
    FRows.reset();
  }

  // ---- recorded state ----
  std::vector<std::string> Log;
  std::vector<TSeenChange> Changes;  // one per RowsChanged
  std::vector<int> InvalidatedRows;  // InvalidateRowText arguments
  int CaretHides = 0;                // current nesting of HideCaret
  int UnderlineHides = 0;
  bool CaretLocked = false;
  bool RedrawOn = true;
  int Invalidates = 0;
  int ScrollBarUpdates = 0;

  // ---- settable answers ----
  bool IsFocused = false;
  bool Selected = false;
  bool IsVisible = false;
  bool HasHandle = false;
  bool Loading = false;
  int Height = 16;   // row height
  int Screen = 768;  // display height
  int Tab = 8;
  TParserOptions View;  // the tokenizer's view of this editor

  void ClearLog() {
    Log.clear();
    Changes.clear();
    InvalidatedRows.clear();
  }
  int CountOf(const std::string& Entry) const {
    return static_cast<int>(std::count(Log.begin(), Log.end(), Entry));
  }

  // ---- TDocumentEditor ----
  TEditorScreenStrings* Rows() const override { return FRows.get(); }
  void RowsChanged() override {
    Log.push_back("RowsChanged");
    Changes.push_back({FRows->Changed(), FRows->ChangeFirstRow(), FRows->ChangeOldRows(),
                       FRows->ChangeNewRows(), FRows->ChangeReparsed()});
  }
  void InvalidateRowText(int Row) override { InvalidatedRows.push_back(Row); }
  void Repaint(bool ScrollBars) override {
    if (ScrollBars) {
      Log.push_back("UpdateScrollBars");
      ++ScrollBarUpdates;
    }
    Log.push_back("Invalidate");
    ++Invalidates;
  }
  void ClampToLastRow(int RowCount, int LastRow) override {
    if (FRow >= RowCount) SetRow(LastRow);
    if (FTopRow >= RowCount) SetTopRow(LastRow);
  }
  void CancelSelection() override {
    Log.push_back("CancelSelection");
    Selected = false;
  }
  int Row() const override { return FRow; }
  int Col() const override { return FCol; }
  void SetRow(int Value) override {
    Log.push_back("SetRow " + std::to_string(Value));
    FRow = FRows->ClampCaretRow(TDisplayRow(Value)).Value();
  }
  void SetCol(int Value) override {
    Log.push_back("SetCol " + std::to_string(Value));
    FCol = std::clamp(Value, 0, 1000);
  }
  void CaretFromOffset(int StartRow, int Offset) override {
    Log.push_back("CaretFromOffset " + std::to_string(StartRow) + " " + std::to_string(Offset));
    // The document's walk, the column in this editor's layout.
    const TOffsetPlace place = FRows->PlaceOfOffset(TDisplayRow(StartRow), TCharOffset(Offset));
    FRow = place.Row.Value();
    FCol = FRows->RowCells(place.Row, FCellMapper, Tab).ToColumn(place.Index).Value();
  }
  void HideCaret() override {
    Log.push_back("HideCaret");
    ++CaretHides;
  }
  void ShowCaret() override {
    Log.push_back("ShowCaret");
    --CaretHides;
  }
  // The steps of the editor control's bracket, each logged.
  void BeginRowsUpdate() override {
    HideCaret();
    Log.push_back("HideUnderline");
    ++UnderlineHides;
    Log.push_back("Lock");
    CaretLocked = true;
    if (IsVisible && HasHandle) {
      Log.push_back("RedrawOff");
      RedrawOn = false;
    }
  }
  bool EndRowsUpdate() override {
    Log.push_back("ShowUnderline");
    --UnderlineHides;
    ShowCaret();
    Log.push_back("Unlock");
    CaretLocked = false;
    Log.push_back("UpdateCaret");
    if (IsVisible && HasHandle) {
      Log.push_back("RedrawOn");
      RedrawOn = true;
    }
    return IsVisible;
  }
  TDocumentLayout Layout() const override {
    TDocumentLayout layout;
    layout.TabSpaceCount = Tab;
    layout.Delimiters = &FDelimiters;
    layout.RowHeight = Height;
    layout.ScreenHeight = Screen;
    layout.TopRow = FTopRow;
    layout.BracketCount = View.BracketCount();
    return layout;
  }
  TParserEditor* ParserEditor() override { return &View; }
  bool LoadingFromStream() const override { return Loading; }
  bool Focused() const override { return IsFocused; }

  int TopRow() const { return FTopRow; }
  void SetTopRow(int Value) {
    Log.push_back("SetTopRow " + std::to_string(Value));
    FTopRow = std::max(0, Value);
  }

  // Puts the caret without logging, for test set-up.
  void PlaceCaret(int Row, int Col) {
    FRow = Row;
    FCol = Col;
  }

 private:
  std::shared_ptr<TEditorScreenStrings> FRows;
  TEditorStrings FLines{this};
  int FRow = 0;
  int FCol = 0;
  int FTopRow = 0;
  TCharSet FDelimiters = DefaultDelimiters();
  TCellMapper FCellMapper{FDelimiters};
};

// A fake editor whose change handler fails once Fail is set, for checking
// that a failing notification leaves carets and brackets balanced.
class FailingEditor : public TFakeEditor {
 public:
  bool Fail = false;
  void RowsChanged() override {
    TFakeEditor::RowsChanged();
    if (Fail) throw std::runtime_error("handler failed");
  }
};

// The rows of a list as (text, end kind) pairs, for comparing whole lists.
struct TRow {
  std::string Text;
  TEndKind Kind;
  bool operator==(const TRow&) const = default;
};

inline std::vector<TRow> RowsOf(const TPointerStringList& List) {
  std::vector<TRow> out;
  for (int i = 0; i < List.Count(); ++i) out.push_back({List.StringRef(i), List.EndKind(i)});
  return out;
}

inline void PrintTo(const TRow& R, std::ostream* os) {
  *os << "{\"";
  for (unsigned char c : R.Text) {
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      *os << char(c);
    } else {
      static const char hex[] = "0123456789abcdef";
      *os << "\\x" << hex[c >> 4] << hex[c & 15];
    }
  }
  static const char* const kinds[] = {"LB", "W", "EOT", "none"};
  *os << "\", " << kinds[R.Kind & 3] << "}";
}

// Fills a list with rows directly (no wrapping), for setting up a document.
inline void SetRowsDirectly(TPointerStringList& List, const std::vector<TRow>& Rows) {
  TStringsUpdateGuard guard(List);
  List.Clear();
  for (const TRow& r : Rows) List.AddRow(r.Text, r.Kind);
}

}  // namespace tarn::test
