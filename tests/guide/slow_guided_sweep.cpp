// The headless guided run over the shared collections: every step sound against the solution, and
// on the hardest collections each puzzle ends where the silent grading of the opened puzzle ends.
// Skips where the collections are absent.
#include <fstream>

#include "batch/batch_context.h"
#include "batch/puzzle_entry.h"
#include "grid/puzzle_text.h"
#include "guide/guided_sweep.h"
#include "support/puzzle_data.h"

namespace guidetest {
namespace {

using nivora::batchtool::GuidedRun;

TEST(GuidedSweep, EveryStepOverAThousandGradedPuzzlesIsSound) {
  REQUIRE_SHARED_DATA(path, "derived_qqwing_rot180_graded.csv");
  const std::vector<std::string> puzzles = testsupport::readPuzzles(path, 1000);
  ASSERT_EQ(puzzles.size(), 1000u);
  const SweepFigures figures = sweepGuided(puzzles, nivora::batchtool::Options());
  EXPECT_EQ(figures.puzzles, 1000);
}

// Lines "puzzle:count:solution"; only the puzzles with one solution.
std::vector<SolvedPuzzle> readSolvedPuzzles(const std::string& path) {
  std::vector<SolvedPuzzle> out;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() < 81 || line[0] == '#') continue;
    const std::size_t lastColon = line.rfind(':');
    if (line.compare(81, 3, ":1:") != 0 || line.size() != lastColon + 82) continue;
    out.push_back({line.substr(0, 81), line.substr(lastColon + 1)});
  }
  return out;
}

// The digits of the grid where the silent grading of the opened puzzle stops ("0" for empty).
std::string silentGradingEnd(const std::string& puzzle, nivora::SolutionCounter& counter) {
  nivora::GridState g;
  nivora::BatchContext context;
  nivora::GradingState state;
  nivora::setPuzzleCells(g, *nivora::parsePuzzleText(puzzle));
  nivora::countAndGrade(g, context, counter, state);
  std::string digits;
  for (int c = 0; c < 81; ++c) digits += static_cast<char>('0' + g.cellValue[c]);
  return digits;
}

std::string guidedEnd(const SolvedPuzzle& p, const GuidedRun& run) {
  if (!run.steps.empty()) return run.steps.back().grid;
  std::string digits = p.puzzle;
  for (char& ch : digits)
    if (ch == '.') ch = '0';
  return digits;
}

class HardCollectionSweep : public ::testing::TestWithParam<const char*> {};

TEST_P(HardCollectionSweep, EveryStepIsSoundAndEachPuzzleEndsWhereTheSilentGradingEnds) {
  REQUIRE_SHARED_DATA(path, GetParam());
  const std::vector<SolvedPuzzle> puzzles = readSolvedPuzzles(path);
  ASSERT_GT(puzzles.size(), 300u);
  nivora::SolutionCounter counter;
  int stuck = 0;
  const SweepFigures figures =
      sweepGuided(puzzles, nivora::batchtool::Options(), [&](const SolvedPuzzle& p, const GuidedRun& run) {
        // A hint that finds nothing ends the run; the step limit must never be what ends it.
        EXPECT_LT(run.steps.size(), static_cast<std::size_t>(nivora::batchtool::guidedStepLimit)) << p.puzzle;
        const std::string silent = silentGradingEnd(p.puzzle, counter);
        const bool silentComplete = silent.find('0') == std::string::npos;
        EXPECT_EQ(run.complete, silentComplete) << p.puzzle;
        // Stuck both ways: the same digits are placed, neither knows a step further.
        if (!run.complete) {
          ++stuck;
          EXPECT_EQ(guidedEnd(p, run), silent) << p.puzzle;
        }
      });
  EXPECT_EQ(figures.puzzles, static_cast<int>(puzzles.size()));
  std::printf("%s: %d stuck where the silent grading is stuck\n", GetParam(), stuck);
}

INSTANTIATE_TEST_SUITE_P(Collections, HardCollectionSweep,
                         ::testing::Values("derived_top1465_solutions.txt",
                                           "derived_forum_hardest_1106_solutions.txt"));

}  // namespace
}  // namespace guidetest
