#pragma once
// The road of a puzzle that enters the system (opened, saved, loaded from the library): its
// solutions are counted, the givens reloaded with fresh candidates, and the puzzle graded.
#include <cstdint>

#include "batch/silent_solver.h"
#include "batch/solution_counter.h"

namespace nivora {

struct PuzzleEntry {
  int solutionCount = 0;
  SolveOutcome outcome;
};

// Reloads cellValue and filledCount from puzzleCells and rebuilds the candidates from scratch.
void reloadGivens(GridState& g);

// Counts the puzzle held in puzzleCells under the context's caller tag, reloads the givens and
// grades them. The grid is left as far as the grading got; callers put the givens back.
PuzzleEntry countAndGrade(GridState& g, BatchContext& ctx, SolutionCounter& counter, GradingState& state,
                          const LibraryWriteBack& library = {});

}  // namespace nivora
