// TEditorStrings: the editor's Lines, a string list of logical lines over
// the display rows of its owner's current row list. It stores no text.
// Line edits (Put, Add, Insert, Delete) go through the row list's
// ReplaceRows, so each is re-wrapped, re-tokenized, one undo step and
// reported to the editors like a typed edit; replacing the whole text
// (Text, LoadFromFile, Clear) rebuilds the rows and empties the history.
//
// With WordWrap off a line is a row; with it on a line is a run of
// ekWrapped rows and the row that ends it. A line index outside the lines
// raises the list-index error.
#pragma once

#include <string>

#include "editor/model/document_editor.h"
#include "platform/portable/string_list.h"

namespace tarn {

class TEditorScreenStrings;

class TEditorStrings : public TStrings {
 public:
  explicit TEditorStrings(TDocumentEditor* Owner) : FOwner(Owner) {}

  std::string ClassName() const override { return "TEditorStrings"; }
  TDocumentEditor* Owner() const { return FOwner; }

  // The first row of line Index (Count gives the row count).
  int LineToRow(int Index) const;

  // Appends a line; returns the old Count. The text's last state is kept:
  // a text ending with a line break gets a line with one; a text whose
  // last line has none gets one there, and the new line becomes last
  // without one.
  int Add(const std::string& S) override;
  // A line inserted before line Index always ends with a line break;
  // Index = Count appends as Add does.
  void Insert(int Index, const std::string& S) override;
  void Delete(int Index) override;
  void Clear() override;

  // The rows with CR LF after each ekLineBreak row.
  std::string GetTextStr() const override;
  // Replaces the whole text: one ekLineBreak row per line (so the text
  // reads back with a line break after its last line), re-wrapped when
  // WordWrap is on; the undo history is emptied.
  void SetTextStr(const std::string& Value) override;
  // From a string list: its text, then the owner's caret to the row count,
  // column 0. Any other source fails with the assign error.
  void Assign(const TPersistent* Source) override;

  // Replaces the text by the file's rows (file_loader.h). The old text and
  // the history are gone even when the file cannot be opened (EFOpenError)
  // or read (EReadError); a text past kMaxTextBytes (ETextTooLarge,
  // text_limits.h) leaves the document as it was. SetTextStr refuses such
  // a text the same way.
  virtual void LoadFromFile(const std::string& FileName);

 protected:
  int GetCount() const override;
  std::string Get(int Index) const override;
  void Put(int Index, const std::string& S) override;
  void SetUpdateState(bool Updating) override;

 private:
  TEditorScreenStrings& Rows() const;
  void CheckLine(int Index) const;
  // The common path of the line edits: selection cancelled, caret hidden,
  // ReplaceRows, caret after the written text, caret shown.
  void Edit(int First, int Count, const std::string& Text);

  TDocumentEditor* FOwner;
  // The rows whose bracket the facade's own bracket holds open.
  TEditorScreenStrings* FBracketRows = nullptr;
};

}  // namespace tarn
