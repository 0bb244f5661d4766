#pragma once
// The generator: random digits placed in symmetric groups of cells until the quick solve completes
// the grid, then symmetric groups of givens removed one after the other while the solution stays
// unique, and the puzzle left graded by the silent solver.
//
// A group is a cell with its partner under the half turn (80 - cell) and, with the supersymmetric
// option, with its left-right and top-bottom mirrors as well.
#include <array>
#include <cstdint>

#include "batch/silent_solver.h"
#include "batch/solution_counter.h"

namespace nivora {

class CandidateDisplay;
class CellBoxDisplay;
class ProgressText;
class RandomSource;
class StopRequest;
class SupersymmetryOption;

// What the generator works through besides the grid. Only the random numbers are required.
struct GeneratorServices {
  RandomSource& random;
  const SupersymmetryOption* option = nullptr;  // none: the half turn only
  ProgressText* progress = nullptr;             // the reduction's progress lines
  CellBoxDisplay* cells = nullptr;              // the digit boxes
  CandidateDisplay* candidates = nullptr;       // the pencil marks of the refresh chain
  const StopRequest* stop = nullptr;            // looked at between the placement passes
};

struct GeneraOutcome {
  bool made = false;   // false only when a stop request ended the generation first
  int attempts = 0;    // placements begun: one, plus one per restart after a contradiction
  int reductions = 0;  // groups of givens removed
  SolveOutcome grading;
};

// The mirrors of a cell: the same row read right to left, the same column read bottom to top.
constexpr CellIndex leftRightMirror(CellIndex c) { return 9 * (c / 9) + 8 - c % 9; }
constexpr CellIndex topBottomMirror(CellIndex c) { return 9 * (8 - c / 9) + c % 9; }

// Makes one puzzle in the grid state. Precondition: ctx.CallingRoutine is "genera" (no snapshots,
// no message box, the count stops at two). On return puzzleCells holds the givens, solutionDigit
// the solution, `state` the log and statistics of the grading of the givens (started from an
// empty log and a step counter of 0), and cellValue and the candidates what the grading left.
// The progress text holds the reduction's lines of the last attempt.
GeneraOutcome genera(GridState& g, BatchContext& ctx, GradingState& state, SolutionCounter& counter,
                     const GeneratorServices& services);

// The core of the "genera" command, run after the main window's clearGrid: the caller tag becomes
// "genera", the library flag False (a generated puzzle is no library record), then genera and
// enterGeneratedGivens. Log, statistics and solution stay those of the generation.
GeneraOutcome generateNewPuzzle(GridState& g, BatchContext& ctx, GradingState& state, SolutionCounter& counter,
                                const GeneratorServices& services);

// The givens of a generated puzzle become the grid to solve: they are reloaded into cellValue and
// filledCount and the candidates rebuilt (pencil marks included when a display is given), where
// the generator's grading left its own digits. puzzleCells and solutionDigit stay as they are.
void enterGeneratedGivens(GridState& g, CandidateDisplay* display);

}  // namespace nivora
