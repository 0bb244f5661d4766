// The batch tool as a user runs it: the built binary, its output, errors and exit status.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "support/reference_solver.h"
#include "tools/batch_tool_fixture.h"

namespace {

namespace fs = std::filesystem;

using BatchTool = toolstest::BatchToolTest;
using toolstest::ToolRun;

struct Known {
  std::string puzzle;
  int solutions;
};

std::vector<Known> knownCounts() {
  std::ifstream in(std::string(NIVORA_TEST_DATA_DIR) + "/counter_cases.txt");
  std::vector<Known> known;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Known k;
    fields >> k.puzzle >> k.solutions;
    known.push_back(k);
  }
  return known;
}

std::string countLine(const std::string& puzzle, int solutions) {
  return "{\"puzzle\":\"" + puzzle + "\",\"solutions\":" + std::to_string(solutions) + "}\n";
}

TEST_F(BatchTool, CountsEveryPuzzleOfAFileOrOfStandardInput) {
  std::string input = "# counts\r\n", expected;
  for (const auto& k : knownCounts()) {
    std::string zeros = k.puzzle;
    for (char& ch : zeros)
      if (ch == '.') ch = '0';
    input += zeros + "\r\n\r\n";
    expected += countLine(k.puzzle, std::min(k.solutions, 501));
  }
  const fs::path file = writeInput(input);
  for (const ToolRun& r : {run("--count '" + file.string() + "'"), run("--count", file), run("--count -", file)}) {
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(BatchTool, StopsAtAMalformedLineNamingIt) {
  const std::string good = knownCounts()[0].puzzle;
  const fs::path file = writeInput(good + "\n#\n" + good.substr(0, 70) + "\n" + good + "\n");
  const ToolRun r = run("--count '" + file.string() + "'");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, countLine(good, 2));
  EXPECT_EQ(r.err, "nivora-batch: " + file.string() + ", line 3: expected 81 cells, the line has 70 characters\n");

  const ToolRun fromStdin = run("--count", writeInput("x", "bad.txt"));
  EXPECT_EQ(fromStdin.exitCode, 1);
  EXPECT_EQ(fromStdin.err, "nivora-batch: standard input, line 1: expected 81 cells, the line has 1 characters\n");
}

TEST_F(BatchTool, EndsCleanlyOnAnyInput) {
  std::mt19937 rng(7);
  std::string binary(200'000, '\0');
  for (char& ch : binary) ch = static_cast<char>(rng());
  const std::string emptyGrid(81, '.');
  const struct {
    const char* name;
    std::string content;
    int exitCode;
    bool output;
  } cases[] = {
      {"empty file", "", 0, false},
      {"only a line break", "\n", 0, false},
      {"random bytes", binary, 1, false},
      {"huge line", emptyGrid + " " + std::string(5'000'000, '9') + "\n", 1, false},
      {"digits without line breaks", std::string(1'000'000, '5'), 1, false},
      {"a long comment after a puzzle", emptyGrid + " " + std::string(4000, '#') + "\n", 0, true},
  };
  for (const auto& c : cases) {
    const ToolRun r = run("--count '" + writeInput(c.content).string() + "'");
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err;
    EXPECT_EQ(!r.out.empty(), c.output) << c.name;
  }
  // The empty grid and an all-fives grid.
  EXPECT_EQ(run("--count '" + writeInput(emptyGrid + "\n").string() + "'").out, countLine(emptyGrid, 501));
  EXPECT_EQ(run("--count '" + writeInput(std::string(81, '5')).string() + "'").out, countLine(std::string(81, '5'), 0));
}

// The edge cases of a line: an 82nd cell, old Mac line ends, blank lines of any length, a
// byte-order mark, and a line longer than any valid one, whose error comes without its end.
TEST_F(BatchTool, ReadsEveryLineAsAUserMeansIt) {
  const Known a = knownCounts()[0], b = knownCounts()[1];
  const std::string both = countLine(a.puzzle, a.solutions) + countLine(b.puzzle, b.solutions);
  const struct {
    const char* name;
    std::string content;
    int exitCode;
    std::string out, err;  // err after "nivora-batch: FILE, "
  } cases[] = {
      {"old Mac line ends", a.puzzle + "\r" + b.puzzle + "\r" + a.puzzle + "\r", 0,
       both + countLine(a.puzzle, a.solutions), ""},
      {"a long blank line", a.puzzle + "\n" + std::string(100, ' ') + "\n" + b.puzzle + "\n", 0, both, ""},
      {"byte-order mark", "\xEF\xBB\xBF" + a.puzzle + "\r\n" + b.puzzle, 0, both, ""},
      {"text after separators", a.puzzle + " 7.2\n" + b.puzzle + ":12:x\n", 0, both, ""},
      {"an 82nd cell", a.puzzle + "\n" + b.puzzle + "1\n" + a.puzzle, 1, countLine(a.puzzle, a.solutions),
       "line 2: character 82 is '1': a puzzle has 81 cells\n"},
      {"a line too long", a.puzzle + "\n" + b.puzzle + "\t" + std::string(10'000, 'x'), 1,
       countLine(a.puzzle, a.solutions), "line 2: the line is longer than 4096 characters\n"},
  };
  for (const auto& c : cases) {
    const fs::path file = writeInput(c.content);
    const ToolRun r = run("--count '" + file.string() + "'");
    EXPECT_EQ(r.exitCode, c.exitCode) << c.name << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.name;
    EXPECT_EQ(r.err, c.err.empty() ? "" : "nivora-batch: " + file.string() + ", " + c.err) << c.name;
  }
}

// An input that fails to read ends the run with its name and the line reached, never an abort.
TEST_F(BatchTool, ReportsAnInputThatCannotBeRead) {
  const struct {
    std::string args, redirections, err;
  } cases[] = {
      {"--count", "<&-", "nivora-batch: cannot read standard input at line 1: Bad file descriptor\n"},
      {"--log", "<&-", "nivora-batch: cannot read standard input at line 1: Bad file descriptor\n"},
      {"--count /proc/self/mem", "</dev/null",
       "nivora-batch: cannot read /proc/self/mem at line 1: Input/output error\n"},
  };
  for (const auto& c : cases) {
    const ToolRun r = runRedirected(c.args, c.redirections);
    EXPECT_EQ(r.exitCode, 1) << c.args << " " << c.redirections;
    EXPECT_EQ(r.err, c.err) << c.args << " " << c.redirections;
    EXPECT_EQ(r.out, "") << c.args << " " << c.redirections;
  }
}

// An input that cannot be opened, or results that cannot be written, are told with the system's
// reason: a missing file is not mistaken for one the user may not read, nor a full disk for a bug.
TEST_F(BatchTool, TellsWhyAFileCannotBeOpened) {
  const fs::path plain = writeInput("x");
  const struct {
    const char* what;
    std::string path, reason;
  } cases[] = {
      {"a missing file", (dir_ / "missing.txt").string(), "No such file or directory"},
      {"a plain file taken for a folder", (plain / "in.txt").string(), "Not a directory"},
      {"a name too long", (dir_ / std::string(300, 'n')).string(), "File name too long"},
  };
  for (const auto& c : cases) {
    for (const std::string mode : {"--count", "--guided", "--log"}) {
      const ToolRun r = run(mode + " '" + c.path + "'");
      EXPECT_EQ(r.exitCode, 1) << c.what << " " << mode;
      EXPECT_EQ(r.err, "nivora-batch: cannot open " + c.path + ": " + c.reason + "\n") << c.what << " " << mode;
      EXPECT_EQ(r.out, "") << c.what << " " << mode;
    }
  }
}

// A file the user may not read. Reading rights do not hold root back from a plain file; a
// write-only kernel setting refuses root a read as well.
TEST_F(BatchTool, TellsThatAFileMayNotBeRead) {
  fs::path unreadable = writeInput("x");
  if (::geteuid() == 0) {
    unreadable = "/proc/sys/vm/compact_memory";
    if (!fs::exists(unreadable)) GTEST_SKIP() << "running as root, and " << unreadable << " is missing";
  } else {
    fs::permissions(unreadable, fs::perms::none);
  }
  const ToolRun r = run("--count '" + unreadable.string() + "'");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "nivora-batch: cannot open " + unreadable.string() + ": Permission denied\n");
}

TEST_F(BatchTool, TellsWhyTheResultsCannotBeWritten) {
  const std::string puzzle = "....6......51.37.6168.9..35.5.....1.8.......49.2...5.76..8.9..1....2......4.7.3..";
  const fs::path input = writeInput(puzzle + "\n");
  const std::string runs[] = {"--count '" + input.string() + "'", "--log '" + input.string() + "'",
                              "--guided '" + input.string() + "'", "--generate 2 --seed 5",
                              "--generate 1 --seed 5 --library '" + (dir_ / "library.db").string() + "'"};
  for (const std::string& args : runs) {
    const ToolRun r = runRedirected(args, "</dev/null >/dev/full");
    EXPECT_EQ(r.exitCode, 1) << args;
    EXPECT_EQ(r.err, "nivora-batch: cannot write the results: No space left on device\n") << args;
  }
}

TEST_F(BatchTool, RejectsWhatItCannotDo) {
  const struct {
    std::string args;
    int exitCode;
    std::string errStart;
  } cases[] = {
      {"--count --frobnicate", 2, "nivora-batch: unknown option --frobnicate\nusage: nivora-batch"},
      {"--count a.txt b.txt", 2, "nivora-batch: only one input file may be named\nusage:"},
      {"--count '" + (dir_ / "missing.txt").string() + "'", 1, "nivora-batch: cannot open "},
      {"--count '" + dir_.string() + "'", 1,
       "nivora-batch: " + dir_.string() + " is a folder, not a file of puzzles\n"},
      {"--lang fr", 2, "nivora-batch: --lang takes it or en\nusage:"},
      {"''", 2, "nivora-batch: the input file name is empty\nusage:"},
      {"--count ''", 2, "nivora-batch: the input file name is empty\nusage:"},
      {"--count --log", 2, "nivora-batch: --count writes the number of solutions only: --log, --snapshots"},
      {"--snapshots --count in.txt", 2, "nivora-batch: --count writes the number of solutions only: --log, "},
      {"--lang it --count", 2, "nivora-batch: --count writes the number of solutions only: --log, --snapshots"},
  };
  for (const auto& c : cases) {
    const ToolRun r = run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
    EXPECT_EQ(r.err.substr(0, c.errStart.size()), c.errStart) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
  }
  const ToolRun help = run("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: nivora-batch", 0), 0u);
}

// The default mode grades as an opened puzzle is graded; a one-hole grid and the empty grid pin
// every field of the line. The empty grid ends at level 21 without a counted step: the
// forcing-chain search finds no net there.
TEST_F(BatchTool, GradesEachPuzzleAsAnOpenedPuzzle) {
  const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  std::string oneHole = solved;
  oneHole[20] = '.';
  const std::string empty(81, '.');
  const fs::path input = writeInput(oneHole + "\n" + empty + "\n");

  const std::string counts = "[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]";
  const std::string oneHoleLine = "{\"puzzle\":\"" + oneHole + "\",\"solutions\":1,\"solution\":\"" + solved +
                                  "\",\"level\":0,\"counts\":" + counts +
                                  ",\"score\":0,\"detail\":\"\",\"complete\":true,\"steps\":1";
  const std::string emptyLine = "{\"puzzle\":\"" + empty +
                                "\",\"solutions\":2,\"solution\":\"\",\"level\":21,\"counts\":" + counts +
                                ",\"score\":0,\"detail\":\"\",\"complete\":false,\"steps\":0";
  ToolRun r = run("'" + input.string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, oneHoleLine + "}\n" + emptyLine + "}\n");

  std::string grid = solved;
  grid[20] = '0';
  std::string masks;
  for (int c = 0; c < 81; ++c) masks += std::string(c ? "," : "") + (c == 20 ? "256" : "0");
  r = run("--log --snapshots '" + input.string() + "'");
  EXPECT_EQ(r.out, oneHoleLine + ",\"log\":[\"8 last digit in  block , r3c3\"],\"snapshots\":[{\"line\":1,\"grid\":\"" +
                       grid + "\",\"masks\":[" + masks + "]}]}\n" + emptyLine + ",\"log\":[],\"snapshots\":[]}\n");

  r = run("--lang it --log '" + input.string() + "'");
  EXPECT_NE(r.out.find("\"log\":[\"8 unico rimanante nel settore , in r3c3\"]"), std::string::npos) << r.out;
}

}  // namespace

