// The batch tool's --generate mode as a user runs it: the built binary, a real library file.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/library_store.h"
#include "batch/unusable_libraries.h"
#include "tools/batch_tool_fixture.h"

namespace {

namespace fs = std::filesystem;

using toolstest::ToolRun;

class BatchToolGenerate : public toolstest::BatchToolTest {
 protected:
  static std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

  static std::string puzzleOf(const std::string& line) {
    const std::string key = "{\"puzzle\":\"";
    return line.rfind(key, 0) == 0 ? line.substr(key.size(), 81) : std::string();
  }

  // Each line is the default object of its puzzle, as the grading mode writes it, plus "givens".
  void expectDefaultObjectsPlusGivens(const std::vector<std::string>& generated) {
    std::string puzzles;
    for (const std::string& line : generated) puzzles += puzzleOf(line) + "\n";
    std::ofstream(dir_ / "puzzles.txt") << puzzles;
    const std::vector<std::string> graded = lines(run("--log '" + (dir_ / "puzzles.txt").string() + "'").out);
    ASSERT_EQ(graded.size(), generated.size());
    for (std::size_t i = 0; i < generated.size(); ++i) {
      const std::string puzzle = puzzleOf(generated[i]);
      const auto givens = 81 - std::count(puzzle.begin(), puzzle.end(), '.');
      EXPECT_EQ(generated[i],
                graded[i].substr(0, graded[i].size() - 1) + ",\"givens\":" + std::to_string(givens) + "}");
      EXPECT_NE(generated[i].find("\"solutions\":1,"), std::string::npos);
    }
  }
};

TEST_F(BatchToolGenerate, SameSeedSamePuzzles) {
  for (const std::string mirrors : {"", " --supersymmetric"}) {
    const ToolRun a = run("--generate 4 --seed 12 --log" + mirrors);
    const ToolRun b = run("--generate 4 --seed 12 --log" + mirrors);
    ASSERT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.err, "");
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out, run("--generate 4 --seed 13 --log" + mirrors).out);
    const std::vector<std::string> generated = lines(a.out);
    ASSERT_EQ(generated.size(), 4u);
    expectDefaultObjectsPlusGivens(generated);
  }
}

TEST_F(BatchToolGenerate, LibraryRunStoresEveryAcceptedPuzzle) {
  const fs::path file = dir_ / "library.db";
  const ToolRun r = run("--generate 3 --seed 3 --supersymmetric --log --library '" + file.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> generated = lines(r.out);
  ASSERT_EQ(generated.size(), 3u);
  expectDefaultObjectsPlusGivens(generated);

  nivora::LibraryStore store(file.string());
  for (std::size_t i = 0; i < generated.size(); ++i) {
    const auto record = store.get(static_cast<nivora::LibraryRowId>(i + 1));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->stringa, puzzleOf(generated[i]));
    EXPECT_EQ(record->progressivo, 8371 + static_cast<int>(i));
    EXPECT_EQ(record->supersimmetrico, "s");
  }
  EXPECT_FALSE(store.get(4));

  // The same seed into another file stores the same puzzles.
  EXPECT_EQ(run("--generate 3 --seed 3 --supersymmetric --log --library '" + (dir_ / "again.db").string() + "'").out,
            r.out);
}

