/*
 * Runs a private Xvfb server and an openbox window manager as child processes for the test
 * program, and runs the window tools on its display. start() finds the four tools on PATH, starts
 * Xvfb on a display it reports through a pipe, sets DISPLAY, then starts openbox and waits until
 * wmctrl answers. On any failure the constructor stops whatever already runs and leaves the reason
 * in error_. The destructor stops the window manager before the server.
 */
#include "x11/x11_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace x11test {

namespace {

// Looks in each PATH directory for an executable file of that name: with PATH "/usr/bin:/bin" it
// tries /usr/bin/Xvfb, then /bin/Xvfb; empty entries are skipped and an unset PATH finds nothing.
bool onPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string rest = path ? path : "";
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string dir = rest.substr(0, colon);
    if (!dir.empty() && ::access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (colon == std::string::npos) break;
    rest.erase(0, colon + 1);
  }
  return false;
}

// Asks the child to end, waits up to 50 × 20 ms (one second) for it, then kills it; pid becomes -1
// so a second call, as from the destructor after a failed start, does nothing.
void stop(pid_t& pid) {
  if (pid <= 0) return;
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (::waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  pid = -1;
}

}  // namespace

X11Session::X11Session() {
  if (!start()) {
    stop(windowManager_);
    stop(server_);
  }
}

X11Session::~X11Session() {
  stop(windowManager_);
  stop(server_);
}

pid_t X11Session::spawn(const std::vector<std::string>& command, [[maybe_unused]] int keepOpenFd) {
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  // keepOpenFd is inherited as it is: it is not close-on-exec.
  std::vector<char*> argv;
  for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int failed = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

int X11Session::run(const std::vector<std::string>& command) {
  const pid_t pid = spawn(command, -1);
  if (pid < 0) return -1;
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  // A tool ended by a signal counts as one that could not run.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool X11Session::start() {
  for (const char* tool : {"Xvfb", "openbox", "wmctrl", "xdotool"}) {
    if (!onPath(tool)) {
      error_ = std::string(tool) + " is not installed (scripts/bootstrap installs it)";
      return false;
    }
  }
  // The server writes the number of the display it found free into the pipe.
  int fds[2];
  if (::pipe(fds) != 0) {
    error_ = "no pipe";
    return false;
  }
  ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  // The screen's size: NIVORA_X11_SCREEN ("1280x800"), 1280x1024 without it.
  const char* size = std::getenv("NIVORA_X11_SCREEN");
  // Xvfb takes the screen as width x height x depth: "1280x800" becomes "1280x800x24".
  const std::string screen = std::string(size && *size ? size : "1280x1024") + "x24";
  server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, fds[1]);
  ::close(fds[1]);
  std::string number;
  pollfd wait{fds[0], POLLIN, 0};
  while (server_ > 0 && ::poll(&wait, 1, 20000) > 0) {
    char c = 0;
    // A newline ends the number; so does end of file, which comes once Xvfb exits because the
    // parent has closed its own copy of the write end.
    if (::read(fds[0], &c, 1) != 1 || c == '\n') break;
    number.push_back(c);
  }
  ::close(fds[0]);
  if (server_ < 0 || number.empty()) {
    error_ = "Xvfb did not start";
    return false;
  }
  display_ = ":" + number;
  ::setenv("DISPLAY", display_.c_str(), 1);

  windowManager_ = spawn({"openbox", "--sm-disable"}, -1);
  if (windowManager_ < 0) {
    error_ = "openbox did not start";
    return false;
  }
  // The window manager is up once it answers as one.
  for (int i = 0; i < 200; ++i) {
    if (run({"wmctrl", "-m"}) == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  error_ = "openbox did not take the display";
  return false;
}

}  // namespace x11test
