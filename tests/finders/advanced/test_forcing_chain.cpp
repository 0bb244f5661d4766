#include <gtest/gtest.h>

#include <string>

#include "finders/advanced/forcing_chain.h"
#include "finders/advanced/forcing_compare.h"
#include "finders/advanced/grid_compare.h"
#include "finders/advanced/literal_forcing.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "platform/event_pump.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"
#include "support/reference_solver.h"

using namespace nivora;

namespace {

GridState loaded(const std::string& puzzle, bool afterSingles) {
  GridState g;
  loadGivens(g, *parsePuzzleText(puzzle));
  const auto ref = testsupport::referenceSolve(puzzle);
  for (int c = 0; c < 81; ++c) g.solutionDigit[c] = ref.solution[c];
  if (afterSingles) testsupport::applyAllSingles(g);
  return g;
}

class CountingPump final : public EventPump {
 public:
  void processPendingEvents() override { ++calls; }
  int calls = 0;
};

const char* solvedGrid = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

}  // namespace

TEST(ForcingChain, KnownGrid) {
  // On this freshly loaded grid a house scan meets eight OFF cells before the search returns.
  const char* puzzle = "6......9..98.....7..7...25....3.56.........7.2.4.8....5....316.8...2..4..4.8....5";
  GridState fast = loaded(puzzle, false), ref = fast;
  ChainTables tf, tr;
  CountingPump pump;
  searchForcingChain(fast, tf, &pump);
  literal::ForcingNet().search(ref, tr);
  for (const ChainTables* t : {&tf, &tr}) {
    EXPECT_EQ(t->chainScore, 3);
    EXPECT_EQ(t->netNodeCount, 3);
    EXPECT_EQ(advtest::forcingNet(*t), "r9c8=3 r6c8=1 r2c8=1 r6c8<>1");
  }
  EXPECT_EQ(advtest::forcingResult(tf), advtest::forcingResult(tr));
  EXPECT_EQ(advtest::forcingNodes(tf), advtest::forcingNodes(tr));
  EXPECT_EQ(pump.calls, 0);  // returned within the first pass
  EXPECT_FALSE(fast.stepFound);
  EXPECT_FALSE(tf.contradictionFound);
}

TEST(ForcingChain, PathsCarryAntecedents) {
  // Every path starts with node 0 and ends with the node's own index; a forced node's path holds
  // the paths of its OFF antecedents, so it can be longer than its parent's path plus one.
  const char* puzzle = "6......9..98.....7..7...25....3.56.........7.2.4.8....5....316.8...2..4..4.8....5";
  GridState g = loaded(puzzle, false);
  ChainTables t;
  int spliced = 0;
  for (int c = 0; c < 81; ++c)
    for (char ch : g.candidateText[c]) {
      buildForcingNet(g, t, ch - '0', c);
      for (std::size_t k = 0; k < t.chainPath.size(); ++k) {
        const std::string& path = t.chainPath[k];
        ASSERT_EQ(path.rfind("0,", 0), 0u) << path;
        ASSERT_TRUE(path.ends_with("," + std::to_string(k) + ",") || k == 0) << path;
        const std::string& parent = t.chainPath[t.chainParent[k]];
        if (k > 0 && path.size() > parent.size() + std::to_string(k).size() + 1) ++spliced;
      }
    }
  EXPECT_GT(spliced, 0);
}

TEST(ForcingChain, NoCellWithTwoCandidates) {
  GridState g;
  loadGivens(g, *parsePuzzleText(solvedGrid));
  ChainTables t;
  CountingPump pump;
  searchForcingChain(g, t, &pump);
  EXPECT_EQ(t.chainScore, 80);
  EXPECT_EQ(pump.calls, 1);
  EXPECT_TRUE(t.chainCell.empty());  // no net was built
}

TEST(ForcingChain, EmptyGridRunsEveryPassAndFindsNothing) {
  // Without a known solution every candidate of the empty grid is assumed; none contradicts, so
  // the passes 2 .. 10 all run, each followed by one pump call.
  GridState g;
  loadGivens(g, *parsePuzzleText(std::string(81, '.')));
  ChainTables t;
  CountingPump pump;
  searchForcingChain(g, t, &pump);
  EXPECT_EQ(t.chainScore, 80);
  EXPECT_EQ(t.netNodeCount, 80);
  EXPECT_EQ(pump.calls, 9);
  EXPECT_TRUE(t.bestChainCell.empty());
  // The work tables hold the net of the last assumption, 9 in r9c9.
  ASSERT_FALSE(t.chainCell.empty());
  EXPECT_EQ(t.chainCell[0], 80);
  EXPECT_EQ(t.chainDigit[0], 9);
}

