// The headless guided run of the batch tool: each step of the sample's puzzles sound against the
// solution, and the JSON line of a run.
#include "grid/language.h"
#include "guide/guided_sweep.h"
#include "support/puzzle_data.h"
#include "ui/model_fixture.h"

namespace guidetest {
namespace {

using nivora::batchtool::GuidedRun;
using nivora::batchtool::Options;

TEST(GuidedRun, EveryStepOverTheSampleIsSoundInBothLanguages) {
  const std::vector<std::string> puzzles = testsupport::samplePuzzles();
  ASSERT_FALSE(puzzles.empty());
  for (const int language : {nivora::english, nivora::italian}) {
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
    const std::string head =
        "{\"puzzle\":\"" + puzzle + "\",\"complete\":" + (run.complete ? "true" : "false") + ",\"steps\":[" + firstStep;
    EXPECT_EQ(line.rfind(head, 0), 0u) << line;
    EXPECT_EQ(line.find("\"explanation\"") != std::string::npos, explain);
    EXPECT_EQ(line.back(), '\n');
    EXPECT_EQ(line.find('\n'), line.size() - 1);
  }
}

}  // namespace
}  // namespace guidetest
