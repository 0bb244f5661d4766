#pragma once
// SolveNivora grades the puzzle in the grid: it solves it without showing anything, trying the
// techniques in one fixed order and starting again from the first after every step, writes every
// step to the activity log with a snapshot of the grid before it, and measures the level. A
// grading that completes the grid ends with the level report.
#include <cstdint>
#include <optional>

#include "batch/level_report.h"
#include "batch/silent_applier_table.h"
#include "batch/silent_step.h"
#include "grid/language.h"

namespace nivora {

// What the grading needs besides the grid: the solution count of the same puzzle (the count has
// run before; solutionDigit is in the grid state) and the library record the puzzle came from.
struct SolveInputs {
  std::int32_t solutionCount = 0;
  LibraryWriteBack library;
};

struct SolveOutcome {
  enum class Ending {
    complete,          // the grid was completed (or was complete already) and the report was made
    stuckOneSolution,  // nothing applied to a puzzle with one solution: level 21 and the message
    stuckOther,        // nothing applied to a puzzle without exactly one solution: silent end
  };
  Ending ending = Ending::stuckOther;
  std::optional<LevelReport> report;  // present when the grading completed
};

// The two lines written (and shown under the tag "") when a puzzle with one solution cannot be
// finished, in the given language.
std::string stuckMessage(Language language);

// Precondition: cellValue and filledCount hold the grid to grade and the candidates were rebuilt
// from scratch. Leaves the grid as far as its steps got.
SolveOutcome SolveNivora(GridState& g, const BatchContext& ctx, GradingState& state, const SolveInputs& inputs,
                         const SilentApplierTable& appliers = silentAppliers());

}  // namespace nivora
