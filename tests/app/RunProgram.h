#pragma once
// Runs one of the game's programs as a user would from a shell, and keeps what it printed
// and how it ended.
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace varnok::test {

struct ProgramRun {
  int status = -1;  // the exit code; -1 when the program did not exit by itself
  std::string out;  // what it printed, on the streams `command` sends to the pipe
};

// `command` is a shell command line; append " 2>&1" to keep the errors too.
inline ProgramRun RunProgram(const std::string& command) {
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// A value for the shell, in single quotes.
inline std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

}  // namespace varnok::test
