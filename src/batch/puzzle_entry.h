#pragma once
// The road of a puzzle that enters the system (opened, saved, loaded from the library): its
// solutions are counted, the givens reloaded with fresh candidates, and the puzzle graded.
#include <cstdint>
#include <functional>

#include "batch/silent_solver.h"
#include "batch/solution_counter.h"

namespace nivora {

struct PuzzleEntry {
  int solutionCount = 0;
  bool graded = false;
  SolveOutcome outcome;  // the grading's, when graded
};

// What a window does between the count and the grading, with the givens just reloaded: tells the
// count, shows the grid. Returns whether the puzzle is graded.
using AfterPuzzleCount = std::function<bool(int solutionCount)>;

// Reloads cellValue and filledCount from puzzleCells and rebuilds the candidates from scratch.
void reloadGivens(GridState& g);

// Counts the puzzle held in puzzleCells under the context's caller tag, reloads the givens and
// grades them. The grid is left as far as the grading got; callers put the givens back.
PuzzleEntry countAndGrade(GridState& g, BatchContext& ctx, SolutionCounter& counter, GradingState& state,
                          const LibraryWriteBack& library = {});
// The same road with the window's step between the count and the grading.
PuzzleEntry countAndGrade(GridState& g, BatchContext& ctx, SolutionCounter& counter, GradingState& state,
                          const LibraryWriteBack& library, const AfterPuzzleCount& afterCount);

}  // namespace nivora
