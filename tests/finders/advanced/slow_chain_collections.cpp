#include <gtest/gtest.h>

#include <iostream>

#include "finders/advanced/chain_grids.h"
#include "finders/advanced/literal_chains.h"
#include "finders/advanced/loop_search.h"
#include "finders/advanced/xy_chain_search.h"
#include "support/puzzle_data.h"

using namespace nivora;

namespace {

// Every puzzle of a collection at three stages of solving: the program's loop search (plain and
// with mixed starts) and XY-chain search give exactly the reference version's tables, and every
// chain they report deletes a candidate that is not the solution.
void sweepCollection(const std::string& path) {
  const auto puzzles = testsupport::readPuzzles(path);
  ASSERT_GT(puzzles.size(), 300u);
  int states = 0, reports[3] = {}, largest = 0;
  std::uint32_t seed = 101;
  for (const std::string& p : puzzles) {
    const auto cases = testsupport::sweepStates(p, seed++);
    ASSERT_EQ(cases.size(), 3u) << p;
    for (const auto& s : cases) {
      ++states;
      GridState g = s.g;
      for (int mode = 0; mode < 3; ++mode) {
        g.mixedStarts = mode == 1;
        ChainTables program, literal;
        literalchains::Stats stats;
        if (mode == 2) {
          searchXYChain(g, program);
          literalchains::searchXYChain(g, literal, &stats);
        } else {
          searchLoops(g, program);
          literalchains::searchLoops(g, literal, &stats);
        }
        largest = std::max(largest, stats.maxNodeCount);
        ASSERT_TRUE(chaingrids::sameTables(program, literal)) << p << " " << s.stage << " mode " << mode;
        if (program.bestChainLength < 20) {
          ++reports[mode];
          EXPECT_TRUE(chaingrids::soundReport(g, program, mode == 2, s.solution))
              << p << " " << s.stage << " mode " << mode;
        }
      }
    }
  }
  std::cout << path << ": " << states << " states; chains found: loops " << reports[0] << ", mixed starts "
            << reports[1] << ", XY " << reports[2] << "; most nodes at one start " << largest << "\n";
}

}  // namespace

TEST(SlowChainCollections, Top1465) {
  REQUIRE_SHARED_DATA(path, "magictour_top1465.txt");
  sweepCollection(path);
}

TEST(SlowChainCollections, ForumHardest) {
  REQUIRE_SHARED_DATA(path, "forum_hardest_1106.txt");
  sweepCollection(path);
}
