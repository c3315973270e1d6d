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
  int Row() const override { return FRow; }
  int Col() const override { return FCol; }
  int TopRow() const override { return FTopRow; }
  void SetRow(int Value) override {
    Log.push_back("SetRow " + std::to_string(Value));
    FRow = FRows->ClampCaretRow(TDisplayRow(Value)).Value();
  }
  void SetCol(int Value) override {
    Log.push_back("SetCol " + std::to_string(Value));
    FCol = std::clamp(Value, 0, 1000);
  }
  void SetTopRow(int Value) override {
    Log.push_back("SetTopRow " + std::to_string(Value));
    FTopRow = std::max(0, Value);
  }
  void CaretFromOffset(int StartRow, int Offset) override {
    Log.push_back("CaretFromOffset " + std::to_string(StartRow) + " " + std::to_string(Offset));
    // The document's walk, the column in this editor's layout.
    const TOffsetPlace place = FRows->PlaceOfOffset(TDisplayRow(StartRow), TCharOffset(Offset));
    FRow = place.Row.Value();
    FCol = FRows->RowCells(place.Row, FCellMapper, Tab).ToColumn(place.Index).Value();
  }
  void SetCaretUpdateLocked(bool Value) override {
    Log.push_back(Value ? "Lock" : "Unlock");
    CaretLocked = Value;
  }
  void UpdateCaret() override { Log.push_back("UpdateCaret"); }
  void HideCaret() override {
    Log.push_back("HideCaret");
    ++CaretHides;
  }
  void ShowCaret() override {
    Log.push_back("ShowCaret");
    --CaretHides;
  }
  void HideUnderline() override {
    Log.push_back("HideUnderline");
    ++UnderlineHides;
  }
  void ShowUnderline() override {
    Log.push_back("ShowUnderline");
    --UnderlineHides;
  }
  bool HasSelection() const override { return Selected; }
  void CancelSelection() override {
    Log.push_back("CancelSelection");
    Selected = false;
  }
  void InvalidateRowText(int Row) override { InvalidatedRows.push_back(Row); }
  void Invalidate() override {
    Log.push_back("Invalidate");
    ++Invalidates;
  }
  void UpdateScrollBars() override {
    Log.push_back("UpdateScrollBars");
    ++ScrollBarUpdates;
  }
  bool Focused() const override { return IsFocused; }
  bool Visible() const override { return IsVisible; }
  bool HandleAllocated() const override { return HasHandle; }
  void SetRedraw(bool On) override {
    Log.push_back(On ? "RedrawOn" : "RedrawOff");
    RedrawOn = On;
  }
  int RowHeight() const override { return Height; }
  int ScreenHeight() const override { return Screen; }
  bool LoadingFromStream() const override { return Loading; }
  int TabSpaceCount() const override { return Tab; }
  const TCharSet& Delimiters() const override { return FDelimiters; }
  TParserEditor* ParserEditor() override { return &View; }
  int BracketCount() const override { return View.BracketCount(); }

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
