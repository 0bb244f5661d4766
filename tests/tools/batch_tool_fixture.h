#pragma once
// The batch tool as a user runs it: the built binary (its path in NIVORA_BATCH_TOOL, set by
// ctest), run in a temporary folder of its own with its output, errors and exit status kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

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

  std::string tool_;
  fs::path dir_;
};

}  // namespace toolstest
