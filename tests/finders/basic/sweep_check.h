#pragma once
// Soundness sweep of the basic finders over one puzzle: at each stage of sweepStates, and along a
// solving path that applies the first reporting finder again and again, every report must delete
// at least one candidate and never the solution's digit.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "finders/basic/finder_runs.h"
#include "support/finder_sweep.h"

namespace finder_test {

// Reports per finder name, over every grid checked.
using ReportCounts = std::map<std::string, int>;

// Checks every finder on one grid; returns the first report (in finder order) or none.
inline const FinderRun* checkAllFinders(const nivora::GridState& g, const std::string& solution,
                                        const std::string& where, ReportCounts& counts,
                                        const std::vector<FinderRun>& finders, FinderReport* firstReport) {
  const FinderRun* first = nullptr;
  const std::string before = testsupport::gridFingerprint(g);
  for (const FinderRun& f : finders) {
    const FinderReport report = f.run(g);
    EXPECT_EQ(testsupport::gridFingerprint(g), before) << f.name << " changed the grid at " << where;
    if (!report.found) continue;
    ++counts[f.name];
    nivora::GridState after = g;
    applyEliminations(after, report.eliminations);
    EXPECT_NE(testsupport::gridFingerprint(after), before)
        << f.name << " reported a step that deletes nothing at " << where << ": " << report.description;
    EXPECT_TRUE(testsupport::agreesWithSolution(after, solution))
        << f.name << " deleted a solution digit at " << where << ": " << report.description;
    if (!first) {
      first = &f;
      if (firstReport) *firstReport = report;
    }
  }
  return first;
}

inline void sweepPuzzle(const std::string& puzzle, std::uint32_t seed, ReportCounts& counts) {
  static const std::vector<FinderRun> finders = basicFinders();
  const auto states = testsupport::sweepStates(puzzle, seed);
  ASSERT_EQ(states.size(), 3u) << "not a puzzle with one solution: " << puzzle;
  for (const auto& s : states) checkAllFinders(s.g, s.solution, puzzle + " " + s.stage, counts, finders, nullptr);

  // Solving path from the singles stage: apply the first report, place the singles, repeat.
  nivora::GridState g = states[1].g;
  const std::string& solution = states[1].solution;
  for (int step = 0; step < 200; ++step) {
    FinderReport report;
    const FinderRun* f =
        checkAllFinders(g, solution, puzzle + " path step " + std::to_string(step), counts, finders, &report);
    if (!f || ::testing::Test::HasFailure()) break;
    applyEliminations(g, report.eliminations);
    testsupport::applyAllSingles(g);
  }
}

}  // namespace finder_test
