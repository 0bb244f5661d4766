/*
 * Carries a puzzle from its givens to a grade. The solutions are counted first. The grid is then
 * rebuilt from puzzleCells with fresh candidates, so the grading starts from the givens whatever
 * the count left behind.
 */
#include "batch/puzzle_entry.h"

#include "grid/refresh_chain.h"

namespace nivora {

void reloadGivens(GridState& g) {
  g.filledCount = 0;
  for (int c = 0; c < 81; ++c) {
    const std::string& given = g.puzzleCells[c];
    // An empty string is an empty cell (0); otherwise its first character is the digit, so "5"
    // gives 5.
    setCellValue(g, c, given.empty() ? 0 : given[0] - '0');
    if (!given.empty()) ++g.filledCount;
  }
  // The candidates are rebuilt in this order: exclusion masks, candidates, pruning, then the
  // position tables.
  computeExclusionMasks(g);
  refreshcandidates(g);
  pruneCandidates(g);
  buildPositionTables(g);
}

PuzzleEntry countAndGrade(GridState& g, BatchContext& ctx, SolutionCounter& counter, GradingState& state,
                          const LibraryWriteBack& library) {
  // Without a window step, every counted puzzle goes on to be graded.
  return countAndGrade(g, ctx, counter, state, library, [](int) { return true; });
}

PuzzleEntry countAndGrade(GridState& g, BatchContext& ctx, SolutionCounter& counter, GradingState& state,
                          const LibraryWriteBack& library, const AfterPuzzleCount& afterCount) {
  PuzzleEntry entry;
  entry.solutionCount = counter.conta(g, ctx);
  reloadGivens(g);
  // When the window answers false, the entry keeps its count, graded stays false and the outcome
  // stays at its default.
  if (!afterCount(entry.solutionCount)) return entry;
  SolveInputs inputs;
  inputs.solutionCount = entry.solutionCount;
  inputs.library = library;
  entry.outcome = SolveNivora(g, ctx, state, inputs);
  entry.graded = true;
  return entry;
}

}  // namespace nivora
