#pragma once
// The batch tool as a user runs it: the built binary (its path in NIVORA_BATCH_TOOL, set by
// ctest), run in a temporary folder of its own with its output, errors and exit status kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace toolstest {

namespace fs = std::filesystem;

struct ToolRun {
  int exitCode = -1;   // -1: ended by a signal
  int termSignal = 0;  // the signal that ended it, 0 for none
  std::string out, err;
};

class BatchToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tool = std::getenv("NIVORA_BATCH_TOOL");
    if (!tool || !*tool) GTEST_SKIP() << "NIVORA_BATCH_TOOL not set (run through ctest)";
    tool_ = tool;
    dir_ = fs::temp_directory_path() / ("nivora-batch-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  static std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path writeInput(const std::string& content, const std::string& name = "in.txt") {
    const fs::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  // Runs the tool with the arguments; `stdinFile` (when not empty) is fed to standard input.
  ToolRun run(const std::string& args, const fs::path& stdinFile = {}) {
    return runRedirected(args, stdinFile.empty() ? "</dev/null" : "<'" + stdinFile.string() + "'");
  }

  // Runs the tool with the shell's redirections after the output's and the errors' own ("<&-"
  // closes standard input, ">/dev/full" makes every write of the output fail).
  ToolRun runRedirected(const std::string& args, const std::string& redirections) {
    const std::string command = "'" + tool_ + "' " + args + " >'" + (dir_ / "out").string() + "' 2>'" +
                                (dir_ / "err").string() + "' " + redirections;
    const int status = std::system(command.c_str());
    ToolRun r;
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.termSignal = WTERMSIG(status);
    r.out = readFile(dir_ / "out");
    r.err = readFile(dir_ / "err");
    return r;
  }

  // Runs the tool with its output on a pipe; once it has written its first line, sends it the
  // signal and reads on until the tool closes its output.
  ToolRun runSignalledAfterFirstLine(const std::string& args, int signal) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
      ADD_FAILURE() << "no pipe";
      return {};
    }
    const std::string command = "exec '" + tool_ + "' " + args + " 2>'" + (dir_ / "err").string() + "' </dev/null";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(pipeEnds[1], STDOUT_FILENO);
      ::close(pipeEnds[0]);
      ::close(pipeEnds[1]);
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipeEnds[1]);
    ToolRun r;
    bool signalled = false;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) break;
      r.out.append(buffer, static_cast<std::size_t>(n));
      if (!signalled && r.out.find('\n') != std::string::npos) {
        ::kill(pid, signal);
        signalled = true;
      }
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.termSignal = WTERMSIG(status);
    r.err = readFile(dir_ / "err");
    EXPECT_TRUE(signalled) << "the tool wrote no line";
    return r;
  }

  // Starts the tool with its output and errors in files of the folder; returns its process id.
  pid_t start(const std::string& args) {
    const std::string command = "exec '" + tool_ + "' " + args + " >'" + (dir_ / "out").string() + "' 2>'" +
                                (dir_ / "err").string() + "' </dev/null";
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }

  // True once the process has `file` open; false when it ended first.
  static bool waitUntilItHasOpen(pid_t pid, const fs::path& file) {
    const fs::path wanted = fs::canonical(file);
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (;;) {
      std::error_code ec;
      for (const auto& fd : fs::directory_iterator(fds, ec)) {
        std::error_code gone;
        if (fs::read_symlink(fd.path(), gone) == wanted) return true;
      }
      if (ec) return false;  // the process has ended
      int status = 0;
      if (::waitpid(pid, &status, WNOHANG) == pid) return false;
      ::usleep(1000);
    }
  }

  // The end of a started tool, waited for; one that lives on after `patience` is killed, and its
  // run says so with the signal SIGKILL.
  ToolRun finish(pid_t pid, std::chrono::seconds patience = std::chrono::seconds(120)) {
    ToolRun r;
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > giveUp) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        break;
      }
      ::usleep(1000);
    }
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.termSignal = WTERMSIG(status);
    r.out = readFile(dir_ / "out");
    r.err = readFile(dir_ / "err");
    return r;
  }

  std::string tool_;
  fs::path dir_;
};

}  // namespace toolstest
