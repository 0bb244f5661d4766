// Gradings over the shared collections (skipped where they are absent): soundness of every step
// and snapshot, and puzzles that need nothing beyond singles, intersections and pairs complete.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "batch/grading_support.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"

using namespace batchtest;

namespace {

::testing::AssertionResult snapshotsAgree(const ActivityLog& log, const std::string& solution) {
  // Rebuilds a grid from each snapshot: digits from the grid text, with '0' for an empty cell, and
  // the candidate masks from the decimal fields.
  for (const auto& [line, s] : log.snapshots().all()) {
    GridState g;
    for (int c = 0; c < 81; ++c) g.cellValue[c] = s.snapshotGrid[c] - '0';
    std::istringstream masks(s.snapshotMasks);
    std::string field;
    for (int c = 0; c < 81 && std::getline(masks, field, ','); ++c) g.candidateMask[c] = std::stoi(field);
    // The failure message names the log line whose snapshot went wrong.
    if (auto ok = testsupport::agreesWithSolution(g, solution); !ok) return ok << " (snapshot of line " << line << ")";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(GradingSweep, QqwingPuzzlesSolvedWithoutGuessesComplete) {
  REQUIRE_SHARED_DATA(path, "derived_qqwing_rot180_graded.csv");
  std::ifstream in(path);
  std::string line;
  // The header is skipped, and a trailing CR is dropped from every line so that the last field
  // compares cleanly.
  std::getline(in, line);  // header
  int expectedComplete = 0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string x; std::getline(fields, x, ',');) f.push_back(x);
    // The columns read here are 0 (puzzle), 1 (solution) and 9 (guesses), and a row must have at
    // least 12 fields.
    ASSERT_GE(f.size(), 12u);
    SCOPED_TRACE(f[0]);
    Grading r;
    grade(r, f[0]);
    ASSERT_EQ(r.solution, f[1]);
    EXPECT_TRUE(testsupport::agreesWithSolution(r.g, r.solution));
    EXPECT_TRUE(snapshotsAgree(r.state.log, r.solution));
    const bool noGuesses = f[9] == "0";
    // Counts the guess-free rows; the test needs at least one, or the check on incomplete gradings
    // would prove nothing.
    expectedComplete += noGuesses;
    if (r.outcome.ending == SolveOutcome::Ending::complete) {
      EXPECT_EQ(gridText(r.g), r.solution);
    } else {
      // Only a puzzle that needed guesses may be left incomplete.
      EXPECT_FALSE(noGuesses) << "a puzzle solved by singles, intersections and pairs was left incomplete";
    }
  }
  EXPECT_GT(expectedComplete, 0);
}

TEST(GradingSweep, HardCollectionsStaySound) {
  REQUIRE_SHARED_DATA(path, "magictour_top1465.txt");
  for (const std::string& p : testsupport::readPuzzles(path)) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p);
    ASSERT_FALSE(r.solution.empty());
    EXPECT_TRUE(testsupport::agreesWithSolution(r.g, r.solution));
    EXPECT_TRUE(snapshotsAgree(r.state.log, r.solution));
    // Every step counted must have its own log line.
    EXPECT_EQ(r.state.stepCounter, r.state.log.lastLine());
  }
}
