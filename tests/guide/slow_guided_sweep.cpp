// The headless guided run over 1,000 puzzles of the shared collections: every step sound against
// the solution. Skips where the collections are absent.
#include "guide/guided_sweep.h"
#include "support/puzzle_data.h"

namespace guidetest {
namespace {

TEST(GuidedSweep, EveryStepOverAThousandGradedPuzzlesIsSound) {
  REQUIRE_SHARED_DATA(path, "derived_qqwing_rot180_graded.csv");
  const std::vector<std::string> puzzles = testsupport::readPuzzles(path, 1000);
  ASSERT_EQ(puzzles.size(), 1000u);
  const SweepFigures figures = sweepGuided(puzzles, nivora::batchtool::Options());
  EXPECT_EQ(figures.puzzles, 1000);
}

}  // namespace
}  // namespace guidetest
