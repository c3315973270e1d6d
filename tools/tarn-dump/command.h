// Subcommands of tarn-dump. Each lives in a file of its own and registers itself
// with a static TDumpCommand, so adding one touches no other file.
//
// Output goes through tool::Print / tool::Write (tools/common/tool_io.h);
// main runs every subcommand through tool::RunTool, so a failed write, a
// failed final flush, a read error and running out of memory end any
// subcommand with one line on stderr and status 2.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editor/settings/wrap_option.h"
#include "editor/text/end_kind.h"
#include "tools/common/tool_io.h"

namespace tarn::dump {

// Runs a subcommand with the arguments after its name; returns the exit status.
using TDumpMain = int (*)(const std::vector<std::string>& args);

struct TDumpCommand {
  TDumpCommand(const char* name, const char* usage, TDumpMain main);
};

// Reads a whole file as bytes; false when it cannot be opened or read to
// its end (a directory, a read error).
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Writes a one-line error on stderr and returns the exit status for bad input (2).
int Fail(const std::string& message);

// Lower-case hex of a byte string, no separators.
std::string Hex(const std::string& bytes);
// The same, printed (tool::Print) without building the whole string.
void PrintHex(std::string_view bytes);

// The rows' wrap switches the dumps share: --word-break, --leading, --hang
// and --follow-ret-mark. True when Arg is one of them, now set in Option.
bool ApplyWrapSwitch(const std::string& Arg, TEditorWrapOption& Option);

// A row's end kind as the dumps print it: break, wrapped, end, none.
inline const char* EndKindName(TEndKind Kind) {
  switch (Kind) {
    case ekLineBreak:
      return "break";
    case ekWrapped:
      return "wrapped";
    case ekEndOfText:
      return "end";
    default:
      return "none";
  }
}

}  // namespace tarn::dump
