// Whole gradings frozen: puzzles that together use nearly every technique of the level scale are
// graded as an opened puzzle is, in both languages, and their activity logs, levels, counts,
// scores and details compared with the files under tests/data/golden.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batch/puzzle_entry.h"
#include "grid/puzzle_text.h"
#include "support/reference_solver.h"

namespace {

using namespace nivora;

struct GoldenCase {
  const char* name;
  const char* puzzle;
  int level;
  std::array<int, 21> counts;  // levels 1..21
  int score;
  const char* detail;
  const char* levelName;         // English; the same in Italian for levels above 7
  const char* italianLevelName;  // nullptr: as English
};

const GoldenCase goldenCases[] = {
    {"nishio_forcing",
     "6..84..2...5.9..3......7..63..4......61...75......6..98..5......4..2.6...7..68..5",
     21,
     {0, 1, 8, 5, 4, 1, 0, 1, 0, 1, 1, 0, 0, 0, 2, 0, 0, 0, 0, 2, 25},
     15640,
     "21x25 - 20x2 - 15x2 - 11x1 - 10x1 - 8x1 - 6x1 - 5x4 - 4x5 - 3x8 - 2x1 ",
     "EXTREME - FORCING CHAIN",
     nullptr},
    {"jellyfish_ur2",
     ".5.286.4...........6.5.4.2..7.1.3.5.6.3...2.1..1...9....6...5...3.728.1.8.......7",
     20,
     {2, 2, 5, 1, 0, 0, 0, 0, 2, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0},
     2212,
     "20x1 - 17x1 - 15x1 - 12x1 - 9x2 - 4x1 - 3x5 - 2x2 - 1x2 ",
     "EXTREME - LOOPS",
     nullptr},
    {"hidden_quad_xcolours",
     ".49..7.2.3...8...9...9.3..16.4...1...5.....7...1...5.21..6.5...7...9...6.9.8..23.",
     21,
     {6, 2, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 3, 1, 0, 0, 0, 0, 3},
     3253,
     "21x3 - 16x1 - 15x3 - 8x1 - 7x1 - 6x1 - 5x1 - 3x1 - 2x2 - 1x6 ",
     "EXTREME - FORCING CHAIN",
     nullptr},
    {"colour_contradiction_xychain",
     "..83......2.76..9.....81..5..3....72.12...93.89....1..2..45.....6..23.1......92..",
     19,
     {5, 3, 3, 2, 2, 0, 0, 2, 0, 1, 1, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0},
     1923,
     "19x1 - 15x2 - 14x1 - 11x1 - 10x1 - 8x2 - 5x2 - 4x2 - 3x3 - 2x3 - 1x5 ",
     "EXTREME - XY-CHAINS",
     nullptr},
    {"bug_ur1",
     "..1.4.2..32..5..94..8...1...3.7.8.4....194...8...6...7..25.34..9...7...2.4.....3.",
     20,
     {3, 1, 2, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 3, 0, 1, 1, 0, 1, 0},
     3429,
     "20x1 - 18x1 - 17x1 - 15x3 - 13x1 - 10x1 - 8x1 - 4x1 - 3x2 - 2x1 - 1x3 ",
     "EXTREME - LOOPS",
     nullptr},
    {"naked_quad",
     "....6......51.37..16..9..35.5.....1.8.......49.2...5.76..8.9..1....2......4.7.3..",
     20,
     {4, 3, 3, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0},
     1907,
     "20x1 - 15x2 - 7x1 - 6x1 - 5x1 - 4x1 - 3x3 - 2x3 - 1x4 ",
     "EXTREME - LOOPS",
     nullptr},
    // The naked-quad puzzle with two solution digits added (r2c9, r3c3): a grading that ends at
    // level 6, where the level name differs between the languages.
    {"triple_derived",
     "....6......51.37.6168.9..35.5.....1.8.......49.2...5.76..8.9..1....2......4.7.3..",
     6,
     {1, 0, 5, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     93,
     "6x2 - 4x2 - 3x5 - 1x1 ",
     "HARD - hidden / naked triple",
     " DIFFICILE - tripla nuda / nascosta"},
};

std::vector<std::string> readGolden(const std::string& file) {
  std::ifstream in(std::string(NIVORA_TEST_DATA_DIR) + "/golden/" + file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct Graded {
  PuzzleEntry entry;
  GridState grid;
  GradingState state;
  std::vector<std::string> lines;  // log lines 1 .. last
};

// As the batch tool grades a puzzle: fresh state, caller tag "", counted and then graded.
Graded gradeAsOpened(const std::string& puzzle, Language language) {
  Graded r;
  r.grid.language = language;
  BatchContext ctx;
  SolutionCounter counter;
  setPuzzleCells(r.grid, *parsePuzzleText(puzzle));
  r.entry = countAndGrade(r.grid, ctx, counter, r.state);
  for (int i = 1; i < r.state.log.lineCount(); ++i) r.lines.push_back(r.state.log.line(i));
  return r;
}

// The first line where the log leaves the golden file, as a readable message; "" when they agree.
std::string firstDifference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  const std::size_t n = std::min(got.size(), want.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (got[i] != want[i]) {
      std::ostringstream s;
      s << "log line " << i + 1 << " differs\n  got:  [" << got[i] << "]\n  want: [" << want[i] << "]";
      return s.str();
    }
  }
  if (got.size() != want.size()) {
    std::ostringstream s;
    s << "the log has " << got.size() << " lines, the golden file " << want.size() << "; first extra line " << n + 1
      << ": [" << (got.size() > n ? got[n] : want[n]) << "]";
    return s.str();
  }
  return "";
}

class GoldenLog : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenLog, BothLanguagesMatchTheFrozenLogAndGrade) {
  const GoldenCase& c = GetParam();
  for (const auto& [language, suffix] : {std::pair{english, ".en.log"}, std::pair{italian, ".it.log"}}) {
    SCOPED_TRACE(std::string(c.name) + suffix);
    const std::vector<std::string> want = readGolden(std::string(c.name) + suffix);
    ASSERT_FALSE(want.empty()) << "golden file missing";

    const Graded r = gradeAsOpened(c.puzzle, language);
    EXPECT_EQ(firstDifference(r.lines, want), "");

    EXPECT_EQ(r.entry.solutionCount, 1);
    ASSERT_EQ(r.entry.outcome.ending, SolveOutcome::Ending::complete);
    ASSERT_TRUE(r.entry.outcome.report.has_value());
    const std::string solution = testsupport::referenceSolve(c.puzzle, 2).solution;
    for (int i = 0; i < 81; ++i) EXPECT_EQ(r.grid.cellValue[i], solution[i] - '0') << "cell " << i;

    EXPECT_EQ(r.state.stats.puzzleLevel, c.level);
    for (int level = 1; level <= 21; ++level)
      EXPECT_EQ(r.state.stats.levelUseCount[level], c.counts[level - 1]) << "level " << level;
    EXPECT_EQ(r.state.stats.difficultyScore, c.score);
    EXPECT_EQ(r.state.stats.levelDetail, c.detail);
    const char* levelName = language == italian && c.italianLevelName ? c.italianLevelName : c.levelName;
    EXPECT_EQ(r.entry.outcome.report->txtlivello, levelName);
    EXPECT_EQ(r.entry.outcome.report->testototale, " tot. " + std::to_string(c.score));

    // Under the caller tag "" every StepLine has the snapshot of its own index, and the counter
    // stands at the last line.
    EXPECT_EQ(r.state.stepCounter, r.state.log.lastLine());
    int stepLines = 0;
    for (int i = 1; i < r.state.log.lineCount(); ++i) {
      if (r.state.log.line(i).rfind(" *", 0) == 0) continue;
      ++stepLines;
      EXPECT_TRUE(r.state.log.snapshots().find(i).has_value()) << "no snapshot for line " << i;
    }
    EXPECT_EQ(static_cast<int>(r.state.log.snapshots().size()), stepLines);
  }
}

INSTANTIATE_TEST_SUITE_P(Golden, GoldenLog, ::testing::ValuesIn(goldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
