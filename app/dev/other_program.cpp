/*
 * Starts other programs with posix_spawnp, which looks them up on PATH and passes the arguments
 * straight through, and then waits for them. Start builds the null-ended argv and, for a quiet
 * run, points standard input, output and error at /dev/null. RunQuietly blocks until the child
 * ends. RunUntilStopped polls the child every 100 ms without blocking; once stop is set, it sends
 * SIGTERM and waits for the child to end.
 */
#include "other_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <thread>

extern char** environ;

namespace pimbrook::dev {

namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(100);

// The child's id, or -1; quiet sends its output to /dev/null.
pid_t Start(const std::vector<std::string>& arguments, bool quiet) {
  if (arguments.empty()) return -1;
  std::vector<char*> argv;
  // argv points into the strings of arguments, which outlive the spawn. The const_cast is needed
  // because posix_spawnp takes char pointers.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return -1;
  if (quiet) {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  }
  pid_t child = 0;
  // No spawn attributes are passed, and the child gets this program's environment.
  const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? child : -1;
}

// As a shell gives it: 128 and the signal's number for a program a signal ended.
int ExitStatus(int status) {
  // Example: a child ended by SIGTERM, signal 15, gives 143.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunQuietly(const std::vector<std::string>& arguments) {
  const pid_t child = Start(arguments, true);
  int status = 0;
  // Unlike RunUntilStopped, a child ended by a signal gives -1 here.
  if (child < 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunUntilStopped(const std::vector<std::string>& arguments, const std::atomic<bool>& stop) {
  const pid_t child = Start(arguments, false);
  if (child < 0) return -1;
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return ExitStatus(status);
    // On EINTR the wait is simply tried again on the next turn of the loop.
    if (ended < 0 && errno != EINTR) return 1;  // lost: nothing more to wait for
    // Stop is looked at only after the wait, so a child that has already ended reports its own
    // status instead of 0.
    if (stop) break;
    std::this_thread::sleep_for(kLookEvery);
  }
  // After the request to end, the wait blocks until the child has gone, and the run counts as done
  // with status 0.
  kill(child, SIGTERM);
  waitpid(child, &status, 0);
  return 0;
}

}  // namespace pimbrook::dev
