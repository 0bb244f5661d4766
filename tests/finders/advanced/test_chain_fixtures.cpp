/*
 * Runs two real grids through both the program's and the reference (literal) loop or XY-chain
 * search. The reference's best length, digit and chain text are checked against worked values, and
 * the program's tables must equal the reference's. Each runner takes the grid by value, so setting
 * mixedStarts on its copy leaves the case's const state untouched.
 */
#include <gtest/gtest.h>

#include "finders/advanced/chain_grids.h"
#include "finders/advanced/literal_chains.h"
#include "finders/advanced/loop_search.h"
#include "finders/advanced/xy_chain_search.h"

using namespace nivora;

namespace {

enum class Search { loops, loopsMixed, xy };

void runProgram(Search s, GridState g, ChainTables& t) {
  // Cleared for loops and xy, so plain starts are used unless the case asks for mixed ones.
  g.mixedStarts = s == Search::loopsMixed;
  if (s == Search::xy)
    searchXYChain(g, t);
  else
    searchLoops(g, t);
}

void runLiteral(Search s, GridState g, ChainTables& t) {
  g.mixedStarts = s == Search::loopsMixed;
  if (s == Search::xy)
    literalchains::searchXYChain(g, t);
  else
    literalchains::searchLoops(g, t);
}

}  // namespace

// Real grids whose best chains were worked out by hand from the rules and confirmed by the
// reference version.
TEST(ChainFixtures, RealGrids) {
  struct Case {
    const char* puzzle;
    bool afterSingles;
    Search search;
    // Counts steps, one fewer than the chain's nodes: five nodes in the first case give 4, three
    // in the second give 2.
    int length;
    int digit;
    const char* chain;
  };
  const Case cases[] = {
      {"..97...32.5.2...4......9........8....4.59..1..8...1..5..3....6.6..98......7.2....", false, Search::loops, 4, 8,
       "r3c8 8+ r3c3 8- r2c3 8+ r1c1 8- r1c7 8+"},
      {"47.9.3..89....2....5....3....7.21.3.3...7..25.1...86...2..64...6.....5...9.....1.", true, Search::xy, 2, 6,
       "r5c6 6+ r5c4 4+ r4c4 6+"},
  };
  for (const Case& k : cases) {
    const GridState g = chaingrids::puzzleState(k.puzzle, k.afterSingles);
    ChainTables program, literal;
    runProgram(k.search, g, program);
    runLiteral(k.search, g, literal);
    // Only the reference is held to the worked values; the program is tied to them through
    // sameTables below.
    EXPECT_EQ(literal.bestChainLength, k.length) << k.puzzle;
    EXPECT_EQ(literal.bestDigit, k.digit) << k.puzzle;
    EXPECT_EQ(chaingrids::describeBest(literal), k.chain) << k.puzzle;
    EXPECT_TRUE(chaingrids::sameTables(program, literal)) << k.puzzle;
  }
}
