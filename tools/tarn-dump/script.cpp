// tarn-dump script: runs steps on a file in an editor on a focused headless
// window and prints, after each step, where the caret and the selection
// stand, what the undo history holds, the scroll position, the cursor kind
// and the drag state; at the end the rows (or, with --out, the text's bytes
// in a file). The first line gives the geometry, so that a script can place
// the mouse: geometry TEXTLEFT TEXTTOP COLWIDTH ROWHEIGHT.
//
// The script is read and checked whole before anything runs (script_words.h,
// script_commands.h): the editor's operations by name and the tool's own
// steps (script_edit_steps.cpp), the input steps (script_input_steps.cpp),
// window messages (script_messages.cpp) and the context menu
// (script_menu.cpp).
#include <fstream>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "editor/settings/wrap_option.h"
#include "platform/headless/headless_platform.h"
#include "platform/portable/exceptions.h"
#include "tools/tarn-dump/command.h"
#include "tools/tarn-dump/script_commands.h"
#include "tools/tarn-dump/script_settings.h"

namespace tarn::dump {
namespace {

using script::TStep;

void PrintState(TEditor& Editor) {
  tool::Print(" caret ");
  tool::PrintNumber(Editor.Row());
  tool::Print(' ');
  tool::PrintNumber(Editor.Col());
  if (Editor.Selected()) {
    tool::Print(Editor.SelectionMode() == smBox ? " sel box" : " sel normal");
    for (int v :
         {Editor.SelStartRow(), Editor.SelStartIndex(), Editor.SelEndRow(), Editor.SelEndIndex(),
          Editor.SelTopRow(), Editor.SelBottomRow(), Editor.SelLeftCol(), Editor.SelRightCol()}) {
      tool::Print(' ');
      tool::PrintNumber(v);
    }
  } else {
    tool::Print(Editor.SelectionState() == 1 ? " sel started" : " sel none");
  }
  tool::Print(" start ");
  tool::PrintNumber(Editor.SelStart());
  tool::Print(" length ");
  tool::PrintNumber(Editor.SelLength());
  tool::Print(" undo ");
  tool::PrintNumber(Editor.CanUndo() ? 1 : 0);
  tool::Print(' ');
  tool::PrintNumber(Editor.CanRedo() ? 1 : 0);
  tool::Print(" modified ");
  tool::PrintNumber(Editor.Modified() ? 1 : 0);
  tool::Print(" top ");
  tool::PrintNumber(Editor.TopRow());
  tool::Print(' ');
  tool::PrintNumber(Editor.TopCol());
  tool::Print(" cursor ");
  tool::PrintNumber(Editor.CursorKind());
  tool::Print(" drag ");
  tool::PrintNumber(Editor.SelDragState());
  tool::Print('\n');
}

// The script's steps, checked; false after the error was reported.
bool ReadScript(const std::string& Source, std::vector<TStep>& Steps, int& Status) {
  int line = 0;
  size_t pos = 0;
  while (pos < Source.size()) {
    size_t end = Source.find('\n', pos);
    if (end == std::string::npos) end = Source.size();
    const std::string text = Source.substr(pos, end - pos);
    pos = end + 1;
    ++line;
    TStep step;
    step.Line = line;
    std::string error;
    if (!script::SplitWords(text, step.Words, error)) {
      Status = Fail("script:" + std::to_string(line) + ": " + error);
      return false;
    }
    if (step.Words.empty() || (!step.Words[0].Quoted && step.Words[0].Text[0] == '#')) continue;
    if (std::string e = script::CheckStep(step); !e.empty()) {
      Status = Fail("script:" + std::to_string(line) + ": " + e);
      return false;
    }
    Steps.push_back(std::move(step));
  }
  return true;
}

int Main(const std::vector<std::string>& args) {
  TEditorWrapOption option;
  bool wordWrap = false;
  int cols = 80, rows = 25, tab = 8;
  bool haveTab = false;
  std::vector<std::pair<std::string, std::string>> settings;
  std::string out;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--cols" || a == "--rows" || a == "--wrap" || a == "--tab") {
      int value = 0;
      if (i + 1 >= args.size()) return Fail("script: " + a + " needs a number");
      if (!script::ParseInt(args[++i], value) || value <= 0)
        return Fail("script: bad number for " + a + ": " + args[i]);
      if (a == "--cols") cols = value;
      if (a == "--rows") rows = value;
      if (a == "--wrap") {
        wordWrap = true;
        option.SetWrapByte(value);
      }
      if (a == "--tab") {
        tab = value;
        haveTab = true;
      }
    } else if (ApplyWrapSwitch(a, option)) {
      // set in the wrap option
    } else if (a == "--set") {
      if (i + 2 >= args.size()) return Fail("script: --set needs a name and a value");
      settings.emplace_back(args[i + 1], args[i + 2]);
      i += 2;
    } else if (a == "--out") {
      if (i + 1 >= args.size()) return Fail("script: --out needs a file");
      out = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      return Fail("script: unknown option " + a);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return Fail("script: a script and a file expected");
  for (const auto& [name, value] : settings)
    if (std::string e = script::ApplySetting(nullptr, name, value); !e.empty())
      return Fail("script: " + e);

  std::string source;
  if (!ReadFileBytes(files[0], source)) return Fail("script: cannot read " + files[0]);
  std::vector<TStep> steps;
  if (int status = 0; !ReadScript(source, steps, status)) return status;

  THeadlessPlatform headless;
  TPlatformScope scope(headless);
  script::TWheelForm form;
  form.SetBounds(0, 0, cols * 8 + 400, rows * 16 + 400);
  form.Show();
  form.HandleNeeded();
  TEditor editor;
  form.Editor = &editor;
  editor.Font().SetHeight(-16);
  editor.SetBounds(0, 0, cols * 8 + 100, rows * 16 + 100);
  editor.SetParent(&form);
  if (haveTab) editor.Caret().SetTabSpaceCount(tab);
  // Before the sizing, so that scroll bars asked for leave C x R cells too.
  for (const auto& [name, value] : settings) script::ApplySetting(&editor, name, value);
  // The text area exactly C x R cells: VisibleCols C and VisibleRows R
  // (the editor keeps 5 pixels below the last whole row).
  editor.SetBounds(
      0, 0, editor.Width() - editor.ClientWidth() + editor.TextLeft() + cols * editor.ColWidth(),
      editor.Height() - editor.ClientHeight() + editor.TextTop() + rows * editor.RowHeight() + 5);
  editor.SetFocus();
  editor.WrapOption().Assign(&option);
  try {
    editor.Lines().LoadFromFile(files[1]);
  } catch (const Exception& e) {
    return Fail("script: cannot read " + files[1] + ": " + e.Message());
  }
  if (wordWrap) editor.SetWordWrap(true);
  editor.Rows()->UndoObj().Clear();
  editor.SetModified(false);
  headless.ProcessMessages();

  tool::Print("geometry");
  for (int v : {editor.TextLeft(), editor.TextTop(), editor.ColWidth(), editor.RowHeight()}) {
    tool::Print(' ');
    tool::PrintNumber(v);
  }
  tool::Print('\n');
  script::TScriptContext context{editor, headless, false, {}};
  for (const TStep& step : steps) {
    const size_t openings = headless.Menus().Openings().size();
    std::string error;
    try {
      script::Commands().at(step.Name()).Run(context, step);
    } catch (const Exception& e) {
      error = e.Message();
    }
    script::PrintMenuOpenings(context, openings);
    tool::PrintNumber(step.Line);
    tool::Print(' ');
    tool::Print(step.Name());
    if (!error.empty()) {
      tool::Print(" error ");
      PrintHex(error);
    }
    PrintState(editor);
  }
  if (!out.empty()) {
    std::ofstream file(out, std::ios::binary);
    const std::string text = editor.Rows()->DocumentText();
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file) return Fail("script: cannot write " + out);
    return 0;
  }
  tool::Print("rows ");
  tool::PrintNumber(editor.RowCount());
  tool::Print('\n');
  for (int i = 0; i < editor.RowCount(); ++i) {
    tool::PrintNumber(i);
    tool::Print('\t');
    tool::Print(EndKindName(editor.RowEnd(i)));
    tool::Print('\t');
    PrintHex(editor.RowString(i));
    tool::Print('\n');
  }
  return 0;
}

TDumpCommand reg("script",
                 "script [--cols C --rows R] [--wrap W] [--word-break] [--leading] [--hang] "
                 "[--follow-ret-mark] [--tab N] [--set NAME VALUE]... [--out FILE] SCRIPT FILE",
                 &Main);

}  // namespace
}  // namespace tarn::dump