namespace {

std::string dotted(std::string puzzle) {
  for (char& ch : puzzle)
    if (ch == '0') ch = '.';
  return puzzle;
}

// --guided as a user runs it: one line per puzzle, the explanation only with --explain, the
// language of --lang; the options it does not go with are refused.
TEST_F(BatchTool, GuidedRunWritesOneLinePerPuzzleInTheLanguageAsked) {
  // With every technique in the engine the guided run takes both puzzles to the end.
  const std::string first = "083020090000800100029300008000098700070000060006740000300006980002005000010030540";
  const std::string second = "....6......51.37.6168.9..35.5.....1.8.......49.2...5.76..8.9..1....2......4.7.3..";
  const fs::path file = writeInput(first + "\n" + second + "\n");
  struct Case {
    std::string args;
    bool explained;
    std::string firstHint;
  } cases[] = {
      {"--guided", false, "\"hint\":\"hidden single in block 2, in r2c6\""},
      {"--guided --explain --lang it", true, "\"hint\":\"hidden single nel settore 2, in r2c6\""},
  };
  for (const Case& c : cases) {
    const ToolRun r = run(c.args + " '" + file.string() + "'");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::istringstream lines(r.out);
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);) out.push_back(line);
    ASSERT_EQ(out.size(), 2u) << r.out;
    const std::string solvedHead = "\",\"solutions\":1,\"complete\":true,\"steps\":[{\"key\":";
    EXPECT_EQ(out[0].rfind("{\"puzzle\":\"" + dotted(first) + solvedHead, 0), 0u) << out[0];
    EXPECT_EQ(out[1].rfind("{\"puzzle\":\"" + second + solvedHead, 0), 0u) << out[1];
    EXPECT_NE(out[0].find(c.firstHint), std::string::npos) << out[0];
    EXPECT_EQ(out[0].find("\"explanation\":") != std::string::npos, c.explained);
  }
  for (const char* refused : {"--explain", "--guided --log", "--guided --count", "--guided --generate 2"}) {
    const ToolRun r = run(std::string(refused) + " '" + file.string() + "'");
    EXPECT_EQ(r.exitCode, 2) << refused;
    EXPECT_EQ(r.out, "") << refused;
  }
}

