// Gradings of the sample puzzles: no step removes a solution digit or places a wrong one, and
// every StepLine under the caller tag "" has the snapshot of the grid before its step.
#include <gtest/gtest.h>

#include "batch/grading_support.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"

using namespace batchtest;

namespace {

// The snapshot's grid agrees with the solution and its masks keep each empty cell's solution digit.
::testing::AssertionResult snapshotAgrees(const SnapshotRecord& s, const std::string& solution) {
  if (s.snapshotGrid.size() != 81) return ::testing::AssertionFailure() << "grid text of " << s.snapshotGrid.size();
  std::size_t pos = 0;
  for (int c = 0; c < 81; ++c) {
    const std::size_t comma = s.snapshotMasks.find(',', pos);
    if (comma == std::string::npos) return ::testing::AssertionFailure() << "masks text ends at cell " << c;
    const int mask = std::stoi(s.snapshotMasks.substr(pos, comma - pos));
    pos = comma + 1;
    const char value = s.snapshotGrid[c];
    if (value != '0' && value != solution[c])
      return ::testing::AssertionFailure() << cellLabel(c) << " holds " << value << ", solution " << solution[c];
    if (value == '0' && !(mask & digitBit[solution[c] - '0']))
      return ::testing::AssertionFailure() << cellLabel(c) << " lost its solution digit " << solution[c];
  }
  if (pos != s.snapshotMasks.size()) return ::testing::AssertionFailure() << "masks text runs on";
  return ::testing::AssertionSuccess();
}

std::vector<int> keys(const SnapshotStore& store) {
  std::vector<int> out;
  for (const auto& [line, record] : store.all()) out.push_back(line);
  return out;
}

std::vector<int> asVector(const std::set<int>& s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(GradingSoundness, SnapshotsAndEndStateAgreeWithTheSolution) {
  for (const std::string& p : testsupport::samplePuzzles()) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p);
    ASSERT_FALSE(r.solution.empty());
    EXPECT_TRUE(testsupport::agreesWithSolution(r.g, r.solution));
    EXPECT_TRUE(derivedTablesCurrent(r.g));
    EXPECT_EQ(keys(r.state.log.snapshots()), asVector(stepLines(r.state.log)));
    EXPECT_EQ(r.state.stepCounter, r.state.log.lastLine());
    for (const auto& [line, snapshot] : r.state.log.snapshots().all())
      ASSERT_TRUE(snapshotAgrees(snapshot, r.solution)) << "snapshot of line " << line;
  }
}

TEST(GradingSoundness, GradingsAppendedToOneLogKeepASnapshotPerStepLine) {
  // A generation grades under "genera" (the counter then follows only the DetailLines); the save
  // command grades again under "" without emptying the log.
  const std::vector<std::string> samples = testsupport::samplePuzzles(3);
  Grading r;
  r.ctx.CallingRoutine = "genera";
  grade(r, samples[0]);
  EXPECT_TRUE(r.state.log.snapshots().empty());
  const int firstLines = r.state.log.lineCount();
  for (const std::string& p : {samples[1], samples[2], samples[1]}) {
    r.ctx.CallingRoutine = "";
    grade(r, p);
  }
  std::set<int> later = stepLines(r.state.log);
  later.erase(later.begin(), later.lower_bound(firstLines));
  EXPECT_EQ(keys(r.state.log.snapshots()), asVector(later));
  EXPECT_NE(r.state.stepCounter, r.state.log.lastLine());
  // The last grading's first snapshot holds its puzzle's givens.
  Grading again;
  grade(again, samples[1]);
  const int firstOfLast = r.state.log.lineCount() - again.state.log.lineCount() + 1;
  const std::optional<SnapshotRecord> s = r.state.log.snapshots().find(firstOfLast);
  ASSERT_TRUE(s);
  std::string givens = samples[1];
  std::replace(givens.begin(), givens.end(), '.', '0');
  EXPECT_EQ(s->snapshotGrid, givens);
}
