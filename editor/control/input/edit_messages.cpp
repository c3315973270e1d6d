// TEditor: the messages of a multi-line edit control (EM_*, WM_CUT, WM_COPY,
// WM_PASTE, WM_CLEAR, WM_UNDO, WM_GETTEXT, WM_SETTEXT, WM_GETTEXTLENGTH),
// answered in the editor's display rows and character offsets, so that code
// written for an ordinary edit control can drive it. Offsets are placed by
// the document's offset walk (PlaceOfOffset, OffsetOfRows); the edits go
// through the editing operations, which already refuse to work while
// ReadOnly. A nil pointer, a zero size or a row, offset or point outside the
// text never writes outside a caller's buffer: it answers -1, 0 or the last
// position.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "editor/model/undo.h"
#include "editor/text/cell_map.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/messages.h"
#include "platform/window/clipboard.h"

namespace tarn {
namespace {

// A row or offset argument: its low 32 bits, signed, so that -1 reads as -1
// whether it arrives sign-extended or as 0xFFFFFFFF from a 32-bit caller.
int SignedArg(uintptr_t Value) {
  return static_cast<int32_t>(static_cast<uint32_t>(Value));
}

// Two results in one, each keeping only its low 16 bits (MAKELRESULT).
LRESULT Halves(int Low, int High) {
  return static_cast<LRESULT>(MakeLParam(Low, High));
}

template <typename T>
T* PointerArg(uintptr_t Value) {
  return reinterpret_cast<T*>(Value);
}

// Stores a 32-bit value at a caller's address; nil stores nothing.
void Store32(uintptr_t Address, int Value) {
  if (Address == 0) return;
  const uint32_t v = static_cast<uint32_t>(Value);
  std::memcpy(PointerArg<void>(Address), &v, sizeof(v));
}

// The row and byte index where an offset from the start of the text lands.
TOffsetPlace PlaceOf(const TEditor& Editor, int Offset) {
  return Editor.Rows()->PlaceOfOffset(TDisplayRow(0), TCharOffset(Offset));
}

// The offset of a row's first character.
int RowOffset(const TEditor& Editor, int ARow) {
  return Editor.Rows()->OffsetOfRows(TDisplayRow(0), TDisplayRow(ARow)).Value();
}

int RowLength(const TEditor& Editor, int ARow) {
  return static_cast<int>(Editor.RowString(ARow).size());
}

bool RowExists(const TEditor& Editor, int ARow) {
  return ARow >= 0 && ARow < Editor.RowCount();
}

LRESULT GetSel(const TEditor& Editor, WPARAM StartAt, LPARAM EndAt) {
  const int start = Editor.SelStart();
  const int end = start + Editor.SelLength();
  Store32(StartAt, start);
  Store32(static_cast<uintptr_t>(EndAt), end);
  return Halves(start, end);
}

void SetSel(TEditor& Editor, int Start, int End) {
  if (Start == 0 && End == -1) {
    Editor.SelectAll();
    return;
  }
  if (Start == -1) {
    Editor.CancelSelection();
    return;
  }
  // Past either end of the text means that end; a negative end, as edit
  // control callers write "to the end", is the text's end too.
  const int length = Editor.GetTextLen();
  const int start = std::clamp(Start, 0, length);
  const int end = End < 0 ? length : std::min(End, length);
  Editor.SetSelStart(std::min(start, end));
  Editor.SetSelLength(std::max(start, end) - std::min(start, end));
}

// The caret a third of the way into the view along each axis it is outside.
void ScrollCaret(TEditor& Editor) {
  const int rows = Editor.VisibleRows();
  if (Editor.Row() < Editor.TopRow() || Editor.Row() > Editor.TopRow() + rows - 1)
    Editor.SetTopRow(Editor.Row() - rows / 3);
  const int cols = Editor.VisibleCols();
  if (Editor.Col() < Editor.TopCol() || Editor.Col() > Editor.TopCol() + cols - 1)
    Editor.SetTopCol(Editor.Col() - cols / 3);
}

LRESULT LineIndex(const TEditor& Editor, int ARow) {
  const int row = ARow == -1 ? Editor.Row() : ARow;
  if (!RowExists(Editor, row)) return -1;
  return RowOffset(Editor, row);
}

LRESULT LineLength(const TEditor& Editor, int Offset) {
  if (Offset != -1) return RowLength(Editor, PlaceOf(Editor, Offset).Row.Value());
  if (!Editor.Selected()) return RowLength(Editor, Editor.Row());
  // The unselected characters of the first and the last selected row.
  return RowLength(Editor, Editor.SelEndRow()) + Editor.SelStartIndex() - Editor.SelEndIndex() - 1;
}

LRESULT GetLine(const TEditor& Editor, int ARow, LPARAM Buffer) {
  if (Buffer == 0 || !RowExists(Editor, ARow)) return 0;
  char* buffer = PointerArg<char>(static_cast<uintptr_t>(Buffer));
  uint16_t size = 0;
  std::memcpy(&size, buffer, sizeof(size));
  const std::string text = Editor.RowString(ARow);
  const size_t n = std::min<size_t>(size, text.size());
  std::memcpy(buffer, text.data(), n);
  return static_cast<LRESULT>(n);
}

LRESULT LineFromChar(const TEditor& Editor, int Offset) {
  if (Offset == -1) return Editor.Selected() ? Editor.SelStartRow() : Editor.Row();
  return PlaceOf(Editor, Offset).Row.Value();
}

LRESULT PosFromChar(const TEditor& Editor, int Offset) {
  const TOffsetPlace place = PlaceOf(Editor, Offset);
  const int row = place.Row.Value();
  const int col = Editor.IndexToCol(row, place.Index.Value());
  const int x = Editor.TextLeft() + (col - Editor.TopCol()) * Editor.ColWidth();
  const int y = Editor.TextTop() + (row - Editor.TopRow()) * Editor.RowHeight();
  return Halves(x, y);
}

LRESULT CharFromPos(const TEditor& Editor, LPARAM Point) {
  const int x = LoSigned(static_cast<uintptr_t>(Point));
  const int y = HiSigned(static_cast<uintptr_t>(Point));
  if (x < 0 || y < 0 || x >= Editor.ClientWidth() || y >= Editor.ClientHeight()) return -1;
  int col = 0, row = 0;
  Editor.PosToRowCol(x, y, true, col, row);
  // Above the first row (over the ruler) or below the last: the nearest row
  // the caret can stand on.
  row = Editor.Rows()->ClampCaretRow(TDisplayRow(row)).Value();
  const std::string map = Editor.CellMap(row);
  if (col < static_cast<int>(map.size()) && map[static_cast<size_t>(col)] == ccRightHalf) --col;
  const int index = std::min(RowLength(Editor, row), Editor.ColToIndex(row, col));
  // The rows above are never the end-of-text row: its extra 1 is not counted.
  return Halves(RowOffset(Editor, row) + index, row);
}

LRESULT GetText(TEditor& Editor, WPARAM Size, LPARAM Buffer) {
  if (Size == 0 || Buffer == 0) return 0;
  const std::string text = Editor.Lines().Text();
  const size_t n = std::min<size_t>(Size - 1, text.size());
  char* buffer = PointerArg<char>(static_cast<uintptr_t>(Buffer));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

}  // namespace

void TEditor::HandleEditMessage(TMessage& Message) {
  const WPARAM w = Message.WParam;
  const LPARAM l = Message.LParam;
  const uintptr_t address = static_cast<uintptr_t>(l);
  LRESULT result = 0;
  switch (Message.Msg) {
    case EM_GETSEL:
      result = GetSel(*this, w, l);
      break;
    case EM_SETSEL:
      SetSel(*this, SignedArg(w), SignedArg(static_cast<uintptr_t>(l)));
      break;
    case EM_SCROLLCARET:
      ScrollCaret(*this);
      break;
    case EM_GETMODIFY:
      result = FModified ? 1 : 0;
      break;
    case EM_SETMODIFY:
      if (!FReadOnly) FModified = (w & 0xFF) != 0;
      break;
    case EM_GETLINECOUNT:
      result = RowCount();
      break;
    case EM_LINEINDEX:
      result = LineIndex(*this, SignedArg(w));
      break;
    case EM_LINELENGTH:
      result = LineLength(*this, SignedArg(w));
      break;
    case EM_REPLACESEL:
      if (!FReadOnly && address != 0) ReplaceSelection(PointerArg<const char>(address));
      break;
    case EM_GETLINE:
      result = GetLine(*this, SignedArg(w), l);
      break;
    case EM_CANUNDO:
      result = !FReadOnly && CanUndo() ? 1 : 0;
      break;
    case EM_UNDO:
    case WM_UNDO:
      if (!FReadOnly && CanUndo()) {
        Undo();
        result = 1;
      }
      break;
    case EM_LINEFROMCHAR:
      result = LineFromChar(*this, SignedArg(w));
      break;
    case EM_EMPTYUNDOBUFFER:
      if (!FReadOnly) FRows->UndoObj().Clear();
      break;
    case EM_GETFIRSTVISIBLELINE:
      result = FTopRow;
      break;
    case EM_SETREADONLY:
      SetReadOnly((w & 0xFF) != 0);
      break;
    case EM_POSFROMCHAR:
      result = PosFromChar(*this, SignedArg(w));
      break;
    case EM_CHARFROMPOS:
      result = CharFromPos(*this, l);
      break;
    case WM_CUT:
      if (Selected() && !FReadOnly)
        CutToClipboard();
      else
        EmptyClipboardText();
      break;
    case WM_COPY:
      if (Selected())
        CopyToClipboard();
      else
        EmptyClipboardText();
      break;
    case WM_PASTE:
      if (!FReadOnly) PasteFromClipboard();
      break;
    case WM_CLEAR:
      if (!FReadOnly) DeleteSelection();
      break;
    case WM_GETTEXT:
      result = GetText(*this, w, l);
      break;
    case WM_GETTEXTLENGTH:
      result = GetTextLen();
      break;
    case WM_SETTEXT:
      // True when the text was taken, as callers of SetWindowText expect.
      if (!FReadOnly && address != 0) {
        FLines->SetText(PointerArg<const char>(address));
        result = 1;
      }
      break;
    default:
      return;
  }
  Message.Result = result;
}

void TEditor::EmptyClipboardText() {
  try {
    EditorClipboard().SetAsText("");
  } catch (const Exception&) {
    // A clipboard another program holds open stays as it is.
  }
}

}  // namespace tarn
