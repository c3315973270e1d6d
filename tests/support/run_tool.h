// Runs a built program as a child process and captures what it prints, for
// tests that check a tool's output, its one-line errors and its exit status.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

namespace tarn::test {

struct TToolRun {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Quotes one word for /bin/sh, so paths and arguments reach the tool unchanged.
inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs argv[0] with the rest as its arguments, without a shell, so arguments
// arrive as raw bytes. Stdin comes from stdinFile when one is named.
inline TToolRun RunProgram(const std::vector<std::string>& argv,
                           const std::string& stdinFile = "") {
  TToolRun run;
  if (argv.empty()) return run;
  std::vector<std::string> copy(argv);
  std::vector<char*> args;
  for (std::string& a : copy) args.push_back(a.data());
  args.push_back(nullptr);
  int out[2], err[2];
  if (pipe(out) != 0) return run;
  if (pipe(err) != 0) {
    close(out[0]), close(out[1]);
    return run;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    if (!stdinFile.empty()) {
      const int in = open(stdinFile.c_str(), O_RDONLY);
      if (in < 0) _exit(127);
      dup2(in, 0);
      close(in);
    }
    dup2(out[1], 1);
    dup2(err[1], 2);
    close(out[0]), close(err[0]), close(out[1]), close(err[1]);
    execv(args[0], args.data());
    _exit(127);
  }
  close(out[1]), close(err[1]);
  if (pid < 0) {
    close(out[0]), close(err[0]);
    return run;
  }
  // Drain both pipes together: a tool that fills one while we wait on the
  // other would otherwise block forever.
  pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
  std::string* sinks[2] = {&run.out, &run.err};
  int live = 2;
  char buffer[1 << 16];
  while (live > 0) {
    if (poll(fds, 2, -1) < 0) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<size_t>(n));
      } else if (n < 0 && errno == EINTR) {
        continue;
      } else {
        close(fds[i].fd);
        fds[i].fd = -1;
        --live;
      }
    }
  }
  for (const pollfd& f : fds)
    if (f.fd >= 0) close(f.fd);
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return run;
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// Runs a command line through /bin/sh, for callers that write their
// arguments as one already-quoted string.
inline TToolRun RunShell(const std::string& command, const std::string& stdinFile = "") {
  return RunProgram({"/bin/sh", "-c", command}, stdinFile);
}

}  // namespace tarn::test
