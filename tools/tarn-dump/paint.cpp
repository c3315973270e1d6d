// tarn-dump paint: what the editor paints of a file, as the paint trace
// (editor/control/view/paint_trace.h) with the left bar's numbers and the
// pixels above the text. The file is loaded into a headless
// editor of cells 8 x 16 without border or scroll bars, sized to C visible
// columns and R visible rows (80 x 25 by default), painted twice (the lazy
// tokenizer states settle) and the second paint printed: the geometry, the
// text, fill and mark lines, the left bar, the top band, the cells.
// --color NAME=FG[,BG[,STYLE]] takes a colour class in lower case, window,
// eof, ret, underline, ruler-mark (FG only), ruler, leftbar (FG and BG) or
// bracketN, the Nth --bracket item counted from 0.
// With --type (TEXT inserted at the caret by one ReplaceRows) or --scroll
// (the top row moved by N), a line "after" follows with that repaint's
// lines, a "scroll DX DY L,T,R,B" line per window scroll, and the top band
// and the cells of the screen as it then stands.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/control/view/paint_trace.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/window/form.h"
#include "tools/tarn-dump/command.h"
#include "tools/tarn-dump/paint_options.h"

namespace tarn::dump {
namespace {

// The editor whose marks are logged and whose selection is set from outside.
class TDumpEditor : public TEditor {
 public:
  explicit TDumpEditor(TCreation Key) : TEditor(Key) {}
  std::vector<TPaintMark> MarkLog;
  void Select(TSelectionMode Mode, const std::vector<int>& Area) {
    FSelection.SetMode(Mode);
    FSelection.PlaceAnchor();
    FSelection.Select();
    FSel.Rect = {Area[0], Area[2], Area[1], Area[3]};
  }

 protected:
  void DrawEofMark(int X, int Y) override {
    MarkLog.push_back({"eof", X, Y, ColorToRGB(Marks().EofMark().Color())});
    TEditor::DrawEofMark(X, Y);
  }
  void DrawRetMark(int X, int Y) override {
    MarkLog.push_back({"ret", X, Y, ColorToRGB(Marks().RetMark().Color())});
    TEditor::DrawRetMark(X, Y);
  }
  void DrawSelectedRetMark(int X, int Y) override {
    MarkLog.push_back({"selret", X, Y, ColorToRGB(View().Colors().Select().Color())});
    TEditor::DrawSelectedRetMark(X, Y);
  }
  void DrawNulMark(int X, int Y) override {
    MarkLog.push_back({"nul", X, Y, ColorToRGB(Marks().RetMark().Color())});
    TEditor::DrawNulMark(X, Y);
  }
  void DrawUnderline(int ARow) override {
    MarkLog.push_back(
        {"underline", TextLeft(), UnderlineY(ARow), ColorToRGB(Marks().Underline().Color())});
    TEditor::DrawUnderline(ARow);
  }
};

int Main(const std::vector<std::string>& args) {
  TPaintOptions options;
  std::string error;
  if (!ParsePaintOptions(args, options, error)) return Fail(error);
  const std::string& file = options.File;
  std::string bytes;
  if (!ReadFileBytes(file, bytes)) return Fail("paint: cannot read " + file);

  THeadlessPlatform headless;
  TPlatformScope scope(headless);
  TForm form;
  form.SetBounds(0, 0, 9000, 4000);
  form.Show();
  form.HandleNeeded();
  std::unique_ptr<TDumpEditor> editor = TEditor::Create<TDumpEditor>();
  editor->SetBorderStyle(bsNone);
  editor->Font().SetHeight(-16);
  if (!ApplyPaintSettings(options, *editor, error)) return Fail(error);
  editor->SetParent(&form);
  editor->Lines().LoadFromFile(file);
  // VisibleCols C: (width - left - 4) / 8; VisibleRows R: (height - top - 5) / row height.
  editor->SetBounds(0, 0, editor->TextLeft() + options.Cols * 8 + 4,
                    editor->TextTop() + options.Rows * editor->RowHeight() + 5);
  if (!options.Top.empty()) {
    editor->SetTopRow(options.Top[0]);
    editor->SetTopCol(options.Top[1]);
  }
  if (!options.Caret.empty()) editor->SetRowCol(options.Caret[0], options.Caret[1]);
  if (!options.Select.empty()) editor->Select(options.Box ? smBox : smNormal, options.Select);
  THeadlessWindow& window = *HeadlessWindowOf(*editor);
  for (int pass = 0; pass < 2; ++pass) {
    window.ClearRecords();
    editor->MarkLog.clear();
    editor->Invalidate();
    editor->Update();
  }
  TPaintCells cells(*editor);
  std::vector<std::string> lines = WindowPaintTrace(*editor, window, editor->MarkLog, cells);
  if (options.Typing || options.Scroll != 0) {
    // The change and its repaint.
    window.ClearRecords();
    editor->MarkLog.clear();
    if (options.Typing) {
      const int row = editor->Row();
      if (row >= editor->RowCount()) {
        editor->Rows()->ReplaceRows(editor->RowCount(), 0, options.Type);
      } else {
        std::string text = editor->RowString(row);
        const size_t index = std::min(
            text.size(), static_cast<size_t>(std::max(0, editor->ColToIndex(row, editor->Col()))));
        text.insert(index, options.Type);
        editor->Rows()->AppendRowBreak(row, text);
        editor->Rows()->ReplaceRows(row, 1, text);
      }
    } else {
      editor->SetTopRow(editor->TopRow() + options.Scroll);
    }
    editor->Update();
    lines.push_back("after");
    AppendRepaintTrace(*editor, window, editor->MarkLog, cells, lines);
  }
  for (const std::string& line : lines) {
    tool::Print(line);
    tool::Print('\n');
  }
  return 0;
}

const TDumpCommand kPaint(
    "paint",
    "paint [--cols C] [--rows R] [--wrap W] [--eof] [--ret] [--underline] [--ruler] "
    "[--no-ruler-edge] [--gauge N] [--leftbar] [--no-leftbar-edge] [--line-numbers] "
    "[--no-numbers] [--zero-base] [--zero-lead] [--digits N] [--top ROW,COL] [--caret ROW,COL] "
    "[--select T,L,B,R] [--box] [--tab N] [--italic] [--html] [--url] [--mail] "
    "[--control-code] [--commenter S] [--quote C] [--hex-prefix S] [--bracket L R]... "
    "[--reserve WORD]... [--color NAME=FG[,BG[,STYLE]]]... [--type TEXT | --scroll N] FILE",
    Main);

}  // namespace
}  // namespace tarn::dump
