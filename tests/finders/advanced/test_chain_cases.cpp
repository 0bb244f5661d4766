#include <gtest/gtest.h>

#include <map>

#include "finders/advanced/chain_grids.h"
#include "finders/advanced/literal_chains.h"
#include "finders/advanced/loop_search.h"
#include "finders/advanced/xy_chain_search.h"

using namespace nivora;

namespace {

// Cells not named hold 4..9, which have too many places in every house to link anything.
GridState layout(const std::map<int, std::string>& cells, const std::map<int, char>& solution = {}) {
  std::string texts;
  for (int c = 0; c < 81; ++c) {
    const auto it = cells.find(c);
    texts += (it == cells.end() ? std::string("456789") : it->second) + (c < 80 ? "," : "");
  }
  GridState g = chaingrids::candidateState(texts);
  for (const auto& [cell, digit] : solution) g.solutionDigit[cell] = digit;
  return g;
}

// r1c1 = 0, r1c2 = 1, r2c2 = 10, r3c2 = 19.
const std::map<int, std::string> offChain{{0, "12"}, {1, "13"}, {10, "13"}};
const std::map<int, std::string> onChain{{0, "12"}, {1, "13"}, {10, "13"}, {19, "1456"}};
const std::map<int, std::string> threeCandidateEnd{{0, "12"}, {1, "13"}, {10, "135"}};
const std::map<int, std::string> wideLinks{{0, "1245"}, {1, "1345"}, {10, "13"}};

// A random candidate state whose last start grows 262 nodes.
const char* const busyState =
    "459,89,478,234,15,589,46,123456789,123456789,38,125,69,189,35,123456789,568,69,237,146,269,15,12345789,123456789,"
    "34,17,578,123456789,169,268,12345679,36,15,123456789,89,13456789,12456789,12345678,13456789,12345689,123456789,"
    "48,46,12345678,234,23456789,67,27,123456789,39,123456789,34,29,12,38,123456789,35,23,19,268,158,17,279,49,34,"
    "12345789,18,379,26,123456789,379,23,248,135,13456789,12345689,379,19,23,47,69,123456789";

}  // namespace

// Small states that show the rules one at a time. Both searches must match the expected chain,
// and the program must match the reference version in every table.
TEST(ChainCases, HandMadeStates) {
  struct Case {
    const char* what;
    GridState g;
    bool xy;
    const char* chain;  // "" when nothing is found
  };
  const Case cases[] = {
      // 1 has only r1c2 and r2c2 in column 2: the OFF step through them is met first.
      {"shortest loop, conjugate form", layout(offChain), false, "r1c1 1+ r1c2 1- r2c2 1+"},
      {"shortest XY-chain, conjugate form", layout(offChain), true, "r1c1 1+ r1c2 1- r2c2 1+"},
      // A third place of 1 in column 2 leaves only the bivalue path.
      {"shortest loop, bivalue form", layout(onChain), false, "r1c1 1+ r1c2 3+ r2c2 1+"},
      {"shortest XY-chain, bivalue form", layout(onChain), true, "r1c1 1+ r1c2 3+ r2c2 1+"},
      // The loop may end in a cell of three candidates; the XY-chain never enters one.
      {"loop through a three-candidate cell", layout(threeCandidateEnd), false, "r1c1 1+ r1c2 1- r2c2 1+"},
      {"XY-chain avoids a three-candidate cell", layout(threeCandidateEnd), true, ""},
      // Every strong link touches a cell of four candidates.
      {"links of wide cells start nothing", layout(wideLinks), false, ""},
      // The solution of r1c1 is the link digit, so the search starts at r1c2, which closes nothing;
      // the other links of the pair are taken already.
      {"start moves to the partner", layout(offChain, {{0, '1'}}), false, ""},
  };
  for (const Case& k : cases) {
    ChainTables program, literal;
    if (k.xy) {
      searchXYChain(k.g, program);
      literalchains::searchXYChain(k.g, literal);
    } else {
      searchLoops(k.g, program);
      literalchains::searchLoops(k.g, literal);
    }
    EXPECT_EQ(chaingrids::describeBest(literal), k.chain) << k.what;
    EXPECT_TRUE(chaingrids::sameTables(program, literal)) << k.what;
    if (std::string(k.chain).empty()) {
      EXPECT_EQ(program.bestChainLength, 20) << k.what;
      EXPECT_EQ(program.bestDigit, 81) << k.what;
      EXPECT_EQ(program.bestChainCell, std::vector<int>(41, 0)) << k.what;
      EXPECT_EQ(program.bestChainState, std::vector<bool>(41, false)) << k.what;
    } else {
      EXPECT_EQ(program.bestDigit, 1) << k.what;
    }
  }
}

