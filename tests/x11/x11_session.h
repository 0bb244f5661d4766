#pragma once
// A private X server (Xvfb) with a window manager (openbox) for the tests of what only a real window
// system does: the window manager's close request, input that arrives during a long run, where
// windows open. It picks a free display itself, so several test runs on one machine do not collide;
// its screen is 1280x1024 unless NIVORA_X11_SCREEN gives another size ("1280x800").
#include <sys/types.h>

#include <string>
#include <vector>

namespace x11test {

class X11Session {
 public:
  // Starts the server and the window manager; on failure `error()` says why and nothing runs.
  X11Session();
  ~X11Session();
  X11Session(const X11Session&) = delete;
  X11Session& operator=(const X11Session&) = delete;

  bool running() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  // ":N", also put into the environment as DISPLAY.
  const std::string& display() const { return display_; }

  // Runs a tool on the display (wmctrl, xdotool) and returns its exit status; -1 when it could
  // not run.
  static int run(const std::vector<std::string>& command);

 private:
  bool start();
  static pid_t spawn(const std::vector<std::string>& command, int keepOpenFd);

  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace x11test
