// A recording stand-in for the editor control: the windowless editor of a
// document (its caret and top row with the caret primitives' clamping rules)
// that logs each call, so that tests can check what the row list, the undo
// engine and the Lines facade asked of their editors.
#pragma once

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/model/plain_document_editor.h"
#include "editor/model/screen_strings.h"
#include "editor/parser/parser_options.h"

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

class TFakeEditor : public TPlainDocumentEditor {
 public:
  // A new row list with this editor attached, as the editor control's
  // construction makes it, or attached to another editor's rows, which it
  // then holds too.
  TFakeEditor() = default;
  explicit TFakeEditor(std::shared_ptr<TEditorScreenStrings> Rows)
      : TPlainDocumentEditor(std::move(Rows)) {}

  TEditorScreenStrings& Doc() { return Document(); }
  const std::shared_ptr<TEditorScreenStrings>& SharedDoc() const { return SharedDocument(); }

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

  // ---- TDocumentEditor: the plain editor's caret rules, each call logged ----
  void RowsChanged() override {
    Log.push_back("RowsChanged");
    TEditorScreenStrings& rows = Document();
    Changes.push_back({rows.Changed(), rows.ChangeFirstRow(), rows.ChangeOldRows(),
                       rows.ChangeNewRows(), rows.ChangeReparsed()});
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
  void CancelSelection() override {
    Log.push_back("CancelSelection");
    Selected = false;
  }
  void SetRow(int Value) override {
    Log.push_back("SetRow " + std::to_string(Value));
    TPlainDocumentEditor::SetRow(Value);
  }
  void SetCol(int Value) override {
    Log.push_back("SetCol " + std::to_string(Value));
    TPlainDocumentEditor::SetCol(Value);
  }
  void SetTopRow(int Value) override {
    Log.push_back("SetTopRow " + std::to_string(Value));
    TPlainDocumentEditor::SetTopRow(Value);
  }
  void CaretFromOffset(int StartRow, int Offset) override {
    Log.push_back("CaretFromOffset " + std::to_string(StartRow) + " " + std::to_string(Offset));
    TPlainDocumentEditor::CaretFromOffset(StartRow, Offset);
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
    TDocumentLayout layout = TPlainDocumentEditor::Layout();
    layout.TabSpaceCount = Tab;
    layout.RowHeight = Height;
    layout.ScreenHeight = Screen;
    layout.BracketCount = View.BracketCount();
    return layout;
  }
  TParserEditor* ParserEditor() override { return &View; }
  bool LoadingFromStream() const override { return Loading; }
  bool Focused() const override { return IsFocused; }

  // Puts the caret without logging or clamping, for test set-up.
  void PlaceCaret(int Row, int Col) { StoreCaret(Row, Col); }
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