// What stands between each `start` in a line and the next `end`, in order: the texts of every
// string field "key":"...", the values of every array "key":[...].
std::vector<std::string> partsOf(const std::string& line, const std::string& start, char end) {
  std::vector<std::string> parts;
  for (std::size_t at = line.find(start); at != std::string::npos; at = line.find(start, at)) {
    at += start.size();
    parts.push_back(line.substr(at, line.find(end, at) - at));
  }
  return parts;
}

// A guided line tells how many solutions its puzzle has, as the grading does. Both modes say
// complete only for a full grid that breaks no rule, whatever grid the steps or the grading ended
// on; a puzzle that breaks a rule is graded all the same.
TEST_F(BatchTool, EveryModeCallsOnlyASoundFullGridComplete) {
  const std::string solved = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";
  std::string swapped = solved;  // rows still whole, columns 1 and 2 each with a digit twice
  std::swap(swapped[0], swapped[1]);
  std::string clashingLastCell = solved;  // row 9 ends on a second 8; singles fill row 1
  clashingLastCell.replace(0, 9, 9, '.');
  clashingLastCell[80] = '8';
  std::string deadlyRectangle = solved;  // 6 and 7 in two rows and two columns of two blocks
  for (const int c : {3, 4, 30, 31}) deadlyRectangle[static_cast<std::size_t>(c)] = '.';
  const struct {
    const char* what;
    std::string puzzle;
    int solutions;
    bool complete;
    bool anySteps;
  } cases[] = {
      {"one solution", "..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..", 1, true,
       true},
      {"a full grid", solved, 1, true, false},
      {"a full grid with a digit twice in two columns", swapped, 0, false, false},
      {"81 nines", std::string(81, '9'), 0, false, false},
      {"givens with a digit twice, filled by singles", clashingLastCell, 0, false, true},
      {"givens with a digit twice in the first row", "55" + std::string(79, '.'), 0, false, true},
      {"two solutions", deadlyRectangle, 2, false, false},
      {"no givens", std::string(81, '.'), 2, false, false},
  };
  std::string input;
  for (const auto& c : cases) input += c.puzzle + "\n";
  const fs::path file = writeInput(input);
  const ToolRun r = run("--guided '" + file.string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const ToolRun graded = run("'" + file.string() + "'");
  ASSERT_EQ(graded.exitCode, 0) << graded.err;
  std::istringstream lines(r.out);
  std::istringstream gradedLines(graded.out);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string gradedLine;
    ASSERT_TRUE(std::getline(gradedLines, gradedLine));
    EXPECT_NE(gradedLine.find(",\"complete\":" + std::string(c.complete ? "true" : "false") + ","), std::string::npos)
        << gradedLine.substr(0, 300);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line.rfind("{\"puzzle\":\"" + c.puzzle + "\",\"solutions\":" + std::to_string(c.solutions) +
                             ",\"complete\":" + (c.complete ? "true" : "false") + ",\"steps\":[",
                         0),
              0u)
        << line.substr(0, 200);
    EXPECT_EQ(testsupport::referenceSolve(c.puzzle).solutions, c.solutions);
    // The grid the run ended on: a full grid that breaks no rule is its own one solution.
    const std::vector<std::string> grids = partsOf(line, "\"grid\":\"", '"');
    EXPECT_EQ(!grids.empty(), c.anySteps);
    const std::string last = grids.empty() ? c.puzzle : grids.back();
    const bool full = last.find_first_of(".0") == std::string::npos;
    EXPECT_EQ(full && testsupport::referenceSolve(last).solutions == 1, c.complete) << last;
  }
}

