// TEditor: copying to and pasting from the clipboard, and inserting text as
// a rectangle (box paste). A box selection goes on the clipboard as plain
// text and, with the same bytes and a terminating zero, under the private
// box format, whose presence makes a paste insert a rectangle.
#include <algorithm>

#include "editor/control/edit/edit_step.h"
#include "editor/control/edit/line_breaks.h"
#include "editor/control/editor.h"
#include "editor/control/hide_guards.h"
#include "editor/model/screen_strings.h"
#include "editor/model/split_text.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/messages.h"
#include "platform/window/clipboard.h"
#include "platform/window/platform.h"

namespace tarn {
namespace {

// What the editor says when the clipboard did not take the copy (Shift_JIS):
// "クリップボードに書き込めませんでした。"
constexpr const char* kClipboardWriteFailed =
    "\x83\x4e\x83\x8a\x83\x62\x83\x76\x83\x7b\x81\x5b\x83\x68\x82\xc9\x8f\x91\x82\xab\x8d\x9e"
    "\x82\xdf\x82\xdc\x82\xb9\x82\xf1\x82\xc5\x82\xb5\x82\xbd\x81\x42";

// Puts Text on Clipboard (with the box format when Box) in one Open, and
// reads it back: true only when every format holds all of it.
bool PutText(TClipboard& Clipboard, const std::string& Text, bool Box) {
  try {
    Clipboard.Open();
  } catch (const Exception&) {
    return false;
  }
  TFinally close([&Clipboard] { Clipboard.Close(); });
  std::string block = Text;
  block.push_back('\0');
  Clipboard.SetBuffer(CF_TEXT, block);
  if (Box) Clipboard.SetBuffer(TEditor::BoxFormat(), block);
  // A zero byte inside the text would end CF_TEXT early.
  if (Clipboard.AsText() != Text) return false;
  return !Box || Clipboard.GetBuffer(TEditor::BoxFormat()).substr(0, block.size()) == block;
}

}  // namespace

TClipboard& TEditor::EditorClipboard() {
  return Platform().Clipboard();
}

uint32_t TEditor::BoxFormat() {
  // Registered once per installed platform: tests install several.
  static TPlatform* registeredFor = nullptr;
  static uint32_t format = 0;
  TPlatform& platform = Platform();
  if (registeredFor != &platform) {
    format = platform.Clipboard().RegisterFormat("TEditor Box Type");
    registeredFor = &platform;
  }
  return format;
}

void TEditor::CopyToClipboard() {
  if (!Selected()) return;
  PutText(EditorClipboard(), SelText(), SelectionMode() == smBox);
}

void TEditor::CutToClipboard() {
  if (!Selected()) return;
  if (!PutText(EditorClipboard(), SelText(), SelectionMode() == smBox))
    throw Exception(kClipboardWriteFailed);
  if (FReadOnly) return;
  if (SelLength() == 0) {
    CancelSelection();
    return;
  }
  DeleteSelection();
}

void TEditor::PasteFromClipboard() {
  if (FReadOnly) return;
  TClipboard& clipboard = EditorClipboard();
  std::string text;
  bool box = false;
  try {
    clipboard.Open();
  } catch (const Exception&) {
    return;
  }
  {
    TFinally close([&clipboard] { clipboard.Close(); });
    if (!clipboard.HasFormat(CF_TEXT)) return;
    text = clipboard.AsText();
    box = clipboard.HasFormat(BoxFormat());
  }
  if (box)
    InsertBox(text);
  else
    ReplaceSelection(text);
}

void TEditor::InsertBox(const std::string& T) {
  if (FReadOnly) return;
  if (T.empty()) {
    if (Selected()) DeleteSelection();
    return;
  }
  TStringList lines;
  SplitText(T, lines);
  const int k = lines.Count();
  if (k == 0) {
    if (Selected()) DeleteSelection();
    return;
  }
  const int lastRow = RowCount() - 1;
  const std::vector<TRemainderRow> remainders = RemainderRows();
  const bool selected = Selected();
  const int first = selected ? FSel.StartRow : FRow;
  const int column = selected ? FSel.Rect.Left : FCol;
  // The remainder rows take the first lines, each at its insertion point;
  // the further lines go into the rows after the selection (or from the
  // caret's row on), and past the text into new rows.
  const int remainder = static_cast<int>(remainders.size());
  const int next = selected ? FSel.EndRow + 1 : first;
  const int last = selected ? std::min(lastRow, std::max(FSel.EndRow, FSel.EndRow + k - remainder))
                            : std::min(lastRow, first + k - 1);
  std::vector<TRemainderRow> produced;
  int lastInsertEnd = 0;
  for (int i = 0; i < std::max(k, remainder); ++i) {
    TRemainderRow row;
    if (i < remainder) {
      row = remainders[static_cast<size_t>(i)];
    } else if (const int target = next + (i - remainder); target <= lastRow) {
      int from = 0, to = 0;
      // A character straddling the column stays left of the insertion.
      BoxSpan(target, column, column, from, to);
      row = {RowString(target), RowEnd(target), from};
    } else {
      row = {std::string(), ekEndOfText, column};
    }
    if (i < k) {
      const std::string line = lines.Strings(i);
      if (static_cast<int>(row.Text.size()) < row.Insert)
        row.Text.append(static_cast<size_t>(row.Insert) - row.Text.size(), ' ');
      row.Text.insert(static_cast<size_t>(row.Insert), line);
      lastInsertEnd = row.Insert + static_cast<int>(line.size());
    }
    produced.push_back(std::move(row));
  }
  // Only a produced row followed by another gains a line break: a paste
  // reaching the end of the text adds none there.
  for (size_t i = 0; i + 1 < produced.size(); ++i)
    if (produced[i].End == ekEndOfText) produced[i].End = ekLineBreak;
  const int anchor = EditAnchor(first);
  // The caret after the last inserted line, counted from the anchor.
  int offset = FRows->OffsetOfRows(TDisplayRow(anchor), TDisplayRow(first)).Value();
  std::string text;
  for (size_t i = 0; i < produced.size(); ++i) {
    const TRemainderRow& row = produced[i];
    if (static_cast<int>(i) + 1 < k)
      offset += static_cast<int>(row.Text.size()) + (row.End == ekLineBreak ? 2 : 0);
    text += row.Text;
    if (row.End == ekLineBreak) text += "\r\n";
  }
  offset += lastInsertEnd;
  TEditStep step;
  step.First = first;
  step.Last = std::max(last, first);
  step.Anchor = anchor;
  step.Offset = offset;
  step.Text = std::move(text);
  step.LinesChange = true;
  auto underline = UnderlineHidden(*this);
  CancelSelection();
  EndSelection();
  ApplyEdit(step);
}

}  // namespace tarn