// Every single net, from every candidate of the sample's sweep states, against the step-by-step
// builder: score, node count, the recorded tables and every node with its path.
TEST(ForcingChain, NetsAgreeWithLiteralBuilder) {
  const auto puzzles = testsupport::samplePuzzles(25);
  std::uint32_t seed = 3;
  literal::ForcingNet reference;
  int nets = 0, recorded = 0, tooLarge = 0;
  for (const std::string& p : puzzles)
    for (const auto& s : testsupport::sweepStates(p, seed++))
      for (int c = 0; c < 81; ++c)
        for (char ch : s.g.candidateText[c]) {
          ChainTables ta, tb;
          buildForcingNet(s.g, ta, ch - '0', c);
          reference.build(s.g, tb, ch - '0', c);
          ASSERT_EQ(advtest::forcingResult(ta), advtest::forcingResult(tb)) << p << " " << s.stage << " " << c << ch;
          ASSERT_EQ(advtest::forcingNodes(ta), advtest::forcingNodes(tb)) << p << " " << s.stage << " " << c << ch;
          ++nets;
          recorded += ta.chainScore < 80;
          tooLarge += ta.chainScore == 80 && !ta.bestChainCell.empty();
        }
  EXPECT_GT(recorded, 1000);
  EXPECT_GT(tooLarge, 0);  // contradictions whose nets were too large to record
}

TEST(ForcingChain, SearchAgreesWithLiteralSearch) {
  const auto puzzles = testsupport::samplePuzzles(60);
  std::uint32_t seed = 5;
  for (const std::string& p : puzzles)
    for (const auto& s : testsupport::sweepStates(p, seed++))
      for (const bool withSolution : {true, false}) {
        GridState a = s.g;
        if (!withSolution) a.solutionDigit.fill('\0');
        GridState b = a;
        ChainTables ta, tb;
        CountingPump pa, pb;
        searchForcingChain(a, ta, &pa);
        literal::ForcingNet().search(b, tb, &pb);
        ASSERT_EQ(advtest::forcingResult(ta), advtest::forcingResult(tb)) << p << " " << s.stage;
        ASSERT_EQ(advtest::forcingNodes(ta), advtest::forcingNodes(tb)) << p << " " << s.stage;
        ASSERT_EQ(pa.calls, pb.calls);
        GridState expected = s.g;
        if (!withSolution) expected.solutionDigit.fill('\0');
        EXPECT_TRUE(advtest::sameGrid(a, expected));  // the search changes nothing
      }
}

// Deleting the assumption of an accepted net keeps the solution and changes the grid: the batch
// side accepts scores below 15, the guided side 1 to 19.
TEST(ForcingChain, SoundnessSweep) {
  const auto puzzles = testsupport::samplePuzzles();
  std::uint32_t seed = 13;
  int accepted = 0;
  for (const std::string& p : puzzles)
    for (const auto& s : testsupport::sweepStates(p, seed++)) {
      GridState g = s.g;
      ChainTables t;
      searchForcingChain(g, t);
      if (t.chainScore < 1 || t.chainScore > 19) continue;
      ++accepted;
      const int cell = t.bestChainCell[0], digit = t.bestChainDigit[0];
      ASSERT_TRUE(t.bestChainState[0]);
      ASSERT_NE(s.solution[cell] - '0', digit) << p << " " << s.stage;
      // The last entry contradicts an earlier entry of the same candidate.
      bool earlier = false;
      for (int k = 0; k < t.netNodeCount; ++k)
        earlier = earlier || (t.bestChainCell[k] == t.bestChainCell[t.netNodeCount] &&
                              t.bestChainDigit[k] == t.bestChainDigit[t.netNodeCount] &&
                              t.bestChainState[k] != t.bestChainState[t.netNodeCount]);
      EXPECT_TRUE(earlier) << p;
      GridState copy = g;
      const std::string before = testsupport::gridFingerprint(copy);
      copy.candidateMask[cell] &= ~digitBit[digit];
      refreshAfterElimination(copy);
      EXPECT_TRUE(testsupport::agreesWithSolution(copy, s.solution)) << p << " " << s.stage;
      EXPECT_NE(testsupport::gridFingerprint(copy), before);
    }
  EXPECT_GT(accepted, 300);
}
