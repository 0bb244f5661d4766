// The solution counter against its first, literal version over every collection of the shared
// puzzle data, under the tag of a puzzle that enters ("") and of the user's count ("conta").
#include <gtest/gtest.h>

#include "counter_compare.h"
#include "support/puzzle_data.h"

namespace nivora {
namespace {

class CollectionCounts : public ::testing::TestWithParam<const char*> {};

TEST_P(CollectionCounts, AgreeWithTheLiteralCounter) {
  REQUIRE_SHARED_DATA(path, GetParam());
  const auto puzzles = testsupport::readPuzzles(path);
  ASSERT_FALSE(puzzles.empty());
  SolutionCounter fast;
  LiteralSolutionCounter literal;
  int differences = 0;
  for (const std::string& puzzle : puzzles)
    for (const char* tag : {"", "conta"})
      if (countercompare::sameCount(fast, literal, puzzle, tag) < 0 && ++differences == 10) return;
}

INSTANTIATE_TEST_SUITE_P(SharedData, CollectionCounts,
                         ::testing::Values("sudoku17_49158.txt", "magictour_top1465.txt", "forum_hardest_1106.txt",
                                           "forum_hardest_1905_11plus.txt", "serg_benchmark.txt",
                                           "sudoku_exchange_diabolical.txt"));

}  // namespace
}  // namespace nivora
