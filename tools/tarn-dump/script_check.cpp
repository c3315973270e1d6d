// The command table of tarn-dump script, and the check of a step's words
// against its command.
#include "tools/tarn-dump/script_commands.h"

namespace tarn::dump::script {
namespace {

// Word W against its kind: N, S or W; empty when it fits.
std::string CheckWord(const std::string& Name, char Kind, const TWord& W) {
  int n = 0;
  if (Kind == 'N' && (W.Quoted || !ParseInt(W.Text, n))) return Name + ": bad number " + W.Text;
  if (Kind == 'S' && !W.Quoted) return Name + ": a string in double quotes expected";
  if (Kind == 'W' && W.Quoted) return Name + ": a word expected";
  return {};
}

bool IsFlag(const TScriptCommand& Command, const TWord& W) {
  if (W.Quoted) return false;
  for (const std::string& f : Command.Flags)
    if (W.Text == f) return true;
  return false;
}

}  // namespace

const TCommandTable& Commands() {
  static const TCommandTable table = [] {
    TCommandTable t;
    AddEditCommands(t);
    AddInputCommands(t);
    AddMessageCommands(t);
    AddMenuCommands(t);
    return t;
  }();
  return table;
}

std::string CheckStep(const TStep& Step) {
  const std::string& name = Step.Name();
  auto it = Commands().find(name);
  if (Step.Words[0].Quoted || it == Commands().end()) return "unknown command " + name;
  const TScriptCommand& command = it->second;
  const size_t want = command.Args.size();
  if (Step.Words.size() - 1 < want) return name + ": too few arguments";
  size_t i = 1;
  for (; i <= want; ++i)
    if (std::string e = CheckWord(name, command.Args[i - 1], Step.Words[i]); !e.empty()) return e;
  // Optional arguments as far as they go, up to the first flag.
  for (size_t k = 0; k < command.Optional.size() && i < Step.Words.size(); ++k, ++i) {
    if (IsFlag(command, Step.Words[i])) break;
    if (std::string e = CheckWord(name, command.Optional[k], Step.Words[i]); !e.empty()) return e;
  }
  for (; i < Step.Words.size(); ++i)
    if (!IsFlag(command, Step.Words[i])) return name + ": unexpected " + Step.Words[i].Text;
  return command.Check ? command.Check(Step) : std::string();
}

}  // namespace tarn::dump::script
