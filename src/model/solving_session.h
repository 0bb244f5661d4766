#pragma once
// What the batch side keeps of the puzzle in the main window: the activity log with its
// snapshots and step counter, the level statistics of the last grading, the last solution count
// and the work tables of the chain searches.
#include "batch/silent_step.h"
#include "batch/solution_counter.h"
#include "grid/chain_tables.h"

namespace nivora {

struct SolvingSession {
  GradingState grading;
  SolutionCounter counter;
  ChainTables chains;

  // What the grid reset before another puzzle clears: the log, its snapshots and the step
  // counter, the solution count, the puzzle level and the per-level counts. The score and the
  // detail of the last completed grading stay.
  void clearForNewPuzzle() {
    grading.resetLog();
    grading.stats.clearCounts();
    counter.solutionCount = 0;
  }
};

}  // namespace nivora