// Every guided step carries one candidate mask per cell, as the snapshots of the grading do: 0 for
// a cell that holds a digit, the bits of its candidates for an empty one.
TEST_F(BatchTool, GuidedStepsCarryOneMaskPerCell) {
  const std::string puzzle = "....6......51.37.6168.9..35.5.....1.8.......49.2...5.76..8.9..1....2......4.7.3..";
  const ToolRun r = run("--guided '" + writeInput(puzzle + "\n").string() + "'");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<std::string> masks = partsOf(r.out, "\"masks\":[", ']');
  const std::vector<std::string> grids = partsOf(r.out, "\"grid\":\"", '"');
  ASSERT_FALSE(masks.empty()) << r.out.substr(0, 200);
  ASSERT_EQ(masks.size(), grids.size());
  for (std::size_t step = 0; step < masks.size(); ++step) {
    std::vector<int> values;
    std::istringstream numbers(masks[step]);
    for (std::string number; std::getline(numbers, number, ',');) values.push_back(std::stoi(number));
    ASSERT_EQ(values.size(), 81u) << "step " << step;
    for (std::size_t c = 0; c < 81; ++c) {
      const bool filled = grids[step][c] != '0';
      EXPECT_EQ(values[c] == 0, filled) << "step " << step << ", cell " << c;
      EXPECT_EQ(values[c] & ~0x3FE, 0) << "step " << step << ", cell " << c;
    }
  }
}

}  // namespace
