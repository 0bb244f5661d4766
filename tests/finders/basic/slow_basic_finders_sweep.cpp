/*
 * Runs the basic finders' soundness sweep over each puzzle of two shared collections and prints
 * how often each finder reported.
 */
#include <gtest/gtest.h>

#include "finders/basic/sweep_check.h"
#include "support/puzzle_data.h"

namespace {

void sweepFile(const std::string& path) {
  const auto puzzles = testsupport::readPuzzles(path);
  ASSERT_FALSE(puzzles.empty()) << path;
  finder_test::ReportCounts counts;
  // Each puzzle gets its own seed for sweepStates, counting up from 11.
  std::uint32_t seed = 11;
  for (const std::string& p : puzzles) {
    finder_test::sweepPuzzle(p, seed++, counts);
    // Stops at the first failing puzzle.
    if (::testing::Test::HasFailure()) break;
  }
  std::cout << puzzles.size() << " puzzles of " << path << "\n";
  for (const auto& [name, n] : counts) std::cout << "  " << name << ": " << n << " reports\n";
}

}  // namespace

// The soundness sweep of the basic finders over the shared collections of hard puzzles.
TEST(SlowBasicFindersSweep, Top1465) {
  REQUIRE_SHARED_DATA(path, "magictour_top1465.txt");
  sweepFile(path);
}

TEST(SlowBasicFindersSweep, ForumHardest1106) {
  REQUIRE_SHARED_DATA(path, "forum_hardest_1106.txt");
  sweepFile(path);
}
