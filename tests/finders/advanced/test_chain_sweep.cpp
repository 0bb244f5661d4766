#include <gtest/gtest.h>

#include "finders/advanced/chain_grids.h"
#include "finders/advanced/literal_chains.h"
#include "finders/advanced/loop_search.h"
#include "finders/advanced/xy_chain_search.h"
#include "support/puzzle_data.h"

using namespace nivora;

// The program's searches give exactly the reference version's tables, and every chain they
// report is sound, on the project's sample at three stages of solving: plain loops, mixed
// starts, XY-chains, and loops without a known solution.
TEST(ChainSweep, ProgramMatchesReferenceAndIsSound) {
  const auto puzzles = testsupport::samplePuzzles();
  ASSERT_GE(puzzles.size(), 300u);
  int reports[3] = {};
  std::uint32_t seed = 7;
  for (const std::string& p : puzzles) {
    for (const auto& s : testsupport::sweepStates(p, seed++)) {
      GridState g = s.g;
      for (int mode = 0; mode < 3; ++mode) {
        g.mixedStarts = mode == 1;
        ChainTables program, literal;
        if (mode == 2) {
          searchXYChain(g, program);
          literalchains::searchXYChain(g, literal);
        } else {
          searchLoops(g, program);
          literalchains::searchLoops(g, literal);
        }
        ASSERT_TRUE(chaingrids::sameTables(program, literal)) << p << " " << s.stage << " mode " << mode;
        if (program.bestChainLength < 20) {
          ++reports[mode];
          EXPECT_TRUE(chaingrids::soundReport(g, program, mode == 2, s.solution))
              << p << " " << s.stage << " mode " << mode;
        } else {
          EXPECT_EQ(program.bestDigit, 81);
        }
      }
      // Unknown solution: every link starts from its first cell.
      GridState unknown = s.g;
      unknown.solutionDigit.fill('\0');
      ChainTables program, literal;
      searchLoops(unknown, program);
      literalchains::searchLoops(unknown, literal);
      ASSERT_TRUE(chaingrids::sameTables(program, literal)) << p << " " << s.stage << " unknown solution";
    }
  }
  // The sample is hard enough that each search has work to do.
  EXPECT_GT(reports[0], 100);
  EXPECT_GT(reports[1], 100);
  EXPECT_GT(reports[2], 20);
}
