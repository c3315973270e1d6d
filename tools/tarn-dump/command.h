// Subcommands of tarn-dump. Each lives in a file of its own and registers itself
// with a static TDumpCommand, so adding one touches no other file.
#pragma once

#include <string>
#include <vector>

namespace tarn::dump {

// Runs a subcommand with the arguments after its name; returns the exit status.
using TDumpMain = int (*)(const std::vector<std::string>& args);

struct TDumpCommand {
  TDumpCommand(const char* name, const char* usage, TDumpMain main);
};

// Reads a whole file as bytes; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Writes a one-line error on stderr and returns the exit status for bad input (2).
int Fail(const std::string& message);

// Lower-case hex of a byte string, no separators.
std::string Hex(const std::string& bytes);

}  // namespace tarn::dump