// A busy state whose search passes the 261 entries of the node tables:
// the tables grow, and the result is the reference's, which grows the same way.
TEST(ChainCases, NodeTablesGrowPastTheirUsualSize) {
  const GridState g = chaingrids::candidateState(busyState);
  ChainTables program, literal;
  literalchains::Stats stats;
  searchLoops(g, program);
  literalchains::searchLoops(g, literal, &stats);
  EXPECT_GT(stats.maxNodeCount, 261);
  EXPECT_GT(program.chainCell.size(), 261u);
  EXPECT_TRUE(chaingrids::sameTables(program, literal));
}

// The work tables keep the last start's nodes; a node's path is its parent's path, then the
// parent's index (a leading 0 below 10, three digits from 100) and a comma.
TEST(ChainCases, PathForm) {
  const GridState g = chaingrids::candidateState(busyState);
  ChainTables t, literal;
  literalchains::Stats stats;
  searchLoops(g, t);
  literalchains::searchLoops(g, literal, &stats);
  ASSERT_GT(stats.lastNodeCount, 250);
  EXPECT_EQ(t.chainPath[0], "");
  EXPECT_EQ(t.chainParent[0], 0);
  EXPECT_EQ(t.chainPath[1], "00,");
  bool sawThreeDigits = false;
  for (int k = 1; k < stats.lastNodeCount; ++k) {
    const int parent = t.chainParent[k];
    ASSERT_LT(parent, k);
    std::string index = parent < 10 ? "0" : "";
    index += std::to_string(parent);
    EXPECT_EQ(t.chainPath[k], t.chainPath[parent] + index + ",") << k;
    sawThreeDigits |= parent >= 100;
  }
  EXPECT_TRUE(sawThreeDigits);
  EXPECT_TRUE(chaingrids::sameTables(t, literal));
}

// Mixed starts from the one link of 1 (r1c1 with 1, 2, 3 and solution 2; its partner r1c2): the
// start cell's candidates but its solution, then the partner's candidates but 1 when two or more
// remain; from the first of them that the start cell did not try, they start at the partner.
TEST(ChainCases, MixedStartLists) {
  struct Case {
    const char* partner;
    char startSolution;
    const char* starts;
  };
  const Case cases[] = {
      {"15", '2', "r1c1 1,r1c1 3,"},                 // one digit left: the partner adds nothing
      {"145", '2', "r1c1 1,r1c1 3,r1c2 4,r1c2 5,"},  // both others from the partner
      {"134", '2', "r1c1 1,r1c1 3,r1c2 4,"},         // 3 falls on r1c1, tried already
      {"123", '2', "r1c1 1,r1c1 3,r1c2 2,r1c2 3,"},  // 2 moves to the partner first, 3 follows
      {"15", '\0', "r1c1 2,r1c1 3,"},                // no solution: the first candidate is left out
  };
  for (const Case& k : cases) {
    GridState g = layout({{0, "123"}, {1, k.partner}}, {{0, k.startSolution}});
    g.mixedStarts = true;
    ChainTables program, literal;
    literalchains::Stats stats;
    searchLoops(g, program);
    literalchains::searchLoops(g, literal, &stats);
    EXPECT_EQ(stats.startList, k.starts) << k.partner;
    EXPECT_TRUE(chaingrids::sameTables(program, literal)) << k.partner;
    const bool endsAtPartner = std::string(k.starts).find("r1c2") != std::string::npos;
    EXPECT_EQ(program.chainCell[0], endsAtPartner ? 1 : 0) << "the work tables hold the last start";
  }
}
