#pragma once
// The headless guided run over a collection, every step checked against the puzzle's solution: no
// placed digit differs from it and no solution digit leaves a cell's candidates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "nivora-batch/guided_mode.h"
#include "support/reference_solver.h"

namespace guidetest {

struct SweepFigures {
  int puzzles = 0;
  int steps = 0;
  int complete = 0;
};

struct SolvedPuzzle {
  std::string puzzle;
  std::string solution;  // 81 digits
};

inline ::testing::AssertionResult stepAgreesWithSolution(const nivora::batchtool::GuidedStep& step,
                                                         const std::string& solution) {
  for (int c = 0; c < 81; ++c) {
    const int digit = solution[static_cast<std::size_t>(c)] - '0';
    const int placed = step.grid[static_cast<std::size_t>(c)] - '0';
    if (placed != 0 && placed != digit)
      return ::testing::AssertionFailure() << "cell " << c << " holds " << placed << ", solution " << digit;
    if (placed == 0 && !(step.masks[static_cast<std::size_t>(c)] & (1 << digit)))
      return ::testing::AssertionFailure() << "cell " << c << " lost its solution digit " << digit;
  }
  return ::testing::AssertionSuccess();
}

// Fails at the first step of the run that contradicts the solution; a complete run ends on it.
inline void expectSoundRun(const SolvedPuzzle& p, const nivora::batchtool::GuidedRun& run) {
  for (std::size_t i = 0; i < run.steps.size(); ++i) {
    const ::testing::AssertionResult sound = stepAgreesWithSolution(run.steps[i], p.solution);
    if (!sound) {
      ADD_FAILURE() << p.puzzle << " step " << i << " (" << run.steps[i].key << ", " << run.steps[i].hint
                    << "): " << sound.message();
      return;
    }
  }
  if (run.complete) {
    EXPECT_EQ(run.steps.back().grid, p.solution) << p.puzzle;
  }
}

// Runs every puzzle; the figures of the run. `check` sees each puzzle's run after its soundness.
template <typename Check>
SweepFigures sweepGuided(const std::vector<SolvedPuzzle>& puzzles, const nivora::batchtool::Options& options,
                         Check check) {
  SweepFigures figures;
  for (const SolvedPuzzle& p : puzzles) {
    const nivora::batchtool::GuidedRun run = nivora::batchtool::runGuided(p.puzzle, options);
    ++figures.puzzles;
    figures.steps += static_cast<int>(run.steps.size());
    figures.complete += run.complete ? 1 : 0;
    expectSoundRun(p, run);
    check(p, run);
  }
  std::printf("guided sweep: %d puzzles, %d steps, %d complete\n", figures.puzzles, figures.steps, figures.complete);
  return figures;
}

// Runs every puzzle with a unique solution, found by the reference solver.
inline SweepFigures sweepGuided(const std::vector<std::string>& puzzles, const nivora::batchtool::Options& options) {
  std::vector<SolvedPuzzle> solved;
  for (const std::string& puzzle : puzzles) {
    const testsupport::ReferenceResult reference = testsupport::referenceSolve(puzzle);
    if (reference.solutions == 1) solved.push_back({puzzle, reference.solution});
  }
  return sweepGuided(solved, options, [](const SolvedPuzzle&, const nivora::batchtool::GuidedRun&) {});
}

}  // namespace guidetest
