// The headless guided run of the batch tool: each step of the sample's puzzles sound against the
// solution; puzzles that the silent grader solves with singles, intersections and subsets alone
// solved to the end by repeated hints; the JSON line of a run.
#include "batch/puzzle_entry.h"
#include "batch/solution_counter.h"
#include "grid/language.h"
#include "grid/puzzle_text.h"
#include "guide/guided_sweep.h"
#include "model/model_fixture.h"
#include "support/puzzle_data.h"

namespace guidetest {
namespace {

using nivora::batchtool::GuidedRun;
using nivora::batchtool::Options;

// The highest level the silent grader used on the puzzle.
int silentLevel(const std::string& puzzle) {
  nivora::GridState grid;
  nivora::GradingState state;
  nivora::BatchContext context;
  nivora::SolutionCounter counter;
  nivora::setPuzzleCells(grid, *nivora::parsePuzzleText(puzzle));
  const nivora::PuzzleEntry entry = nivora::countAndGrade(grid, context, counter, state);
  return entry.solutionCount == 1 && grid.filledCount == 81 ? state.stats.puzzleLevel : 99;
}

// The sample's puzzle with solution digits added, one cell at a time in cell order, until the
// grader needs nothing beyond quads (level 7); its level too.
std::pair<std::string, int> easedToSubsets(std::string puzzle) {
  const std::string solution = testsupport::referenceSolve(puzzle).solution;
  for (int c = 0; c < 81; ++c) {
    if (puzzle[static_cast<std::size_t>(c)] != '.') continue;
    puzzle[static_cast<std::size_t>(c)] = solution[static_cast<std::size_t>(c)];
    if (const int level = silentLevel(puzzle); level <= 7) return {puzzle, level};
  }
  return {puzzle, silentLevel(puzzle)};
}

TEST(GuidedRun, EveryStepOverTheSampleIsSoundInBothLanguages) {
  const std::vector<std::string> puzzles = testsupport::samplePuzzles();
  ASSERT_FALSE(puzzles.empty());
  for (const nivora::Language language : {nivora::english, nivora::italian}) {
    Options options;
    options.language = language;
    options.explain = language == nivora::italian;
    // The explained Italian run over a part of the sample: the explainers only read the grid.
    const SweepFigures figures = sweepGuided(
        language == nivora::english ? puzzles : std::vector<std::string>(puzzles.begin(), puzzles.begin() + 40),
        options);
    EXPECT_GT(figures.steps, figures.puzzles);  // the run moved: more than one step per puzzle
  }
}

TEST(GuidedRun, APuzzleTheGraderSolvesWithSubsetsAtMostIsSolvedToTheEndByHints) {
  // Level 7 is the quad: every technique up to it is one the guided engine tries.
  int beyondSingles = 0;
  std::vector<std::string> hard = testsupport::samplePuzzles(12);
  // A level-6 puzzle of the golden logs (naked and hidden triples, a naked pair).
  hard.push_back("....6......51.37.6168.9..35.5.....1.8.......49.2...5.76..8.9..1....2......4.7.3..");
  for (const std::string& start : hard) {
    const auto [puzzle, level] = easedToSubsets(start);
    ASSERT_LE(level, 7) << puzzle;
    beyondSingles += level >= 3 ? 1 : 0;
    const GuidedRun run = nivora::batchtool::runGuided(puzzle, Options());
    EXPECT_TRUE(run.complete) << puzzle << " (level " << level << ") after " << run.steps.size() << " steps";
  }
  EXPECT_GT(beyondSingles, 0) << "no puzzle needed more than singles";
}

TEST(GuidedRun, TheJsonLineCarriesTheStepsAndTheExplanationOnlyWhenAsked) {
  const std::string puzzle = uitest::samplePuzzle;
  for (const bool explain : {false, true}) {
    Options options;
    options.explain = explain;
    const GuidedRun run = nivora::batchtool::runGuided(puzzle, options);
    ASSERT_FALSE(run.steps.empty());
    const std::string line = nivora::batchtool::guidedJsonLine(puzzle, run, options);
    const auto& first = run.steps.front();
    std::string masks;
    for (int m : first.masks) masks += (masks.empty() ? "" : ",") + std::to_string(m);
    const std::string firstStep = "{\"key\":\"" + first.key + "\",\"hint\":\"" + first.hint + "\",\"grid\":\"" +
                                  first.grid + "\",\"masks\":[" + masks + "]";
    const std::string head = "{\"puzzle\":\"" + puzzle + "\",\"solutions\":" + std::to_string(run.solutions) +
                             ",\"complete\":" + (run.complete ? "true" : "false") + ",\"steps\":[" + firstStep;
    EXPECT_EQ(line.rfind(head, 0), 0u) << line;
    EXPECT_EQ(line.find("\"explanation\"") != std::string::npos, explain);
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1);
  }
}

}  // namespace
}  // namespace guidetest
