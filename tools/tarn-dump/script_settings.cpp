// The settings of tarn-dump script by name.
#include "tools/tarn-dump/script_settings.h"

#include <functional>
#include <map>

#include "editor/control/editor.h"
#include "editor/settings/view_info.h"
#include "tools/tarn-dump/script_words.h"

namespace tarn::dump::script {
namespace {

// A setting: the value parsed into N (false when it does not fit), then
// applied when there is an editor.
struct TSetting {
  // Parses Value; empty when it fits.
  std::function<std::string(const std::string& Name, const std::string& Value, int& N)> Parse;
  // Gets the N that Parse stored, so it may run only after Parse has returned an empty string.
  std::function<void(TEditor& Editor, int N)> Apply;
};

// The range test runs only once ParseInt has succeeded. Since ParseInt also reads hex, 0x1 passes
// as 1.
std::string Boolean(const std::string& Name, const std::string& Value, int& N) {
  if (!ParseInt(Value, N) || (N != 0 && N != 1)) return Name + ": 0 or 1 expected";
  return {};
}

// Checks only that the value is an int; negative numbers pass too and reach Apply as they are.
std::string Number(const std::string& Name, const std::string& Value, int& N) {
  if (!ParseInt(Value, N)) return Name + ": a number expected";
  return {};
}

// A parser for one of the names, N its position.
auto OneOf(std::vector<std::string> Names, std::string Expected) {
  // The closure owns its names and text because it is kept in the static table, long after the
  // call to OneOf has returned.
  return [Names = std::move(Names), Expected = std::move(Expected)](
             const std::string& Name, const std::string& Value, int& N) -> std::string {
    for (size_t i = 0; i < Names.size(); ++i)
      if (Value == Names[i]) {
        // The position is the value Apply receives: "ssVertical" is third in its list and gives 2.
        // ScrollBars casts that number straight to TScrollStyle, so its names must stay in the
        // order of the enum's values.
        N = static_cast<int>(i);
        return {};
      }
    // The comparison is exact, case included, and N is left untouched when no name matches.
    return Name + ": " + Expected + " expected";
  };
}

// A switch of the caret settings.
TSetting CaretFlag(bool TEditorCaret::*Field) {
  // The member pointer is captured by value, so one lambda body serves every caret switch; Boolean
  // has already limited N to 0 or 1.
  return {Boolean, [Field](TEditor& e, int N) { e.Caret().*Field = N == 1; }};
}

// Built on the first call and shared by later ones. A new setting needs just an entry here,
// pairing a parser with an Apply that understands the N it yields.
const std::map<std::string, TSetting>& Settings() {
  static const std::map<std::string, TSetting> settings = {
      {"Caret.AutoCursor", CaretFlag(&TEditorCaret::AutoCursor)},
      {"Caret.AutoIndent", CaretFlag(&TEditorCaret::AutoIndent)},
      {"Caret.BackSpaceUnIndent", CaretFlag(&TEditorCaret::BackSpaceUnIndent)},
      {"Caret.FreeCaret", CaretFlag(&TEditorCaret::FreeCaret)},
      {"Caret.InTab", CaretFlag(&TEditorCaret::InTab)},
      {"Caret.KeepCaret", CaretFlag(&TEditorCaret::KeepCaret)},
      {"Caret.LockScroll", CaretFlag(&TEditorCaret::LockScroll)},
      {"Caret.NextLine", CaretFlag(&TEditorCaret::NextLine)},
      {"Caret.PrevSpaceIndent", CaretFlag(&TEditorCaret::PrevSpaceIndent)},
      {"Caret.RowSelect", CaretFlag(&TEditorCaret::RowSelect)},
      {"Caret.SelMove", CaretFlag(&TEditorCaret::SelMove)},
      {"Caret.SoftTab", CaretFlag(&TEditorCaret::SoftTab)},
      {"Caret.TabIndent", CaretFlag(&TEditorCaret::TabIndent)},
      {"Caret.TabSpaceCount", {Number, [](TEditor& e, int N) { e.Caret().SetTabSpaceCount(N); }}},
      {"Caret.SelDragMode",
       {OneOf({"dmManual", "dmAutomatic"}, "dmManual or dmAutomatic"),
        [](TEditor& e, int N) { e.Caret().SelDragMode = N == 0 ? dmManual : dmAutomatic; }}},
      {"ReadOnly", {Boolean, [](TEditor& e, int N) { e.SetReadOnly(N == 1); }}},
      {"WantTabs", {Boolean, [](TEditor& e, int N) { e.WantTabs = N == 1; }}},
      {"WantReturns", {Boolean, [](TEditor& e, int N) { e.WantReturns = N == 1; }}},
      {"ScrollBars",
       {OneOf({"ssNone", "ssHorizontal", "ssVertical", "ssBoth"},
              "ssNone, ssHorizontal, ssVertical or ssBoth"),
        [](TEditor& e, int N) { e.SetScrollBars(static_cast<TScrollStyle>(N)); }}},
      {"View.Url", {Boolean, [](TEditor& e, int N) { e.View().SetUrl(N == 1); }}},
      {"View.Mail", {Boolean, [](TEditor& e, int N) { e.View().SetMail(N == 1); }}},
  };
  return settings;
}

}  // namespace

// Looks the name up, parses the value, then applies it; the first failure returns its message and
// leaves the editor unchanged.
std::string ApplySetting(TEditor* Editor, const std::string& Name, const std::string& Value) {
  auto it = Settings().find(Name);
  if (it == Settings().end()) return "unknown setting " + Name;
  int n = 0;
  // Parsing comes before the test for an editor, so a bad value is reported even when there is
  // none to apply it to.
  if (std::string e = it->second.Parse(Name, Value, n); !e.empty()) return e;
  if (Editor) it->second.Apply(*Editor, n);
  return {};
}

}  // namespace tarn::dump::script
