// The commands of tarn-dump script: each registers by name what its words
// are and what it does. A step is checked against its command when the
// script is read, so that a bad script is refused before anything runs, and
// is run later on the editor of the run.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/window/form.h"
#include "tools/tarn-dump/script_words.h"

namespace tarn {
class TEditor;
class THeadlessPlatform;
class THeadlessWindow;
}  // namespace tarn

namespace tarn::dump::script {

// What the steps of a run act on, and what the input steps keep between
// them: the keys held down (by a repeating key) and the left button.
struct TScriptContext {
  TEditor& Editor;
  THeadlessPlatform& Headless;
  bool LeftButtonDown = false;
  std::set<int> HeldKeys;

  // The editor's window now (a style change may have made a new one).
  THeadlessWindow& Window() const;
  // Sends a message to the editor's window, as SendMessage does.
  LRESULT Send(uint32_t Msg, WPARAM WParam, LPARAM LParam) const;
};

// The form the editor sits on. It answers the wheel as the program's main
// window does: each WM_MOUSEWHEEL the editor passes up scrolls it by three
// lines, up when wParam read as a signed 32-bit number is positive, else down.
class TWheelForm : public TForm {
 public:
  TEditor* Editor = nullptr;
  void WndProc(TMessage& Message) override;
};

struct TScriptCommand {
  // The words after the name: N a number, S a string in double quotes, W a
  // bare word, A any word (the command's Check reads it); Optional the same
  // for those that may follow.
  std::string Args;
  std::string Optional;
  // The bare words accepted after the arguments, in any order.
  std::vector<std::string> Flags;
  // A check of its own once the words fit; empty when the step is fine.
  std::function<std::string(const TStep&)> Check;
  // Runs the step; the lines it prints come before the step's state line.
  std::function<void(TScriptContext&, const TStep&)> Run;
};

using TCommandTable = std::map<std::string, TScriptCommand>;

// Every command of the tool.
const TCommandTable& Commands();

// The step against its command; empty when it fits, else why not.
std::string CheckStep(const TStep& Step);

// The groups of commands, each in a file of its own.
void AddEditCommands(TCommandTable& Table);
void AddInputCommands(TCommandTable& Table);
void AddMessageCommands(TCommandTable& Table);
void AddMenuCommands(TCommandTable& Table);

// After any step: each popup menu that opened during it (items and states).
void PrintMenuOpenings(TScriptContext& Context, size_t Since);

}  // namespace tarn::dump::script
