#include <gtest/gtest.h>

#include "advanced_sweep.h"
#include "support/puzzle_data.h"

// The four finders on the project's sample of hard puzzles.
TEST(AdvancedSweep, SamplePuzzles) {
  const auto puzzles = testsupport::samplePuzzles();
  ASSERT_GE(puzzles.size(), 300u);
  advancedtest::SweepTally tally;
  std::uint32_t seed = 1;
  for (const std::string& p : puzzles) advancedtest::sweepPuzzle(p, seed++, tally);
  std::cout << tally << "\n";
  // Every finder has something to say on this sample, so the sweep checks them all.
  EXPECT_GT(tally.colours[1], 0);
  EXPECT_GT(tally.colours[2], 0);
  EXPECT_GT(tally.xColours[3], 0);
  EXPECT_GT(tally.xColours[1] + tally.xColours[2], 0);
  EXPECT_GT(tally.rectangles[1] + tally.rectangles[2], 0);
  EXPECT_GT(tally.bug, 0);
}
