/*
 * Compares the mask-based triple, quad, swordfish and jellyfish searches with the text-based ones
 * in literal on every sampled puzzle and sweep state. Each grid is then stepped forward with the
 * basic finders and compared again. compareOnGrid seeds both outputs with identical values, so
 * fields a fruitless search leaves alone must match too.
 */
#include <gtest/gtest.h>

#include "finders/basic/finder_runs.h"
#include "finders/basic/literal_finders.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"

using namespace finder_test;
using namespace nivora;

namespace {

void compareOnGrid(const GridState& g, const std::string& where) {
  {
    // "x" and 1 to 6 are seeds only; whatever a search does not overwrite is compared as it
    // stands.
    TripleResult r{"x", "x", 1, 2, 3, 4, 5, 6};
    literal::SubsetOut want{"x", "x", {1, 2, 3}, {4, 5, 6}};
    searchTriple(g, r);
    literal::subsets(g, 3, want);
    EXPECT_EQ(r.houseKind, want.houseKind) << where;
    EXPECT_EQ(r.subsetKind, want.subsetKind) << where;
    EXPECT_EQ((std::vector<int>{r.digit1, r.digit2, r.digit3}), want.digits) << where;
    EXPECT_EQ((std::vector<int>{r.cell1, r.cell2, r.cell3}), want.cells) << where;
  }
  {
    QuadResult r{"x", "x", 1, 2, 3, 4, 5, 6, 7, 8};
    literal::SubsetOut want{"x", "x", {1, 2, 3, 4}, {5, 6, 7, 8}};
    searchQuad(g, r);
    literal::subsets(g, 4, want);
    EXPECT_EQ(r.houseKind, want.houseKind) << where;
    EXPECT_EQ(r.subsetKind, want.subsetKind) << where;
    EXPECT_EQ((std::vector<int>{r.digit1, r.digit2, r.digit3, r.digit4}), want.digits) << where;
    EXPECT_EQ((std::vector<int>{r.cell1, r.cell2, r.cell3, r.cell4}), want.cells) << where;
  }
  {
    SwordfishResult r;
    // Fish outputs start from "" and zeros on both sides.
    literal::FishOut want{"", 0, {0, 0, 0}, {0, 0, 0}};
    searchSwordfish(g, r);
    literal::fish(g, 3, want);
    EXPECT_EQ(r.kind, want.kind) << where;
    EXPECT_EQ(r.digit, want.digit) << where;
    EXPECT_EQ((std::vector<int>{r.baseLine1, r.baseLine2, r.baseLine3}), want.bases) << where;
    EXPECT_EQ((std::vector<int>{r.coverLine1, r.coverLine2, r.coverLine3}), want.covers) << where;
  }
  {
    JellyfishResult r;
    literal::FishOut want{"", 0, {0, 0, 0, 0}, {0, 0, 0, 0}};
    searchJellyfish(g, r);
    literal::fish(g, 4, want);
    EXPECT_EQ(r.kind, want.kind) << where;
    EXPECT_EQ(r.digit, want.digit) << where;
    EXPECT_EQ((std::vector<int>{r.baseLine1, r.baseLine2, r.baseLine3, r.baseLine4}), want.bases) << where;
    EXPECT_EQ((std::vector<int>{r.coverLine1, r.coverLine2, r.coverLine3, r.coverLine4}), want.covers) << where;
  }
}

}  // namespace

// The subset and fish finders work on bit masks; on every grid of the sample, at each stage and
// along a solving path, they give exactly the outputs of the literal text-based searches,
// including what a fruitless search leaves in them.
TEST(BasicFindersDifferential, MaskSearchesMatchTheLiteralSearches) {
  const std::vector<FinderRun> finders = basicFinders();
  // Each puzzle gets its own seed, 3, 4, 5 and so on.
  std::uint32_t seed = 3;
  for (const std::string& p : testsupport::samplePuzzles()) {
    for (const auto& s : testsupport::sweepStates(p, seed++)) {
      GridState g = s.g;
      // Runs at most 100 steps per state. Each step applies the first finder, in basicFinders
      // order, that reports a find, then all singles. The walk ends when no finder finds anything.
      for (int step = 0; step < 100; ++step) {
        compareOnGrid(g, p + " " + s.stage + " step " + std::to_string(step));
        // Stops the whole test at the first mismatch.
        if (HasFailure()) return;
        const FinderRun* applied = nullptr;
        for (const FinderRun& f : finders) {
          const FinderReport report = f.run(g);
          if (!report.found) continue;
          applyEliminations(g, report.eliminations);
          testsupport::applyAllSingles(g);
          applied = &f;
          break;
        }
        if (!applied) break;
      }
    }
  }
}
