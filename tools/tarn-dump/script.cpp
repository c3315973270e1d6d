// tarn-dump script: runs editing steps on a file in an editor on a focused
// headless window and prints, after each step, where the caret and the
// selection stand and what the undo history holds; at the end the rows (or,
// with --out, the text's bytes in a file). The script is parsed whole before
// anything runs: a command a line, blank-separated words, # lines skipped,
// strings in double quotes with \r \n \t \\ \" \xHH escapes and raw bytes.
#include <charconv>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/control/editor.h"
#include "editor/model/editor_strings.h"
#include "editor/model/screen_strings.h"
#include "editor/settings/view_info.h"
#include "editor/settings/wrap_option.h"
#include "platform/headless/headless_platform.h"
#include "platform/portable/exceptions.h"
#include "platform/portable/messages.h"
#include "platform/window/clipboard.h"
#include "platform/window/form.h"
#include "tools/tarn-dump/command.h"

namespace tarn::dump {
namespace {

struct TWord {
  std::string Text;
  bool Quoted = false;
};

struct TStep {
  int Line = 0;
  std::vector<TWord> Words;
};

bool ParseInt(const std::string& Text, int& Value) {
  const char* end = Text.data() + Text.size();
  auto [ptr, ec] = std::from_chars(Text.data(), end, Value);
  return !Text.empty() && ec == std::errc() && ptr == end;
}

int HexDigit(char C) {
  if (C >= '0' && C <= '9') return C - '0';
  if (C >= 'a' && C <= 'f') return C - 'a' + 10;
  if (C >= 'A' && C <= 'F') return C - 'A' + 10;
  return -1;
}

// One line into words; false with Error set for a bad string.
bool SplitWords(const std::string& Line, std::vector<TWord>& Words, std::string& Error) {
  size_t i = 0;
  while (i < Line.size()) {
    if (Line[i] == ' ' || Line[i] == '\t' || Line[i] == '\r') {
      ++i;
      continue;
    }
    TWord word;
    if (Line[i] == '"') {
      word.Quoted = true;
      ++i;
      bool closed = false;
      while (i < Line.size()) {
        const char c = Line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        if (c != '\\') {
          word.Text += c;
          continue;
        }
        if (i >= Line.size()) break;
        const char e = Line[i++];
        switch (e) {
          case 'r':
            word.Text += '\r';
            break;
          case 'n':
            word.Text += '\n';
            break;
          case 't':
            word.Text += '\t';
            break;
          case '\\':
            word.Text += '\\';
            break;
          case '"':
            word.Text += '"';
            break;
          case 'x': {
            const int hi = i < Line.size() ? HexDigit(Line[i]) : -1;
            const int lo = i + 1 < Line.size() ? HexDigit(Line[i + 1]) : -1;
            if (hi < 0 || lo < 0) {
              Error = "bad \\x escape";
              return false;
            }
            word.Text += static_cast<char>(hi * 16 + lo);
            i += 2;
            break;
          }
          default:
            Error = std::string("unknown escape \\") + e;
            return false;
        }
      }
      if (!closed) {
        Error = "unterminated string";
        return false;
      }
    } else {
      while (i < Line.size() && Line[i] != ' ' && Line[i] != '\t' && Line[i] != '\r')
        word.Text += Line[i++];
    }
    Words.push_back(std::move(word));
  }
  return true;
}

// What a command's arguments are: N a number, S a string, W a bare word.
struct TCommandInfo {
  std::string Args;
  // Optional bare words accepted after the arguments.
  std::vector<std::string> Flags;
};

const std::map<std::string, TCommandInfo>& Commands() {
  static const std::map<std::string, TCommandInfo> commands = {
      {"SetRowCol", {"NN", {}}},
      {"SelStart", {"N", {}}},
      {"SelLength", {"N", {}}},
      {"SetOverwriteMode", {"N", {}}},
      {"SelectionMode", {"W", {}}},
      {"InsertTypedText", {"S", {}}},
      {"ReplaceSelection", {"S", {}}},
      {"DeleteSelection", {"", {}}},
      {"Backspace", {"", {}}},
      {"Delete", {"", {}}},
      {"Enter", {"", {}}},
      {"Tab", {"", {}}},
      {"Undo", {"", {}}},
      {"Redo", {"", {}}},
      {"StartSelection", {"", {}}},
      {"UpdateSelection", {"", {}}},
      {"CancelSelection", {"", {}}},
      {"SelectAll", {"", {}}},
      {"StartRowSelection", {"N", {}}},
      {"ExtendRowSelection", {"N", {}}},
      {"SelectTokenAtCaret", {"", {}}},
      {"CopyToClipboard", {"", {}}},
      {"CutToClipboard", {"", {}}},
      {"PasteFromClipboard", {"", {}}},
      {"InsertBox", {"S", {}}},
      {"MoveSelectionTo", {"NN", {}}},
      {"CopySelectionTo", {"NN", {}}},
      {"select", {"NNNN", {}}},
      {"drag", {"NN", {"copy", "escape", "outside"}}},
      {"setclip", {"S", {"box"}}},
      {"show", {"W", {}}},
      {"set", {"WW", {}}},
  };
  return commands;
}

// Checks a step's words against its command; empty when they fit.
std::string CheckStep(const TStep& Step) {
  const std::string& name = Step.Words[0].Text;
  auto it = Commands().find(name);
  if (Step.Words[0].Quoted || it == Commands().end()) return "unknown command " + name;
  const TCommandInfo& info = it->second;
  const size_t want = info.Args.size();
  if (Step.Words.size() - 1 < want) return name + ": too few arguments";
  for (size_t i = 0; i < want; ++i) {
    const TWord& w = Step.Words[i + 1];
    int n = 0;
    if (info.Args[i] == 'N' && (w.Quoted || !ParseInt(w.Text, n)))
      return name + ": bad number " + w.Text;
    if (info.Args[i] == 'S' && !w.Quoted) return name + ": a string in double quotes expected";
    if (info.Args[i] == 'W' && w.Quoted) return name + ": a word expected";
  }
  for (size_t i = want + 1; i < Step.Words.size(); ++i) {
    const TWord& w = Step.Words[i];
    bool known = false;
    for (const std::string& f : info.Flags) known = known || (!w.Quoted && w.Text == f);
    if (!known) return name + ": unexpected " + w.Text;
  }
  if (name == "SelectionMode" && Step.Words[1].Text != "smNormal" && Step.Words[1].Text != "smBox")
    return "SelectionMode: smNormal or smBox expected";
  if (name == "show" && Step.Words[1].Text != "seltext" && Step.Words[1].Text != "clip" &&
      Step.Words[1].Text != "token")
    return "show: seltext, clip or token expected";
  return {};
}

// A setting by name; empty when it was applied, else why not.
std::string ApplySetting(TEditor& Editor, const std::string& Name, const std::string& Value) {
  int n = 0;
  const bool number = ParseInt(Value, n);
  TEditorCaret& caret = Editor.Caret();
  const std::map<std::string, bool*> flags = {
      {"Caret.AutoCursor", &caret.AutoCursor},
      {"Caret.AutoIndent", &caret.AutoIndent},
      {"Caret.BackSpaceUnIndent", &caret.BackSpaceUnIndent},
      {"Caret.FreeCaret", &caret.FreeCaret},
      {"Caret.InTab", &caret.InTab},
      {"Caret.KeepCaret", &caret.KeepCaret},
      {"Caret.LockScroll", &caret.LockScroll},
      {"Caret.NextLine", &caret.NextLine},
      {"Caret.PrevSpaceIndent", &caret.PrevSpaceIndent},
      {"Caret.RowSelect", &caret.RowSelect},
      {"Caret.SelMove", &caret.SelMove},
      {"Caret.SoftTab", &caret.SoftTab},
      {"Caret.TabIndent", &caret.TabIndent},
      {"WantTabs", &Editor.WantTabs},
  };
  auto boolean = [&](bool& Out) {
    if (!number || (n != 0 && n != 1)) return Name + ": 0 or 1 expected";
    Out = n == 1;
    return std::string();
  };
  if (auto it = flags.find(Name); it != flags.end()) return boolean(*it->second);
  bool b = false;
  if (Name == "ReadOnly" || Name == "View.Url" || Name == "View.Mail") {
    if (std::string e = boolean(b); !e.empty()) return e;
    if (Name == "ReadOnly") Editor.SetReadOnly(b);
    if (Name == "View.Url") Editor.View().SetUrl(b);
    if (Name == "View.Mail") Editor.View().SetMail(b);
    return {};
  }
  if (Name == "Caret.TabSpaceCount") {
    if (!number) return Name + ": a number expected";
    caret.SetTabSpaceCount(n);
    return {};
  }
  if (Name == "Caret.SelDragMode") {
    if (Value == "dmManual")
      caret.SelDragMode = dmManual;
    else if (Value == "dmAutomatic")
      caret.SelDragMode = dmAutomatic;
    else
      return Name + ": dmManual or dmAutomatic expected";
    return {};
  }
  return "unknown setting " + Name;
}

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
  tool::Print('\n');
}

int Number(const TStep& Step, size_t I) {
  int n = 0;
  ParseInt(Step.Words[I].Text, n);
  return n;
}

bool HasFlag(const TStep& Step, const char* Flag) {
  for (size_t i = 1; i < Step.Words.size(); ++i)
    if (!Step.Words[i].Quoted && Step.Words[i].Text == Flag) return true;
  return false;
}

// Runs one step; a line of its own for what `show` and `drag` report.
void Run(TEditor& Editor, THeadlessPlatform& Headless, const TStep& Step) {
  const std::string& name = Step.Words[0].Text;
  auto str = [&](size_t I) { return Step.Words[I].Text; };
  static const std::map<std::string, std::function<void(TEditor&)>> plain = {
      {"DeleteSelection", [](TEditor& e) { e.DeleteSelection(); }},
      {"Backspace", [](TEditor& e) { e.BackspaceEdit(); }},
      {"Delete", [](TEditor& e) { e.DeleteEdit(); }},
      {"Enter", [](TEditor& e) { e.EnterEdit(); }},
      {"Tab", [](TEditor& e) { e.TabEdit(); }},
      {"Undo", [](TEditor& e) { e.Undo(); }},
      {"Redo", [](TEditor& e) { e.Redo(); }},
      {"StartSelection", [](TEditor& e) { e.StartSelection(); }},
      {"UpdateSelection", [](TEditor& e) { e.UpdateSelection(); }},
      {"CancelSelection", [](TEditor& e) { e.CancelSelection(); }},
      {"SelectAll", [](TEditor& e) { e.SelectAll(); }},
      {"SelectTokenAtCaret", [](TEditor& e) { e.SelectTokenAtCaret(); }},
      {"CopyToClipboard", [](TEditor& e) { e.CopyToClipboard(); }},
      {"CutToClipboard", [](TEditor& e) { e.CutToClipboard(); }},
      {"PasteFromClipboard", [](TEditor& e) { e.PasteFromClipboard(); }},
  };
  if (auto it = plain.find(name); it != plain.end()) {
    it->second(Editor);
  } else if (name == "SetRowCol") {
    Editor.SetRowCol(Number(Step, 1), Number(Step, 2));
  } else if (name == "SelStart") {
    Editor.SetSelStart(Number(Step, 1));
  } else if (name == "SelLength") {
    Editor.SetSelLength(Number(Step, 1));
  } else if (name == "SetOverwriteMode") {
    Editor.SetOverwriteMode(Number(Step, 1) != 0);
  } else if (name == "SelectionMode") {
    Editor.SetSelectionMode(str(1) == "smBox" ? smBox : smNormal);
  } else if (name == "InsertTypedText") {
    Editor.InsertTypedText(str(1));
  } else if (name == "ReplaceSelection") {
    Editor.ReplaceSelection(str(1));
  } else if (name == "InsertBox") {
    Editor.InsertBox(str(1));
  } else if (name == "StartRowSelection") {
    Editor.StartRowSelection(Number(Step, 1));
  } else if (name == "ExtendRowSelection") {
    Editor.ExtendRowSelection(Number(Step, 1));
  } else if (name == "MoveSelectionTo") {
    Editor.MoveSelectionTo(Number(Step, 1), Number(Step, 2));
  } else if (name == "CopySelectionTo") {
    Editor.CopySelectionTo(Number(Step, 1), Number(Step, 2));
  } else if (name == "select") {
    Editor.SetRowCol(Number(Step, 1), Number(Step, 2));
    Editor.StartSelection();
    Editor.SetRowCol(Number(Step, 3), Number(Step, 4));
    Editor.UpdateSelection();
  } else if (name == "setclip") {
    TClipboard& clip = Headless.Clipboard();
    clip.Open();
    clip.SetAsText(str(1));
    if (HasFlag(Step, "box")) {
      std::string block = str(1);
      block.push_back('\0');
      clip.SetBuffer(TEditor::BoxFormat(), block);
    }
    clip.Close();
  } else if (name == "set") {
    ApplySetting(Editor, str(1), str(2));
  } else if (name == "show") {
    if (str(1) == "seltext") {
      tool::Print("seltext ");
      PrintHex(Editor.SelText());
    } else if (str(1) == "clip") {
      tool::Print("clip ");
      PrintHex(Headless.Clipboard().AsText());
      tool::Print(Headless.Clipboard().HasFormat(TEditor::BoxFormat()) ? " box 1" : " box 0");
    } else {
      std::string token;
      int kind = 0;
      Editor.GetTokenAtCaret(token, kind);
      tool::Print("token ");
      tool::PrintNumber(kind);
      tool::Print(' ');
      PrintHex(token);
    }
    tool::Print('\n');
  } else if (name == "drag") {
    // Press on the selection's first cell, past the threshold, to the target, release.
    auto x = [&](int Col) {
      return Editor.TextLeft() + (Col - Editor.TopCol()) * Editor.ColWidth() + 1;
    };
    auto y = [&](int Row) {
      return Editor.TextTop() + (Row - Editor.TopRow()) * Editor.RowHeight() + 1;
    };
    const bool copy = HasFlag(Step, "copy");
    if (Editor.Selected() && Editor.SelDragPress(x(Editor.SelLeftCol()), y(Editor.SelTopRow()))) {
      Editor.SelDragMove(x(Editor.SelLeftCol()) + Editor.ColWidth(), y(Editor.SelTopRow()), copy);
      Editor.SelDragMove(x(Number(Step, 2)), y(Number(Step, 1)), copy);
    }
    const TEditorCursors& cursors = Editor.Caret().Cursors();
    const TCursor shown = Headless.AppliedCursor();
    const int kind = Editor.SelDragState() != 2           ? 0
                     : shown == cursors.DragSelCopyCursor ? 4
                     : shown == cursors.DragSelCursor     ? 3
                                                          : 0;
    tool::Print("cursor ");
    tool::PrintNumber(kind);
    tool::Print(" drag ");
    tool::PrintNumber(Editor.SelDragState());
    tool::Print('\n');
    if (HasFlag(Step, "escape"))
      Editor.SelDragEscape();
    else if (HasFlag(Step, "outside"))
      Editor.SelDragRelease(-1, -1, copy);
    else
      Editor.SelDragRelease(x(Editor.Col()), y(Editor.Row()), copy);
  }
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
      if (!ParseInt(args[++i], value) || value <= 0)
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
    } else if (a == "--word-break") {
      option.SetWordBreak(true);
    } else if (a == "--leading") {
      option.SetLeading(true);
    } else if (a == "--hang") {
      option.SetFollowPunctuation(true);
    } else if (a == "--follow-ret-mark") {
      option.SetFollowRetMark(true);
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

  std::string source;
  if (!ReadFileBytes(files[0], source)) return Fail("script: cannot read " + files[0]);
  std::vector<TStep> steps;
  {
    int line = 0;
    size_t pos = 0;
    while (pos < source.size()) {
      size_t end = source.find('\n', pos);
      if (end == std::string::npos) end = source.size();
      const std::string text = source.substr(pos, end - pos);
      pos = end + 1;
      ++line;
      TStep step;
      step.Line = line;
      std::string error;
      if (!SplitWords(text, step.Words, error))
        return Fail("script:" + std::to_string(line) + ": " + error);
      if (step.Words.empty() || (!step.Words[0].Quoted && step.Words[0].Text[0] == '#')) continue;
      if (std::string e = CheckStep(step); !e.empty())
        return Fail("script:" + std::to_string(line) + ": " + e);
      steps.push_back(std::move(step));
    }
  }

  THeadlessPlatform headless;
  TPlatformScope scope(headless);
  TForm form;
  form.SetBounds(0, 0, cols * 8 + 400, rows * 16 + 400);
  form.Show();
  form.HandleNeeded();
  TEditor editor;
  editor.Font().SetHeight(-16);
  editor.SetBounds(0, 0, cols * 8 + 100, rows * 16 + 100);
  editor.SetParent(&form);
  // The text area exactly C x R cells.
  editor.SetBounds(
      0, 0, editor.Width() - editor.ClientWidth() + editor.TextLeft() + cols * editor.ColWidth(),
      editor.Height() - editor.ClientHeight() + editor.TextTop() + rows * editor.RowHeight());
  editor.SetFocus();
  if (haveTab) editor.Caret().SetTabSpaceCount(tab);
  for (const auto& [name, value] : settings)
    if (std::string e = ApplySetting(editor, name, value); !e.empty()) return Fail("script: " + e);
  editor.WrapOption().Assign(&option);
  try {
    editor.Lines().LoadFromFile(files[1]);
  } catch (const Exception& e) {
    return Fail("script: cannot read " + files[1] + ": " + e.Message());
  }
  if (wordWrap) editor.SetWordWrap(true);
  editor.Rows()->UndoObj().Clear();
  editor.SetModified(false);

  for (const TStep& step : steps) {
    std::string error;
    try {
      Run(editor, headless, step);
    } catch (const Exception& e) {
      error = e.Message();
    }
    tool::PrintNumber(step.Line);
    tool::Print(' ');
    tool::Print(step.Words[0].Text);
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
