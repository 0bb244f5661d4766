#include <gtest/gtest.h>

#include <bit>
#include <random>

#include "advanced_fixture.h"
#include "finders/advanced/bug.h"
#include "support/puzzle_data.h"

using namespace nivora;
using namespace advancedtest;

namespace {

// A state reached from a sample puzzle by sound deletions and singles: every empty cell has two
// candidates but r8c3 (1, 6, 8); 1 has three places in its row, column and block.
constexpr const char* bugPuzzle = "..72.....45..79.8......65..73.8..26...........65..4.17..35......7.49..53.....74..";
constexpr const char* bugValues = "087245930450379082329186574734851269912763845865924317043510790070490053590637420";
constexpr const char* bugCandidates =
    "r1c1:16 r1c9:16 r2c3:16 r2c7:16 r7c1:26 r7c6:28 r7c9:68 r8c1:12 r8c3:168 r8c6:28 r8c7:16 r9c3:18 r9c9:18";

// A state in which r2c6 (4, 5, 7) is the only cell with three candidates, but 4 has no other place
// in its row, column or block (a hidden single) and 7 has three places in each: the bare rule
// would place 7.
constexpr const char* pendingValues =
    "073106040020000031001302006060009050098060100000030968030608010685001000210003084";
constexpr const char* pendingCandidates =
    "r1c1:89 r1c5:59 r1c7:25 r1c9:25 r2c1:59 r2c3:69 r2c4:57 r2c5:58 r2c6:457 r2c7:57 r3c1:59 r3c2:45 r3c5:79 "
    "r3c7:78 r3c8:79 r4c1:37 r4c3:24 r4c4:78 r4c5:12 r4c7:34 r4c9:37 r5c1:35 r5c4:24 r5c6:57 r5c8:27 r5c9:37 "
    "r6c1:17 r6c2:45 r6c3:47 r6c4:25 r6c6:57 r7c1:49 r7c3:47 r7c5:24 r7c7:57 r7c9:29 r8c4:49 r8c5:49 r8c7:37 "
    "r8c8:79 r8c9:27 r9c3:79 r9c4:57 r9c5:59 r9c7:56";

}  // namespace

TEST(Bug, PlacesTheDigitOfThreePlaces) {
  GridState g = stateGrid(bugValues, bugCandidates);
  CellIndex cell = 0;
  int digit = 0;
  searchBug(g, cell, digit);
  EXPECT_EQ(cell, cellOf("r8c3"));
  EXPECT_EQ(digit, 1);
  const auto ref = testsupport::referenceSolve(bugPuzzle);
  ASSERT_EQ(ref.solutions, 1);
  EXPECT_EQ(ref.solution[cell] - '0', digit);
  applyChanges(g, bugChanges(cell, digit));
  EXPECT_TRUE(testsupport::agreesWithSolution(g, ref.solution));
}

// Grids that are not a bivalue grave plus one: cell 81, digit left as passed.
TEST(Bug, NothingFound) {
  struct Case {
    const char* what;
    const char* values;
    const char* candidates;
  };
  const Case cases[] = {
      {"complete grid", "534678912672195348198342567859761423426853791713924856961537284287419635345286179", ""},
      {"every empty cell has two candidates", bugValues,
       "r1c1:16 r1c9:16 r2c3:16 r2c7:16 r7c1:26 r7c6:28 r7c9:68 r8c1:12 r8c3:16 r8c6:28 r8c7:16 r9c3:18 r9c9:18"},
      {"two cells with three candidates", bugValues,
       "r1c1:16 r1c9:16 r2c3:16 r2c7:16 r7c1:26 r7c6:28 r7c9:68 r8c1:126 r8c3:168 r8c6:28 r8c7:16 r9c3:18 r9c9:18"},
      {"one cell with four candidates", bugValues,
       "r1c1:16 r1c9:16 r2c3:16 r2c7:16 r7c1:26 r7c6:28 r7c9:68 r8c1:12 r8c3:1268 r8c6:28 r8c7:16 r9c3:18 r9c9:18"},
      {"an empty cell without candidates", bugValues,
       "r1c9:16 r2c3:16 r2c7:16 r7c1:26 r7c6:28 r7c9:68 r8c1:12 r8c3:168 r8c6:28 r8c7:16 r9c3:18 r9c9:18"},
      {"a hidden single pending", pendingValues, pendingCandidates},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const GridState g = stateGrid(k.values, k.candidates);
    CellIndex cell = 0;
    int digit = 42;
    searchBug(g, cell, digit);
    EXPECT_EQ(cell, noCell);
    EXPECT_EQ(digit, 42);
    EXPECT_TRUE(bugChanges(cell, digit).empty());
  }
}

// The pending-single state really does force 4 into r2c6: 4 has one place in each of its houses.
TEST(Bug, PendingSingleForcesAnotherDigit) {
  const GridState g = stateGrid(pendingValues, pendingCandidates);
  const CellIndex c = cellOf("r2c6");
  EXPECT_EQ(std::popcount(g.rowPositionMask[4][cellRow[c] - 1]), 1);
  EXPECT_EQ(std::popcount(g.columnPositionMask[4][cellColumn[c] - 1]), 1);
  EXPECT_EQ(std::popcount(g.blockPositionMask[4][cellBlock[c] - 1]), 1);
  EXPECT_EQ(std::popcount(g.rowPositionMask[7][cellRow[c] - 1]), 3);
}

// Sample puzzles narrowed at random by deleting wrong candidates of cells with three or more (and
// placing the singles that follow) until the finder fires: it fires often and is never wrong.
TEST(Bug, RandomNarrowingNeverPlacesAWrongDigit) {
  std::mt19937 rng(11);
  int fired = 0;
  for (const std::string& p : testsupport::samplePuzzles())
    for (int trial = 0; trial < 2; ++trial) {
      GridState g = puzzleGrid(p, true);
      const std::string solution(g.solutionDigit.begin(), g.solutionDigit.begin() + 81);
      for (;;) {
        CellIndex cell = noCell;
        int digit = 0;
        searchBug(g, cell, digit);
        if (cell != noCell) {
          ++fired;
          EXPECT_EQ(digit, solution[cell] - '0') << p << " " << cellLabel(cell);
          break;
        }
        std::vector<CellIndex> wide;
        for (CellIndex c = 0; c < 81; ++c)
          if (std::popcount(static_cast<unsigned>(g.candidateMask[c])) > 2) wide.push_back(c);
        if (wide.empty()) break;
        const CellIndex c = wide[rng() % wide.size()];
        std::vector<int> wrong;
        for (int d = 1; d <= 9; ++d)
          if ((g.candidateMask[c] & digitBit[d]) && d != solution[c] - '0') wrong.push_back(d);
        g.candidateMask[c] &= ~digitBit[wrong[rng() % wrong.size()]];
        refreshAfterElimination(g);
        testsupport::applyAllSingles(g);
      }
    }
  EXPECT_GE(fired, 5);
}
