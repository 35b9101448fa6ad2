/*
 * Runs a built program from PIMBROOK_PROGRAM_DIR in a forked child, with pipes for stdin, stdout
 * and stderr and an optional working directory. The parent uses poll to write the input and read
 * both outputs in one loop, so no pipe fills and stalls the child. It then waits for the child and
 * returns the collected output with the exit status.
 */
#include "tests/support/run_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace pimbrook::testing {

ProgramResult RunProgram(const std::string& name, const std::vector<std::string>& arguments,
                         const std::string& input, const std::string& workingDirectory) {
  ProgramResult result;
  int in[2], out[2], err[2];
  // If a pipe cannot be made, the result comes back untouched and no child is started.
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return result;
  const std::string path = std::string(PIMBROOK_PROGRAM_DIR) + "/" + name;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    dup2(err[1], 2);
    // After dup2 the original descriptors are closed, so the child holds only its standard
    // streams.
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    // Exit status 126 marks a failed chdir, and 127 a failed execv.
    if (!workingDirectory.empty() && chdir(workingDirectory.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execv(path.c_str(), argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // Feed the input and collect both outputs without either pipe filling up.
  std::size_t written = 0;
  // Non-blocking writes return once the pipe is full instead of holding up the loop.
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  if (input.empty()) {
    close(in[1]);
    // With no input, stdin closes at once and the child sees end of file; -1 makes poll skip that
    // entry.
    in[1] = -1;
  }
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen || in[1] >= 0) {
    pollfd fds[3] = {
        {outOpen ? out[0] : -1, POLLIN, 0}, {errOpen ? err[0] : -1, POLLIN, 0}, {in[1], POLLOUT, 0}};
    // The loop stops after 60 s with no activity, or on a poll error.
    if (poll(fds, 3, 60000) <= 0) break;
    char buffer[4096];
    for (int i = 0; i < 2; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
      const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      // A read of 0 or less marks that stream closed, so it drops out of the next poll.
      if (n <= 0) {
        (i == 0 ? outOpen : errOpen) = false;
      } else {
        (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      }
    }
    if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(in[1], input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      // Closing stdin on a write error or once all input is sent gives the child end of file.
      if (n < 0 || written == input.size()) {
        close(in[1]);
        in[1] = -1;
      }
    }
  }
  close(out[0]);
  close(err[0]);
  if (in[1] >= 0) close(in[1]);
  int status = 0;
  waitpid(pid, &status, 0);
  // A child killed by a signal reports -1.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace pimbrook::testing
