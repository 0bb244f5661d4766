/*
 * Sweeps every puzzle of two shared hard collections through sweepPuzzle with seeds 1, 2, 3 and
 * on, then prints the puzzle count with the tally.
 */
#include <gtest/gtest.h>

#include "advanced_sweep.h"
#include "support/puzzle_data.h"

namespace {

void sweepCollection(const std::string& path) {
  const auto puzzles = testsupport::readPuzzles(path);
  ASSERT_FALSE(puzzles.empty()) << path;
  advancedtest::SweepTally tally;
  std::uint32_t seed = 1;
  for (const std::string& p : puzzles) {
    advancedtest::sweepPuzzle(p, seed++, tally);
    // Stops after the first puzzle that fails.
    if (::testing::Test::HasFailure()) break;
  }
  std::cout << puzzles.size() << " puzzles, " << tally << "\n";
}

}  // namespace

TEST(SlowAdvancedSweep, Top1465) {
  REQUIRE_SHARED_DATA(path, "magictour_top1465.txt");
  sweepCollection(path);
}

TEST(SlowAdvancedSweep, ForumHardest) {
  REQUIRE_SHARED_DATA(path, "forum_hardest_1106.txt");
  sweepCollection(path);
}
