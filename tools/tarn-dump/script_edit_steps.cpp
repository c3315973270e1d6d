// The editing commands of tarn-dump script: the editor's operations by
// their names, and the tool's own steps (select, drag, setclip, show, set).
#include "editor/control/editor.h"
#include "platform/headless/headless_platform.h"
#include "platform/window/clipboard.h"
#include "tools/tarn-dump/command.h"
#include "tools/tarn-dump/script_commands.h"
#include "tools/tarn-dump/script_settings.h"

namespace tarn::dump::script {
namespace {

using TEditorCall = void (*)(TEditor&);

// An operation without arguments.
TScriptCommand Plain(TEditorCall Call) {
  // The members are filled in TScriptCommand's order: Args, Optional, Flags, Check, Run. With the
  // first three empty, CheckStep refuses a word after the name, and an empty Check counts as a
  // pass. Call is a plain function pointer, so the lambdas given to it cannot capture.
  return {"", "", {}, {}, [Call](TScriptContext& c, const TStep&) { Call(c.Editor); }};
}

// An operation on the step's arguments.
TScriptCommand With(std::string Args, std::function<void(TEditor&, const TStep&)> Call,
                    std::function<std::string(const TStep&)> Check = {}) {
  // No optional words and no flags: the step must carry exactly one word per letter of Args.
  // CheckStep calls Check only after those words fit their kinds, so Check may read them without
  // testing their number or quoting.
  return {std::move(Args),
          "",
          {},
          std::move(Check),
          [Call = std::move(Call)](TScriptContext& c, const TStep& s) { Call(c.Editor, s); }};
}

// Prints one line of its own, ahead of the state line that the run prints after the step.
void ShowStep(TScriptContext& Context, const TStep& Step) {
  TEditor& editor = Context.Editor;
  if (Step.Text(1) == "seltext") {
    tool::Print("seltext ");
    PrintHex(editor.SelText());
  } else if (Step.Text(1) == "clip") {
    TClipboard& clip = Context.Headless.Clipboard();
    tool::Print("clip ");
    PrintHex(clip.AsText());
    tool::Print(clip.HasFormat(TEditor::BoxFormat()) ? " box 1" : " box 0");
  } else {
    // Only "token" can arrive here, since the table's check for show refuses other words. A new
    // word accepted there needs its own branch here, or it prints as a token.
    std::string token;
    int kind = 0;
    editor.GetTokenAtCaret(token, kind);
    tool::Print("token ");
    tool::PrintNumber(kind);
    tool::Print(' ');
    PrintHex(token);
  }
  tool::Print('\n');
}

// Press on the selection's first cell, past the threshold, to the target,
// release (or Escape, or a release outside the window).
void DragStep(TScriptContext& Context, const TStep& Step) {
  TEditor& editor = Context.Editor;
  // Client x one pixel inside the column's cell: with TextLeft 10, TopCol 2 and ColWidth 8, column
  // 5 gives 10 + 3 * 8 + 1 = 35. TopCol is read on each call, so a view scrolled between two calls
  // is allowed for.
  auto x = [&](int Col) {
    return editor.TextLeft() + (Col - editor.TopCol()) * editor.ColWidth() + 1;
  };
  auto y = [&](int Row) {
    return editor.TextTop() + (Row - editor.TopRow()) * editor.RowHeight() + 1;
  };
  const bool copy = Step.HasFlag("copy");
  // With nothing selected or the press refused, both moves are skipped, but the cursor line is
  // still printed and the ending below still runs.
  if (editor.Selected() && editor.SelDragPress(x(editor.SelLeftCol()), y(editor.SelTopRow()))) {
    editor.SelDragMove(x(editor.SelLeftCol()) + editor.ColWidth(), y(editor.SelTopRow()), copy);
    // The step gives the row first and the column second, hence Number(2) for x.
    editor.SelDragMove(x(Step.Number(2)), y(Step.Number(1)), copy);
  }
  const TEditorCursors& cursors = editor.Caret().Cursors();
  const TCursor shown = Context.Headless.AppliedCursor();
  // Worked out before the release, so it shows the drag under way, while the step's state line
  // shows what is left after it. The cursor counts only in drag state 2: 4 for copying, 3 for
  // moving, 0 for anything else.
  const int kind = editor.SelDragState() != 2           ? 0
                   : shown == cursors.DragSelCopyCursor ? 4
                   : shown == cursors.DragSelCursor     ? 3
                                                        : 0;
  tool::Print("cursor ");
  tool::PrintNumber(kind);
  tool::Print(" drag ");
  tool::PrintNumber(editor.SelDragState());
  tool::Print('\n');
  // If both flags are given, escape wins. Without either, the release lands on the cell where the
  // caret now stands, which is not read from the step's target.
  if (Step.HasFlag("escape"))
    editor.SelDragEscape();
  else if (Step.HasFlag("outside"))
    editor.SelDragRelease(-1, -1, copy);
  else
    editor.SelDragRelease(x(editor.Col()), y(editor.Row()), copy);
}

void SetClipStep(TScriptContext& Context, const TStep& Step) {
  TClipboard& clip = Context.Headless.Clipboard();
  clip.Open();
  clip.SetAsText(Step.Text(1));
  if (Step.HasFlag("box")) {
    // The block is the same text with a zero byte after it, so "ab" is stored as three bytes. Its
    // format is the one that show clip reports as box 0 or 1.
    std::string block = Step.Text(1);
    block.push_back('\0');
    clip.SetBuffer(TEditor::BoxFormat(), block);
  }
  clip.Close();
}

}  // namespace

// Entries are assigned by name, so registering a name twice keeps the later one without notice;
// the groups that Commands() adds after this one can replace an entry too.
void AddEditCommands(TCommandTable& Table) {
  Table["DeleteSelection"] = Plain([](TEditor& e) { e.DeleteSelection(); });
  Table["Backspace"] = Plain([](TEditor& e) { e.BackspaceEdit(); });
  Table["Delete"] = Plain([](TEditor& e) { e.DeleteEdit(); });
  Table["Enter"] = Plain([](TEditor& e) { e.EnterEdit(); });
  Table["Tab"] = Plain([](TEditor& e) { e.TabEdit(); });
  Table["Undo"] = Plain([](TEditor& e) { e.Undo(); });
  Table["Redo"] = Plain([](TEditor& e) { e.Redo(); });
  Table["StartSelection"] = Plain([](TEditor& e) { e.StartSelection(); });
  Table["UpdateSelection"] = Plain([](TEditor& e) { e.UpdateSelection(); });
  Table["CancelSelection"] = Plain([](TEditor& e) { e.CancelSelection(); });
  Table["SelectAll"] = Plain([](TEditor& e) { e.SelectAll(); });
  Table["SelectTokenAtCaret"] = Plain([](TEditor& e) { e.SelectTokenAtCaret(); });
  Table["CopyToClipboard"] = Plain([](TEditor& e) { e.CopyToClipboard(); });
  Table["CutToClipboard"] = Plain([](TEditor& e) { e.CutToClipboard(); });
  Table["PasteFromClipboard"] = Plain([](TEditor& e) { e.PasteFromClipboard(); });

  Table["SetRowCol"] =
      With("NN", [](TEditor& e, const TStep& s) { e.SetRowCol(s.Number(1), s.Number(2)); });
  // Words[0] is the command's name, so arguments count from 1.
  Table["SelStart"] = With("N", [](TEditor& e, const TStep& s) { e.SetSelStart(s.Number(1)); });
  Table["SelLength"] = With("N", [](TEditor& e, const TStep& s) { e.SetSelLength(s.Number(1)); });
  // Any number but 0 turns overwriting on, negative ones included.
  Table["SetOverwriteMode"] =
      With("N", [](TEditor& e, const TStep& s) { e.SetOverwriteMode(s.Number(1) != 0); });
  Table["SelectionMode"] = With(
      "W",
      [](TEditor& e, const TStep& s) {
        e.SetSelectionMode(s.Text(1) == "smBox" ? smBox : smNormal);
      },
      [](const TStep& s) -> std::string {
        // The match is exact, case included. The run relies on it, as it takes every word other
        // than smBox for smNormal.
        if (s.Text(1) != "smNormal" && s.Text(1) != "smBox")
          return "SelectionMode: smNormal or smBox expected";
        return {};
      });
  Table["InsertTypedText"] =
      With("S", [](TEditor& e, const TStep& s) { e.InsertTypedText(s.Text(1)); });
  Table["ReplaceSelection"] =
      With("S", [](TEditor& e, const TStep& s) { e.ReplaceSelection(s.Text(1)); });
  Table["InsertBox"] = With("S", [](TEditor& e, const TStep& s) { e.InsertBox(s.Text(1)); });
  Table["StartRowSelection"] =
      With("N", [](TEditor& e, const TStep& s) { e.StartRowSelection(s.Number(1)); });
  Table["ExtendRowSelection"] =
      With("N", [](TEditor& e, const TStep& s) { e.ExtendRowSelection(s.Number(1)); });
  Table["MoveSelectionTo"] =
      With("NN", [](TEditor& e, const TStep& s) { e.MoveSelectionTo(s.Number(1), s.Number(2)); });
  Table["CopySelectionTo"] =
      With("NN", [](TEditor& e, const TStep& s) { e.CopySelectionTo(s.Number(1), s.Number(2)); });

  // "select 1 2 3 4" starts at row 1, column 2 and extends to row 3, column 4. The caret must
  // stand on the first cell before StartSelection and on the second before UpdateSelection. The
  // selection mode is left as it was.
  Table["select"] = With("NNNN", [](TEditor& e, const TStep& s) {
    e.SetRowCol(s.Number(1), s.Number(2));
    e.StartSelection();
    e.SetRowCol(s.Number(3), s.Number(4));
    e.UpdateSelection();
  });
  Table["drag"] = {"NN", "", {"copy", "escape", "outside"}, {}, DragStep};
  Table["setclip"] = {"S", "", {"box"}, {}, SetClipStep};
  Table["show"] = {"W",
                   "",
                   {},
                   [](const TStep& s) -> std::string {
                     if (s.Text(1) != "seltext" && s.Text(1) != "clip" && s.Text(1) != "token")
                       return "show: seltext, clip or token expected";
                     return {};
                   },
                   ShowStep};
  // With a null editor the setting is only checked, while the script is being read; the run then
  // applies the same pair and drops the returned text.
  Table["set"] = {
      "WW",
      "",
      {},
      [](const TStep& s) { return ApplySetting(nullptr, s.Text(1), s.Text(2)); },
      [](TScriptContext& c, const TStep& s) { ApplySetting(&c.Editor, s.Text(1), s.Text(2)); }};
}

}  // namespace tarn::dump::script
