#pragma once
// The batch tool as a user runs it: the built binary (its path in NIVORA_BATCH_TOOL, set by
// ctest), run in a temporary folder of its own with its output, errors and exit status kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace toolstest {

namespace fs = std::filesystem;

struct ToolRun {
  int exitCode = -1;  // -1: ended by a signal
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
    r.err = readFile(dir_ / "err");
    EXPECT_TRUE(signalled) << "the tool wrote no line";
    return r;
  }

  std::string tool_;
  fs::path dir_;
};

}  // namespace toolstest
