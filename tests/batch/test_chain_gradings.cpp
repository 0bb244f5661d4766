// Gradings of the sample puzzles with every applier: they complete (or end only where nothing
// applies), the chain steps appear in them, and the loop-search mode that each StepLine's
// snapshot records follows the Nishio, loop and forcing-chain steps before it.
#include <gtest/gtest.h>

#include "batch/grading_support.h"
#include "support/puzzle_data.h"

using namespace batchtest;

namespace {

bool startsWith(const std::string& line, const char* head) { return line.rfind(head, 0) == 0; }

// Nothing the solver tries changes a copy of the grid: no single and no applier acts.
bool nothingApplies(const GridState& end) {
  const SilentApplierTable appliers = silentAppliers();
  for (const SilentApplier& applier : appliers.entries()) {
    if (!applier) continue;
    Harness h;
    h.g = end;
    h.g.stepFound = false;
    SilentStep s = h.step();
    applier(s);
    if (h.g.stepFound || h.state.log.lineCount() > 1) return false;
  }
  return true;
}

}  // namespace

TEST(ChainGradings, SamplePuzzlesCompleteOrStopWhereNothingApplies) {
  LevelCounts seen{};
  int complete = 0;
  for (const std::string& p : testsupport::samplePuzzles()) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p);
    ASSERT_FALSE(r.solution.empty());
    if (r.outcome.ending == SolveOutcome::Ending::complete) {
      ++complete;
      EXPECT_EQ(gridText(r.g), r.solution);
    } else {
      EXPECT_EQ(r.outcome.ending, SolveOutcome::Ending::stuckOneSolution);
      EXPECT_TRUE(nothingApplies(r.g));
    }
    const LevelCounts fromLog = countsFromLog(r.state.log);
    for (int level = 19; level <= highestLevel; ++level) seen[level] += fromLog[level];
  }
  EXPECT_EQ(complete, static_cast<int>(testsupport::samplePuzzles().size()));
  for (int level : {19, 20, 21}) EXPECT_GT(seen[level], 0) << "level " << level;
}

// The mode starts plain; a Nishio step turns it mixed after its snapshot, a loop or forcing-chain
// step plain again after its own, and the level report ends it. The sample needs no Nishio step;
// in the gradings of these two puzzles a loop step follows one.
TEST(ChainGradings, SnapshotsRecordTheLoopModeInForceBeforeEachStep) {
  int mixedLoops = 0;
  int nishioSteps = 0;
  for (const std::string p : {".5..9......12.......6..73.8....2...4...98...53.....91.7.....6...4.8..1..1.8.7....",
                              ".......71.2.8........5.3...7.9.6.......2..8..1.........3...25..6...1..4.........."}) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p);
    bool mode = false;
    for (int line : stepLines(r.state.log)) {
      const std::string& text = r.state.log.line(line);
      const std::optional<SnapshotRecord> snap = r.state.log.snapshots().find(line);
      ASSERT_TRUE(snap) << text;
      EXPECT_EQ(snap->snapshotFlag, mode) << "line " << line << ": " << text;
      if (startsWith(text, "NISHIO CHAIN - If ")) {
        mode = true;
        ++nishioSteps;
      } else if (startsWith(text, "LOOP, contradiction found, ") || startsWith(text, "FORCING CHAIN, number ")) {
        mixedLoops += mode && startsWith(text, "LOOP");
        mode = false;
      }
    }
    if (r.outcome.ending == SolveOutcome::Ending::complete)
      EXPECT_FALSE(r.g.mixedStarts);
    else
      EXPECT_EQ(r.g.mixedStarts, mode);
  }
  EXPECT_GT(nishioSteps, 0);
  EXPECT_GT(mixedLoops, 0) << "no loop step found in mixed mode";
}