TEST_F(BatchToolGenerate, RejectsWhatItCannotDo) {
  const struct {
    std::string args;
    std::string errStart;
  } cases[] = {
      {"--generate 0", "nivora-batch: --generate takes a number of puzzles, 1 or more\nusage:"},
      {"--generate x", "nivora-batch: --generate takes a number of puzzles, 1 or more\nusage:"},
      {"--generate", "nivora-batch: --generate takes a number of puzzles, 1 or more\nusage:"},
      {"--generate 2 --seed -1", "nivora-batch: --seed takes a whole number\nusage:"},
      {"--generate 2 --library", "nivora-batch: --library takes a file name\nusage:"},
      {"--seed 4", "nivora-batch: --supersymmetric, --seed and --library go with --generate\nusage:"},
      {"--supersymmetric in.txt", "nivora-batch: --supersymmetric, --seed and --library go with --generate\nusage:"},
      {"--generate 2 in.txt", "nivora-batch: --generate reads no input file\nusage:"},
      {"--generate 2 --count", "nivora-batch: --count and --generate exclude each other\nusage:"},
      {"--count --generate 2 --library x.db", "nivora-batch: --count and --generate exclude each other\nusage:"},
  };
  for (const auto& c : cases) {
    const ToolRun r = run(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args;
    EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
  }
  const ToolRun unwritable = run("--generate 1 --library '" + (dir_ / "no" / "such" / "x.db").string() + "'");
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_EQ(unwritable.err.rfind("nivora-batch: cannot open the library ", 0), 0u) << unwritable.err;
}

// A library file that is damaged, or holds no library of this program, is refused with the reason
// before a puzzle is made, and stays as it was.
TEST_F(BatchToolGenerate, RefusesALibraryThatIsDamagedOrNoLibraryOfThisProgram) {
  int n = 0;
  for (const librarytest::UnusableLibrary& c : librarytest::unusableLibraries()) {
    SCOPED_TRACE(c.what);
    const fs::path file = dir_ / ("unusable-" + std::to_string(++n) + ".db");
    c.make(file.string());
    const std::string before = librarytest::libraryBytes(file.string());
    const ToolRun r = run("--generate 3 --seed 3 --library '" + file.string() + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "nivora-batch: cannot open the library " + file.string() + ": " +
                         (c.damaged ? "the library file is damaged" : "the file is not a library of this program") +
                         "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(librarytest::libraryBytes(file.string()) == before) << "the file was written";
  }
}

// An interrupt or a termination ends a long run after the puzzle in hand: every line written is a
// whole puzzle (stored, with a library), and the tool then dies by the signal, so that a shell
// script or make that ran it stops as well.
TEST_F(BatchToolGenerate, ARunEndedByASignalBeforeItsNumberSaysSo) {
  const struct {
    int signal;
    bool library;
  } cases[] = {
      {SIGINT, false},
      {SIGTERM, false},
      {SIGINT, true},
      {SIGTERM, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.library ? " with a library" : ""));
    const fs::path file = dir_ / ("interrupted-" + std::to_string(++n) + ".db");
    const ToolRun r = runSignalledAfterFirstLine(
        "--generate 1000000 --seed 7 --log" + (c.library ? " --library '" + file.string() + "'" : std::string()),
        c.signal);
    EXPECT_EQ(r.exitCode, -1) << r.err;
    EXPECT_EQ(r.termSignal, c.signal) << r.err;
    EXPECT_EQ(r.err, "");
    const std::vector<std::string> generated = lines(r.out);
    ASSERT_FALSE(generated.empty());
    EXPECT_EQ(r.out.back(), '\n');
    expectDefaultObjectsPlusGivens(generated);
    if (!c.library) continue;
    nivora::LibraryStore store(file.string());
    for (std::size_t i = 0; i < generated.size(); ++i) {
      const auto record = store.get(static_cast<nivora::LibraryRowId>(i + 1));
      ASSERT_TRUE(record);
      EXPECT_EQ(record->stringa, puzzleOf(generated[i]));
    }
    EXPECT_FALSE(store.get(static_cast<nivora::LibraryRowId>(generated.size() + 1)));
  }
}

// A library run whose results cannot be written stops after the first stored puzzle instead of
// filling the library unseen.
TEST_F(BatchToolGenerate, LibraryRunStopsWhenItsOutputCannotBeWritten) {
  const fs::path file = dir_ / "library.db";
  const ToolRun r = runRedirected("--generate 4 --seed 3 --library '" + file.string() + "'", ">/dev/full");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "nivora-batch: cannot write the results: No space left on device\n");
  nivora::LibraryStore store(file.string());
  EXPECT_TRUE(store.get(1));
  EXPECT_FALSE(store.get(2));
}

