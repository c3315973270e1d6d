// TPlainDocumentEditor: an editor without a window, for the tools, the
// benchmarks and the tests' recording editor: it creates a row list (or
// shows another editor's), holds it and attaches itself to it (as the
// editor control does), owns a Lines facade, and keeps a caret and a top
// row with the clamping rules of the editor's caret primitives. Every
// paint request does nothing.
#pragma once

#include <memory>

#include "editor/model/document_editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "editor/text/cell_map.h"

namespace tarn {

class TPlainDocumentEditor : public TDocumentEditor {
 public:
  // On a new document ...
  TPlainDocumentEditor();
  // ... or on another editor's, which it then holds too.
  explicit TPlainDocumentEditor(std::shared_ptr<TEditorScreenStrings> Rows);
  ~TPlainDocumentEditor() override;
  TPlainDocumentEditor(const TPlainDocumentEditor&) = delete;
  TPlainDocumentEditor& operator=(const TPlainDocumentEditor&) = delete;

  TEditorStrings& Lines() { return FLines; }
  TEditorScreenStrings& Document() { return *FRows; }
  // The document, for another editor to show it too.
  const std::shared_ptr<TEditorScreenStrings>& SharedDocument() const { return FRows; }
  // Detaches from the document and lets go of it (it goes when no other
  // editor holds it); the editor then shows none.
  void Detach();
  // Tokenizing with these view settings (null: plain) and bracket items.
  void SetParserEditor(TParserEditor* Editor, int BracketCount) {
    FParserEditor = Editor;
    FBracketCount = BracketCount;
  }
  void SetTabSpaceCount(int Value) { FTabSpaceCount = Value; }

  TEditorScreenStrings* Rows() const override { return FRows.get(); }
  void RowsChanged() override {}
  void InvalidateRowText(int) override {}
  void Repaint(bool) override {}
  void ClampToLastRow(int RowCount, int LastRow) override;
  void CancelSelection() override {}
  int Row() const override { return FRow; }
  int Col() const override { return FCol; }
  int TopRow() const { return FTopRow; }
  void SetRow(int Value) override;
  void SetCol(int Value) override;
  virtual void SetTopRow(int Value);
  // The document's offset walk, the column in this editor's layout.
  void CaretFromOffset(int StartRow, int Offset) override;
  void HideCaret() override {}
  void ShowCaret() override {}
  void BeginRowsUpdate() override {}
  bool EndRowsUpdate() override { return false; }
  TDocumentLayout Layout() const override;
  TParserEditor* ParserEditor() override { return FParserEditor; }
  bool LoadingFromStream() const override { return false; }
  bool Focused() const override { return false; }

 protected:
  // Puts the caret as it is given, unclamped (for setting up a test).
  void StoreCaret(int Row, int Col) {
    FRow = Row;
    FCol = Col;
  }

 private:
  std::shared_ptr<TEditorScreenStrings> FRows;
  TEditorStrings FLines{this};
  int FRow = 0;
  int FCol = 0;
  int FTopRow = 0;
  int FTabSpaceCount = 8;
  TCharSet FDelimiters = DefaultDelimiters();
  TCellMapper FCellMapper{FDelimiters};
  TParserEditor* FParserEditor = nullptr;
  int FBracketCount = 0;
};

}  // namespace tarn
