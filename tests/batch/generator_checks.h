#pragma once
// What every generated puzzle must be, checked against the tests' own solver and a fresh grading
// of its text: one solution, the promised symmetry, no removable symmetric group of givens left,
// and the grade a fresh grading gives.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "batch/continuous_generation.h"
#include "batch/generator.h"
#include "batch/puzzle_entry.h"
#include "platform/progress_text.h"
#include "platform/random_source.h"
#include "platform/supersymmetry_option.h"
#include "support/reference_solver.h"

namespace generatortest {

using namespace nivora;

inline std::string puzzleText(const GridState& g) {
  std::string text(81, '.');
  for (int c = 0; c < 81; ++c)
    if (!g.puzzleCells[c].empty()) text[c] = g.puzzleCells[c][0];
  return text;
}

// The cells of the group of c that the reduction removes together.
inline std::set<CellIndex> groupOf(CellIndex c, bool supersymmetric) {
  std::set<CellIndex> group{c, 80 - c};
  if (supersymmetric) group.insert({leftRightMirror(c), topBottomMirror(c)});
  return group;
}

// One generation with its own grid and services.
struct Generated {
  GridState g;
  BatchContext ctx;
  GradingState state;
  SolutionCounter counter;
  ProgressTextBuffer progress;
  GeneraOutcome outcome;
};

inline void generate(Generated& r, std::uint64_t seed, bool supersymmetric) {
  SeededRandomSource random(seed);
  const FixedSupersymmetry option(supersymmetric);
  GeneratorServices services{random};
  services.option = &option;
  services.progress = &r.progress;
  r.ctx.CallingRoutine = "genera";
  r.outcome = genera(r.g, r.ctx, r.state, r.counter, services);
}

// The givens are closed under the half turn, and under both mirrors when asked.
inline void expectSymmetric(const std::string& puzzle, bool supersymmetric) {
  for (int c = 0; c < 81; ++c)
    for (CellIndex m : groupOf(c, supersymmetric))
      ASSERT_EQ(puzzle[c] == '.', puzzle[m] == '.') << "cells " << c << " and " << m << " of " << puzzle;
}

// Removing any group of givens that is left gives more than one solution.
inline void expectMinimal(const std::string& puzzle, bool supersymmetric) {
  for (int c = 0; c <= 40; ++c) {
    if (puzzle[c] == '.') continue;
    std::string fewer = puzzle;
    for (CellIndex m : groupOf(c, supersymmetric)) fewer[m] = '.';
    ASSERT_EQ(testsupport::referenceSolve(fewer, 2).solutions, 2) << "group of " << c << " removable in " << puzzle;
  }
}

// The grading the generation left equals a fresh grading of the puzzle's text, as an opened
// puzzle is graded (caller tag "", a count first); the record built from it carries that grade.
inline void expectFreshGrade(const Generated& r, const std::string& puzzle, bool supersymmetric) {
  GridState fresh;
  for (int c = 0; c < 81; ++c) fresh.puzzleCells[c] = r.g.puzzleCells[c];
  BatchContext ctx;
  SolutionCounter counter;
  GradingState state;
  const PuzzleEntry entry = countAndGrade(fresh, ctx, counter, state);
  ASSERT_EQ(entry.solutionCount, 1);
  EXPECT_EQ(r.outcome.grading.ending, entry.outcome.ending);
  EXPECT_EQ(r.state.stats.puzzleLevel, state.stats.puzzleLevel) << puzzle;
  EXPECT_EQ(r.state.stats.levelUseCount, state.stats.levelUseCount) << puzzle;
  EXPECT_EQ(r.state.log.text(), state.log.text()) << puzzle;
  EXPECT_TRUE(r.state.log.snapshots().empty());
  EXPECT_EQ(r.g.cellValue, fresh.cellValue) << "the grading left another grid";
  if (entry.outcome.ending == SolveOutcome::Ending::complete) {
    EXPECT_EQ(r.state.stats.difficultyScore, state.stats.difficultyScore);
    EXPECT_EQ(r.state.stats.levelDetail, state.stats.levelDetail);
  }
  // Under "genera" only the DetailLines (and the two lines of the stuck message) advance the counter.
  int details = entry.outcome.ending == SolveOutcome::Ending::stuckOneSolution ? 2 : 0;
  for (int i = 1; i < r.state.log.lineCount(); ++i) details += r.state.log.line(i).rfind(" *", 0) == 0;
  EXPECT_EQ(r.state.stepCounter, details);

  const LibraryRecord record = generatedRecord(r.g, r.state.stats, firstProgressivo, supersymmetric);
  EXPECT_EQ(record.stringa, puzzle);
  EXPECT_EQ(record.livello, state.stats.puzzleLevel);
  EXPECT_EQ(record.difficolta, difficultyScoreOf(state.stats.levelUseCount));
  EXPECT_EQ(record.dettaglio, levelDetailText(state.stats.levelUseCount));
  for (int level = 1; level <= highestLevel; ++level) EXPECT_EQ(record.f[level], state.stats.levelUseCount[level]);
  EXPECT_EQ(record.supersimmetrico, supersymmetric ? "s" : "");
}

// The progress text of the reduction: "executed R reductions" on top, below it the tried groups
// numbered from 1, each kept removal marked above its group's line.
inline void expectReductionLines(const Generated& r) {
  std::vector<std::string> lines;
  const std::string& text = r.progress.text();
  for (std::size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), "executed " + std::to_string(r.outcome.reductions) + " reductions");
  int kept = 0, tried = 0;
  for (auto it = lines.rbegin(); it != lines.rend() - 1; ++it) {
    if (*it == "1 RIDUZIONE ESEGUITA ") {
      ++kept;
      ASSERT_NE(it, lines.rbegin());
      EXPECT_EQ(*(it - 1), "coppia analizzata " + std::to_string(tried)) << "a kept removal follows its group's line";
    } else {
      EXPECT_EQ(*it, "coppia analizzata " + std::to_string(++tried));
    }
  }
  EXPECT_EQ(kept, r.outcome.reductions);
}

// Every promise for one seed.
inline void checkSeed(std::uint64_t seed, bool supersymmetric) {
  SCOPED_TRACE("seed " + std::to_string(seed) + (supersymmetric ? " with mirrors" : ""));
  Generated r;
  generate(r, seed, supersymmetric);
  ASSERT_TRUE(r.outcome.made);
  const std::string puzzle = puzzleText(r.g);
  const testsupport::ReferenceResult ref = testsupport::referenceSolve(puzzle, 2);
  ASSERT_EQ(ref.solutions, 1) << puzzle;
  EXPECT_EQ(std::string(r.g.solutionDigit.data(), 81), ref.solution);
  expectSymmetric(puzzle, supersymmetric);
  expectMinimal(puzzle, supersymmetric);
  expectFreshGrade(r, puzzle, supersymmetric);
  expectReductionLines(r);
}

}  // namespace generatortest