// Another program holds the library while the tool waits for it: an interrupt or a termination
// ends the wait and the tool, which dies by the signal and leaves the file as it was.
TEST_F(BatchToolGenerate, ASignalEndsAWaitForALibraryAnotherProgramHolds) {
  const fs::path file = dir_ / "library.db";
  { const nivora::LibraryStore made(file.string()); }
  const std::string before = librarytest::libraryBytes(file.string());
  SQLite::Database holder(file.string(), SQLite::OPEN_READWRITE);
  holder.exec("BEGIN EXCLUSIVE");
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    const pid_t tool = start("--generate 3 --seed 3 --library '" + file.string() + "'");
    ASSERT_TRUE(waitUntilItHasOpen(tool, file)) << "the tool ended before it opened the library";
    ::kill(tool, signal);
    const ToolRun r = finish(tool);
    EXPECT_EQ(r.termSignal, signal) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, "");
  }
  holder.exec("ROLLBACK");
  EXPECT_TRUE(librarytest::libraryBytes(file.string()) == before) << "the file was written";
}

// A second interrupt ends the tool at once, also when its orderly end cannot come: here its output
// is a pipe that no one reads, on which it waits to write a line.
TEST_F(BatchToolGenerate, ASecondInterruptEndsTheToolAtOnce) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::fcntl(ends[1], F_SETPIPE_SZ, 4096);
  const std::string command =
      "exec '" + tool_ + "' --generate 1000000 --seed 7 --log 2>'" + (dir_ / "err").string() + "' </dev/null";
  const pid_t tool = ::fork();
  if (tool == 0) {
    ::dup2(ends[1], STDOUT_FILENO);
    ::close(ends[0]);
    ::close(ends[1]);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(ends[1]);
  // Waits until the tool sits in a write to its output, the pipe being full.
  const std::string syscallFile = "/proc/" + std::to_string(tool) + "/syscall";
  const std::string writingToOutput = std::to_string(SYS_write) + " 0x1 ";
  for (std::string now; now.rfind(writingToOutput, 0) != 0;) {
    ::usleep(1000);
    std::ifstream in(syscallFile);
    if (!std::getline(in, now)) FAIL() << "the tool ended";
  }
  const std::string statusFile = "/proc/" + std::to_string(tool) + "/status";
  const auto pending = [&] {
    std::ifstream in(statusFile);
    unsigned long long bits = 0;
    for (std::string line; std::getline(in, line);)
      if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0)
        bits |= std::stoull(line.substr(7), nullptr, 16);
    return bits != 0;
  };
  ::kill(tool, SIGINT);
  while (pending()) ::usleep(1000);  // the first interrupt is taken
  ::kill(tool, SIGINT);
  const ToolRun r = finish(tool, std::chrono::seconds(30));
  ::close(ends[0]);
  EXPECT_EQ(r.termSignal, SIGINT) << "the second interrupt did not end the tool";
}

// Why a library cannot be opened comes with the system's reason.
TEST_F(BatchToolGenerate, SaysWhyALibraryCannotBeOpened) {
  fs::create_directories(dir_ / "folder.db");
  ASSERT_EQ(::mkfifo((dir_ / "fifo.db").c_str(), 0600), 0);
  const struct {
    fs::path file;
    std::string reason;
  } cases[] = {
      {dir_ / "no-such-folder" / "library.db", "unable to open database file: No such file or directory"},
      {dir_ / "folder.db", "unable to open database file: Is a directory"},
      {dir_ / "fifo.db", "the file is not a library of this program"},
  };
  for (const auto& c : cases) {
    const ToolRun r = run("--generate 1 --library '" + c.file.string() + "'");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "nivora-batch: cannot open the library " + c.file.string() + ": " + c.reason + "\n");
  }
}

}  // namespace
