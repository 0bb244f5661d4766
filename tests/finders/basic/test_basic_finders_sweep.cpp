#include <gtest/gtest.h>

#include "finders/basic/sweep_check.h"
#include "support/puzzle_data.h"

// Every basic finder, on the project's sample of hard puzzles: each report deletes something and
// keeps the solution. The counts show that every finder was exercised.
TEST(BasicFindersSweep, ReportsAreSoundAndDeleteSomething) {
  const auto puzzles = testsupport::samplePuzzles();
  ASSERT_GE(puzzles.size(), 300u);
  finder_test::ReportCounts counts;
  std::uint32_t seed = 7;
  for (const std::string& p : puzzles) {
    finder_test::sweepPuzzle(p, seed++, counts);
    if (HasFailure()) break;
  }
  for (const char* name : {"triple", "quad", "xwing", "swordfish", "jellyfish", "xywing", "xyzwing"}) {
    EXPECT_GT(counts[name], 0) << name << " never reported on the sample";
    std::cout << name << ": " << counts[name] << " reports\n";
  }
}
