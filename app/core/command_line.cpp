/*
 * Takes one raw command line apart in a single left-to-right scan. The program's path is stepped
 * over first, then each round skips blanks and collects one argument up to an unquoted blank or
 * the end. Both steps take a lead byte and its follower together, so the follower is never tested
 * as a quote, blank or backslash.
 */
#include "app/core/command_line.h"

#include "editor/text/lead_bytes.h"

namespace tarn {
namespace {

bool IsBlank(char C) {
  return C == ' ' || C == '\t';
}

// Where the arguments start: after the program's path and the blanks after it.
std::size_t SkipProgramPath(std::string_view Line) {
  std::size_t i = 0;
  if (i < Line.size() && Line[i] == '"') {
    ++i;
    while (i < Line.size() && Line[i] != '"')
      i += IsLeadByte(Line[i]) && i + 1 < Line.size() ? 2 : 1;
    if (i < Line.size()) ++i;
  } else {
    while (i < Line.size() && !IsBlank(Line[i]))
      i += IsLeadByte(Line[i]) && i + 1 < Line.size() ? 2 : 1;
  }
  return i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view Line) {
  std::vector<std::string> args;
  std::size_t i = SkipProgramPath(Line);
  for (;;) {
    while (i < Line.size() && IsBlank(Line[i])) ++i;
    if (i >= Line.size()) break;
    std::string arg;
    bool quoted = false;
    while (i < Line.size() && (quoted || !IsBlank(Line[i]))) {
      const char c = Line[i];
      if (IsLeadByte(c) && i + 1 < Line.size()) {
        arg.append(Line.substr(i, 2));
        i += 2;
      } else if (c == '\\') {
        std::size_t n = 0;
        while (i < Line.size() && Line[i] == '\\') ++n, ++i;
        // Three backslashes and a quote give 3 / 2 = 1 backslash and a literal quote; after two,
        // the quote stays unread and the next round toggles the group.
        if (i < Line.size() && Line[i] == '"') {
          arg.append(n / 2, '\\');
          if (n % 2 == 1) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(n, '\\');
        }
      } else if (c == '"') {
        // Inside quotes, "" is one literal quote and the group goes on.
        if (quoted && i + 1 < Line.size() && Line[i + 1] == '"') {
          arg += '"';
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += c;
        ++i;
      }
    }
    // A bare pair of quotes still gives an empty argument.
    args.push_back(std::move(arg));
  }
  return args;
}

}  // namespace tarn
