#include <gtest/gtest.h>

#include "support/finder_sweep.h"
#include "support/puzzle_data.h"

// The singles alone never place a wrong digit, on the project's sample of hard puzzles.
TEST(SinglesSweep, SinglesPlaceOnlySolutionDigits) {
  const auto puzzles = testsupport::samplePuzzles();
  ASSERT_GE(puzzles.size(), 300u);
  std::uint32_t seed = 1;
  for (const std::string& p : puzzles) {
    const auto states = testsupport::sweepStates(p, seed++);
    ASSERT_EQ(states.size(), 3u) << p;
    for (const auto& s : states) EXPECT_TRUE(testsupport::agreesWithSolution(s.g, s.solution)) << p << " " << s.stage;
  }
}
