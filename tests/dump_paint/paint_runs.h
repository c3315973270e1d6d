// What the tarn-dump paint tests share: a text written to a file of its own
// for one run, and the cell lines of a run's output.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace tarn::test {

// A file holding Text, removed with this.
class TTextFile {
 public:
  explicit TTextFile(const std::string& Text) {
    const int fd = mkstemp(FPath);
    if (fd < 0) return;
    FWritten = write(fd, Text.data(), Text.size()) == static_cast<ssize_t>(Text.size());
    close(fd);
  }
  ~TTextFile() { unlink(FPath); }
  TTextFile(const TTextFile&) = delete;
  TTextFile& operator=(const TTextFile&) = delete;

  bool Written() const { return FWritten; }
  // The path quoted for the shell.
  std::string Quoted() const { return "'" + std::string(FPath) + "'"; }

 private:
  char FPath[32] = "/tmp/tarn-dump-paint-XXXXXX";
  bool FWritten = false;
};

// The "cell" lines after the line "after" (or of the whole output when
// there is none).
inline std::vector<std::string> CellLines(const std::string& Out) {
  std::vector<std::string> cells;
  std::istringstream in(Out);
  std::string line;
  bool after = Out.find("\nafter\n") == std::string::npos;
  while (std::getline(in, line)) {
    if (line == "after") after = true;
    if (after && line.rfind("cell\t", 0) == 0) cells.push_back(line);
  }
  return cells;
}

}  // namespace tarn::test
