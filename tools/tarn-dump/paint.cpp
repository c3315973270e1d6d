// tarn-dump paint: what the editor paints of a file, as the paint trace
// (editor/control/view/paint_trace.h). The file is loaded into a headless
// editor of cells 8 x 16 without border or scroll bars, sized to C visible
// columns and R visible rows (80 x 25 by default), painted twice (the lazy
// tokenizer states settle) and the second paint printed.
//   tarn-dump paint [--cols C] [--rows R] [--wrap W] [--eof] [--ret]
//                   [--underline] [--ruler] [--leftbar] [--top ROW,COL]
//                   [--caret ROW,COL] [--select TOP,LEFT,BOTTOM,RIGHT] [--box]
//                   [--tab N] [--italic] [--html] [--color NAME=FG[,BG[,STYLE]]]...
//                   [--type TEXT | --scroll N] FILE
// With --type (TEXT inserted at the caret by one ReplaceRows) or --scroll
// (the top row moved by N), a line "after" follows with that repaint's
// lines, a "scroll DX DY L,T,R,B" line per window scroll, and the cells of
// the screen as it then stands.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/control/editor.h"
#include "editor/control/parser_classes.h"
#include "editor/control/view/paint_trace.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "editor/settings/wrap_option.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/headless_window.h"
#include "platform/window/form.h"
#include "tools/tarn-dump/command.h"

