/*
 * Turns line numbers into runs of display rows and each line edit into one replacement of such a
 * run. Put, Add, Insert and Delete work out the first row, the row count and the new bytes; Edit
 * passes them to ReplaceRows between the owner's selection and caret calls. SetTextStr and
 * LoadFromFile bypass Edit and rebuild the rows inside an update bracket. The row list is asked
 * from the owner on each call, except that a closing bracket uses the list it opened.
 */
#include "editor/model/editor_strings.h"

#include "editor/model/file_loader.h"
#include "editor/model/screen_strings.h"
#include "editor/model/text_limits.h"
#include "platform/portable/finally.h"

namespace tarn {

TEditorScreenStrings& TEditorStrings::Rows() const {
  return *FOwner->Rows();
}

void TEditorStrings::CheckLine(int Index) const {
  if (Index < 0 || Index >= GetCount()) ListIndexError(Index);
}

int TEditorStrings::GetCount() const {
  const TEditorScreenStrings& rows = Rows();
  return rows.WordWrap() ? rows.LineCount() : rows.Count();
}

int TEditorStrings::LineToRow(int Index) const {
  return Rows().LineToRow(Index);
}

std::string TEditorStrings::Get(int Index) const {
  CheckLine(Index);
  const TEditorScreenStrings& rows = Rows();
  if (!rows.WordWrap()) return std::string(rows.RowText(Index));
  std::string text = rows.GetRowsText(rows.LineToRow(Index), -1).Text;
  // The line's break is not part of its text: "abc\r\n" is returned as "abc", and "\r\n" as an
  // empty string.
  while (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
    text.resize(text.size() - 2);
  return text;
}

std::string TEditorStrings::GetTextStr() const {
  return Rows().DocumentText();
}

// ---- line edits ----

void TEditorStrings::Edit(int First, int Count, const std::string& Text) {
  FOwner->CancelSelection();
  FOwner->HideCaret();
  // Shows the caret again even when ReplaceRows throws, so the owner's hide count stays balanced.
  TFinally show([this] { FOwner->ShowCaret(); });
  Rows().ReplaceRows(First, Count, Text);
  // The offset counts a break as 2 bytes: after writing "ab\r\n" it is 4, the start of the
  // following row.
  FOwner->CaretFromOffset(First, static_cast<int>(Text.size()));
}

void TEditorStrings::Put(int Index, const std::string& S) {
  CheckLine(Index);
  TEditorScreenStrings& rows = Rows();
  const int first = rows.LineToRow(Index);
  const int last = rows.LastRowOfLine(first);
  std::string text = S;
  // Only a line that had a break gets one back, so an unterminated last line stays unterminated. A
  // line wrapped over rows 4 to 6 becomes Edit(4, 3, text).
  if (rows.EndKind(last) == ekLineBreak) text += "\r\n";
  Edit(first, last - first + 1, text);
}

int TEditorStrings::Add(const std::string& S) {
  TEditorScreenStrings& rows = Rows();
  const int old = GetCount();
  const int n = rows.Count();
  if (n == 0 || rows.EndKind(n - 1) == ekLineBreak) {
    Edit(n, 0, S + "\r\n");
  } else {
    // The last row has no break, so it is rewritten together with the new line: "abc" plus S =
    // "de" gives "abc\r\nde". Under wrapping, the earlier rows of that line are left out of the
    // replacement.
    std::string text(rows.RowText(n - 1));
    text += "\r\n";
    text += S;
    Edit(n - 1, 1, text);
  }
  return old;
}

void TEditorStrings::Insert(int Index, const std::string& S) {
  if (Index < 0 || Index > GetCount()) ListIndexError(Index);
  TEditorScreenStrings& rows = Rows();
  const int first = rows.LineToRow(Index);
  // Past the last row, Add must decide, because an unterminated last row needs a break before a
  // new line can follow it.
  if (first == rows.Count()) {
    Add(S);
    return;
  }
  Edit(first, 0, S + "\r\n");
}

void TEditorStrings::Delete(int Index) {
  CheckLine(Index);
  TEditorScreenStrings& rows = Rows();
  const int first = rows.LineToRow(Index);
  const int last = rows.LastRowOfLine(first);
  Edit(first, last - first + 1, std::string());
}

// ---- whole text ----

void TEditorStrings::Clear() {
  Rows().Clear();
}

void TEditorStrings::SetTextStr(const std::string& Value) {
  // Checked before the bracket and Clear, so a refused text leaves the rows and the history
  // untouched.
  CheckTextBytes(SetTextBytes(Value));
  auto bracket = UpdateBracket(*this);
  TEditorScreenStrings& rows = Rows();
  rows.Clear();
  // The base version is named explicitly to store plain lines; wrapping and states follow here.
  // States come last because wrapping changes the rows they belong to.
  rows.TPointerStringList::SetTextStr(Value);
  if (rows.WordWrap()) rows.RewrapAll();
  rows.ComputeStates();
}

void TEditorStrings::Assign(const TPersistent* Source) {
  if (auto* source = dynamic_cast<const TStrings*>(Source)) {
    SetTextStr(source->Text());
    // Set after the new rows are in place, since an owner may clamp the row against them.
    FOwner->SetRow(Rows().Count());
    FOwner->SetCol(0);
    return;
  }
  TPersistent::Assign(Source);
}

void TEditorStrings::LoadFromFile(const std::string& FileName) {
  auto bracket = UpdateBracket(*this);
  TEditorScreenStrings& rows = Rows();
  // Read into rows of their own first, so that a text too large for a
  // document leaves this one as it was.
  TEditorStringList loaded;
  auto quiet = UpdateBracket(loaded);
  try {
    LoadRowsFromFile(FileName, loaded);
  } catch (const ETextTooLarge&) {
    // Must come before the catch-all handler, which would clear the document.
    throw;
  } catch (...) {
    // A file that cannot be opened or read: the old text is gone and the
    // rows read so far stay.
    rows.Clear();
    rows.SwapRows(loaded);
    throw;
  }
  rows.Clear();
  rows.SwapRows(loaded);
  if (rows.WordWrap()) rows.RewrapAll();
  rows.ComputeStates();
  rows.RepaintEditors();
}

// ---- update brackets ----

void TEditorStrings::SetUpdateState(bool Updating) {
  TDocumentEditor* owner = FOwner;
  if (Updating) {
    // Remembered so that the closing call ends the bracket on this same list, even if the owner
    // shows another one by then.
    FBracketRows = &Rows();
    FBracketRows->BeginUpdate();
    owner->BeginRowsUpdate();
    return;
  }
  TEditorScreenStrings* rows = FBracketRows ? FBracketRows : &Rows();
  FBracketRows = nullptr;
  // Runs after EndUpdate, also when that throws, so the owner leaves its update state only once
  // the rows' bracket has closed.
  TFinally restore([owner, rows] {
    if (owner->EndRowsUpdate()) rows->RepaintEditors();
  });
  rows->EndUpdate();
}

}  // namespace tarn
