#pragma once
// What every silent applier works with, and the frame they share: a StepLine opens a step (under
// the caller tag "" it advances stepCounter and keeps a snapshot of the grid before the step),
// each DetailLine advances stepCounter under every tag, entries extend the last line, and the
// level rule counts the step once.
#include <cstdint>
#include <string>

#include "batch/activity_log.h"
#include "batch/batch_context.h"
#include "batch/level_scale.h"
#include "grid/grid_state.h"

namespace nivora {

// The state of the silent side that outlives one grading: the activity log with its snapshots,
// the step counter and the statistics of the last grading.
struct GradingState {
  ActivityLog log;
  std::int32_t stepCounter = 0;  // the index of the last line, while log and counter go together
  LevelStatistics stats;

  // Empties the log (and its snapshots) and sets the counter back to 0, together.
  void resetLog() {
    log.clear();
    stepCounter = 0;
  }
};

struct SilentStep {
  GridState& g;
  const BatchContext& ctx;
  GradingState& state;

  // The caller tag is "": the user will read the log and may take steps up again.
  bool interactive() const { return ctx.CallingRoutine.empty(); }
  // The text of the language selected now.
  std::string text(std::string english, std::string italian) const;

  // Adds a StepLine; under the tag "" advances the counter and keeps the snapshot of the grid as
  // it stands now under the line's index. Returns the line's index.
  int writeStepLine(const std::string& line);
  // Adds a DetailLine (it begins with " *") and advances the counter.
  void writeDetailLine(const std::string& line);
  // Extends the last line.
  void appendEntry(const std::string& entry) { state.log.appendToLast(entry); }
  // The level rule for one step of this level.
  void applyLevelRule(int level) { nivora::applyLevelRule(state.stats, level); }
};

}  // namespace nivora