namespace tarn::dump {
namespace {

bool ParseInt(const std::string& Text, int& Value) {
  const char* end = Text.data() + Text.size();
  auto [ptr, ec] = std::from_chars(Text.data(), end, Value);
  return !Text.empty() && ec == std::errc() && ptr == end;
}

// N comma-separated whole numbers.
bool ParseInts(const std::string& Text, size_t N, std::vector<int>& Values) {
  Values.clear();
  size_t start = 0;
  for (size_t i = 0; i < N; ++i) {
    const size_t comma = i + 1 < N ? Text.find(',', start) : Text.size();
    if (comma == std::string::npos) return false;
    int v;
    if (!ParseInt(Text.substr(start, comma - start), v)) return false;
    Values.push_back(v);
    start = comma + 1;
  }
  return true;
}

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

// Six hex digits red-green-blue as a colour.
bool ParseColour(const std::string& Text, TColor& Colour) {
  if (Text.size() != 6) return false;
  unsigned v = 0;
  auto [ptr, ec] = std::from_chars(Text.data(), Text.data() + 6, v, 16);
  if (ec != std::errc() || ptr != Text.data() + 6) return false;
  Colour = static_cast<TColor>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
  return true;
}

// --color: a View.Colors class in lower case, or window, eof, ret, underline.
bool ApplyColour(TEditor& Editor, const std::string& Name, const std::vector<std::string>& Parts) {
  TColor fore = 0, back = 0;
  if (Parts.empty() || !ParseColour(Parts[0], fore)) return false;
  if (Parts.size() > 1 && !ParseColour(Parts[1], back)) return false;
  TFontStyles style;
  if (Parts.size() > 2 && Parts[2] != "-")
    for (char c : Parts[2]) {
      const char* styles = "bius";
      const char* at = std::strchr(styles, c);
      if (!at || !c) return false;
      style.Include(static_cast<TFontStyle>(at - styles));
    }
  if (Name == "window") {
    Editor.SetColor(fore);
    return true;
  }
  TEditorMarks& marks = Editor.Marks();
  if (Name == "eof" || Name == "ret" || Name == "underline") {
    (Name == "eof"   ? marks.EofMark()
     : Name == "ret" ? marks.RetMark()
                     : marks.Underline())
        .SetColor(fore);
    return true;
  }
  TEditorColors& c = Editor.View().Colors();
  TEditorColor* colour = Name == "ank"       ? &c.Ank()
                         : Name == "comment" ? &c.Comment()
                         : Name == "dbcs"    ? &c.DBCS()
                         : Name == "int"     ? &c.Int()
                         : Name == "mail"    ? &c.Mail()
                         : Name == "reserve" ? &c.Reserve()
                         : Name == "select"  ? &c.Select()
                         : Name == "str"     ? &c.Str()
                         : Name == "symbol"  ? &c.Symbol()
                         : Name == "url"     ? &c.Url()
                                             : nullptr;
  if (!colour) return false;
  colour->SetColor(fore);
  if (Parts.size() > 1) colour->SetBkColor(back);
  if (Parts.size() > 2) colour->SetStyle(style);
  return true;
}

int Main(const std::vector<std::string>& args) {
  int cols = 80, rows = 25, wrap = 0;
  bool eof = false, ret = false, underline = false, ruler = false, leftbar = false, box = false;
  std::vector<int> top, caret, select;
  std::string file, type;
  int tab = 0;
  bool italic = false, html = false;
  // NAME=FG[,BG[,STYLE]] in the order given.
  std::vector<std::pair<std::string, std::vector<std::string>>> colours;
  int scroll = 0;
  bool typing = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& Out) {
      if (i + 1 >= args.size()) return false;
      Out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--cols" || a == "--rows" || a == "--wrap") {
      int n;
      if (!value(v) || !ParseInt(v, n)) return Fail("paint: " + a + " needs a number");
      if (a == "--cols" && (n < 1 || n > 1000)) return Fail("paint: --cols out of range 1-1000");
      if (a == "--rows" && (n < 1 || n > 200)) return Fail("paint: --rows out of range 1-200");
      (a == "--cols" ? cols : a == "--rows" ? rows : wrap) = n;
    } else if (a == "--tab") {
      if (!value(v) || !ParseInt(v, tab)) return Fail("paint: --tab needs a number");
    } else if (a == "--italic") {
      italic = true;
    } else if (a == "--html") {
      html = true;
    } else if (a == "--color") {
      const size_t eq = value(v) ? v.find('=') : std::string::npos;
      if (eq == std::string::npos) return Fail("paint: --color needs NAME=FG[,BG[,STYLE]]");
      std::vector<std::string> parts;
      for (size_t start = eq + 1;;) {
        const size_t comma = v.find(',', start);
        parts.push_back(
            v.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
      }
      if (parts.size() > 3) return Fail("paint: --color needs NAME=FG[,BG[,STYLE]]");
      colours.emplace_back(v.substr(0, eq), parts);
    } else if (a == "--type") {
      if (!value(type)) return Fail("paint: --type needs a text");
      typing = true;
    } else if (a == "--scroll") {
      if (!value(v) || !ParseInt(v, scroll)) return Fail("paint: --scroll needs a number");
    } else if (a == "--top" || a == "--caret") {
      if (!value(v) || !ParseInts(v, 2, a == "--top" ? top : caret))
        return Fail("paint: " + a + " needs ROW,COL");
    } else if (a == "--select") {
      if (!value(v) || !ParseInts(v, 4, select))
        return Fail("paint: --select needs TOP,LEFT,BOTTOM,RIGHT");
    } else if (a == "--eof") {
      eof = true;
    } else if (a == "--ret") {
      ret = true;
    } else if (a == "--underline") {
      underline = true;
    } else if (a == "--ruler") {
      ruler = true;
    } else if (a == "--leftbar") {
      leftbar = true;
    } else if (a == "--box") {
      box = true;
    } else if (!a.empty() && a[0] == '-') {
      return Fail("paint: unknown option " + a);
    } else if (file.empty()) {
      file = a;
    } else {
      return Fail("paint: one file only");
    }
  }
  if (file.empty()) return Fail("paint: no file");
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
  editor->Marks().EofMark().SetVisible(eof);
  editor->Marks().RetMark().SetVisible(ret);
  editor->Marks().Underline().SetVisible(underline);
  editor->Ruler().SetVisible(ruler);
  editor->Leftbar().SetVisible(leftbar);
  if (wrap > 0) {
    editor->WrapOption().SetWrapByte(wrap);
    editor->SetWordWrap(true);
  }
  if (tab > 0) editor->Caret().SetTabSpaceCount(tab);
  if (italic) editor->Font().SetStyleBits(kFontItalic);
  if (html) editor->SetParserClass(HTMLParserClass());
  for (const auto& [name, parts] : colours)
    if (!ApplyColour(*editor, name, parts)) return Fail("paint: bad --color " + name);
  editor->SetParent(&form);
  editor->Lines().LoadFromFile(file);
  // VisibleCols C: (width - left - 4) / 8; VisibleRows R: (height - top - 5) / row height.
  editor->SetBounds(0, 0, editor->TextLeft() + cols * 8 + 4,
                    editor->TextTop() + rows * editor->RowHeight() + 5);
  if (!top.empty()) {
    editor->SetTopRow(top[0]);
    editor->SetTopCol(top[1]);
  }
  if (!caret.empty()) editor->SetRowCol(caret[0], caret[1]);
  if (!select.empty()) editor->Select(box ? smBox : smNormal, select);
  THeadlessWindow& window = *HeadlessWindowOf(*editor);
  for (int pass = 0; pass < 2; ++pass) {
    window.ClearRecords();
    editor->MarkLog.clear();
    editor->Invalidate();
    editor->Update();
  }
  std::vector<std::string> lines = PaintTrace(*editor, window.Surface().Calls(), editor->MarkLog);
  if (typing || scroll != 0) {
    // The screen as the paint left it, then the change and its repaint.
    TPaintCells cells(*editor);
    for (const TDrawCall& call : window.Surface().Calls()) cells.Apply(call);
    window.ClearRecords();
    editor->MarkLog.clear();
    if (typing) {
      const int row = editor->Row();
      if (row >= editor->RowCount()) {
        editor->Rows()->ReplaceRows(editor->RowCount(), 0, type);
      } else {
        std::string text = editor->RowString(row);
        const size_t index = std::min(
            text.size(), static_cast<size_t>(std::max(0, editor->ColToIndex(row, editor->Col()))));
        text.insert(index, type);
        editor->Rows()->AppendRowBreak(row, text);
        editor->Rows()->ReplaceRows(row, 1, text);
      }
    } else {
      editor->SetTopRow(editor->TopRow() + scroll);
    }
    editor->Update();
    lines.push_back("after");
    AppendPaintCalls(*editor, window.Surface().Calls(), editor->MarkLog, lines);
    for (const TScrollCall& s : window.Scrolls()) {
      lines.push_back("scroll\t" + std::to_string(s.DX) + "\t" + std::to_string(s.DY) + "\t" +
                      std::to_string(s.Clip.Left) + "," + std::to_string(s.Clip.Top) + "," +
                      std::to_string(s.Clip.Right) + "," + std::to_string(s.Clip.Bottom));
      cells.Scroll(s);
    }
    for (const TDrawCall& call : window.Surface().Calls()) cells.Apply(call);
    cells.AppendLines(lines);
  }
  for (const std::string& line : lines) {
    tool::Print(line);
    tool::Print('\n');
  }
  return 0;
}

const TDumpCommand kPaint("paint",
                          "paint [--cols C] [--rows R] [--wrap W] [--eof] [--ret] [--underline] "
                          "[--ruler] [--leftbar] [--top ROW,COL] [--caret ROW,COL] "
                          "[--select T,L,B,R] [--box] [--tab N] [--italic] [--html] "
                          "[--color NAME=FG[,BG[,STYLE]]] [--type TEXT | --scroll N] FILE",
                          Main);

}  // namespace
}  // namespace tarn::dump
