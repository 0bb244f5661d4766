#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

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
  return testsupport::puzzleWithSolution(puzzle, afterSingles);
}

class CountingPump final : public EventPump {
 public:
  void processPendingEvents() override { ++calls; }
  int calls = 0;
};

const char* solvedGrid = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

}  // namespace

TEST(ForcingChain, KnownGrids) {
  struct Case {
    const char* puzzle;
    bool afterSingles;
    int score;
    int lastEntry;
    const char* net;
    bool allPasses;  // no net below 10 cells: every pass ran, then the best net was rebuilt
  };
  const Case cases[] = {
      // On this freshly loaded grid a house scan meets eight OFF cells before the search returns.
      {"6......9..98.....7..7...25....3.56.........7.2.4.8....5....316.8...2..4..4.8....5", false, 3, 3,
       "r9c8=3 r6c8=1 r2c8=1 r6c8<>1", false},
      {"........7..2...6...8..1..9....9.1.3.3...8...4.9...5....3..9..4...7...2..6..5.....", true, 12, 14,
       "r9c5=3 r9c7<>3 r9c9<>3 r8c9=3 r2c9<>3 r6c5<>3 r6c4=3 r2c4<>3 r2c5<>3 r2c6=3 r2c6<>9 r8c9<>9 r8c1=9 r2c1<>9 "
       "r2c6=9",
       true},
  };
  for (const Case& k : cases) {
    GridState fast = loaded(k.puzzle, k.afterSingles), ref = fast;
    ChainTables tf, tr;
    CountingPump pump;
    searchForcingChain(fast, tf, &pump);
    literal::ForcingNet().search(ref, tr);
    for (const ChainTables* t : {&tf, &tr}) {
      EXPECT_EQ(t->chainScore, k.score) << k.puzzle;
      EXPECT_EQ(t->netNodeCount, k.lastEntry) << k.puzzle;
      EXPECT_EQ(advtest::forcingNet(*t), k.net) << k.puzzle;
    }
    EXPECT_EQ(advtest::forcingResult(tf), advtest::forcingResult(tr));
    EXPECT_EQ(advtest::forcingNodes(tf), advtest::forcingNodes(tr));
    int largest = 0;
    for (int c = 0; c < 81; ++c) largest = std::max(largest, static_cast<int>(fast.candidateText[c].size()));
    EXPECT_EQ(pump.calls, k.allPasses ? largest : 0) << k.puzzle;
    EXPECT_FALSE(fast.stepFound);
    EXPECT_FALSE(tf.contradictionFound);
  }
}

TEST(ForcingChain, NetPastTheNodeCountOf255) {
  // Assuming 9 in r8c2 of this freshly loaded grid grows a net of 257 nodes without contradiction.
  const char* puzzle = "6.2.5.........4.3..........43...8....1....2........7..5..27...........81...6.....";
  const GridState g = loaded(puzzle, false);
  ChainTables tf, tr;
  buildForcingNet(g, tf, 9, 64);
  literal::ForcingNet().build(g, tr, 9, 64);
  EXPECT_EQ(tf.chainCell.size(), 257u);
  EXPECT_EQ(tf.chainScore, 80);
  EXPECT_EQ(tf.netNodeCount, 80);
  EXPECT_TRUE(tf.bestChainCell.empty());  // no contradiction: the best-chain tables are not touched
  EXPECT_EQ(tf.chainPath.back(),
            "0,1,20,23,27,39,0,3,47,72,92,107,0,1,20,22,0,4,26,33,0,1,20,22,0,4,26,34,44,59,0,1,20,23,27,40,0,1,20,23,"
            "27,39,0,3,47,72,92,108,131,160,197,213,246,256,");
  EXPECT_EQ(advtest::forcingNodes(tf), advtest::forcingNodes(tr));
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
        std::string own = std::to_string(k);
        own.push_back(',');
        ASSERT_TRUE(path.ends_with(own) && (k == 0 || path[path.size() - own.size() - 1] == ',')) << path;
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

// What every recorded net must be: the assumption first, distinct entries, the score the number
// of distinct cells, at most 40 entries, and a last entry that contradicts an earlier one.
::testing::AssertionResult wellFormedNet(const ChainTables& t, int digit, int cell) {
  const int last = t.netNodeCount;
  if (last < 1 || last > 39) return ::testing::AssertionFailure() << "last entry " << last;
  if (t.bestChainCell[0] != cell || t.bestChainDigit[0] != digit || !t.bestChainState[0])
    return ::testing::AssertionFailure() << "entry 0 is not the assumption";
  std::set<int> cells;
  std::set<std::tuple<int, int, bool>> entries;
  for (int k = 0; k <= last; ++k) {
    cells.insert(t.bestChainCell[k]);
    if (!entries.insert({t.bestChainCell[k], t.bestChainDigit[k], t.bestChainState[k]}).second)
      return ::testing::AssertionFailure() << "entry " << k << " repeats";
  }
  if (static_cast<int>(cells.size()) != t.chainScore) return ::testing::AssertionFailure() << "score";
  if (!entries.count({t.bestChainCell[last], t.bestChainDigit[last], !t.bestChainState[last]}))
    return ::testing::AssertionFailure() << "the last entry contradicts nothing";
  return ::testing::AssertionSuccess();
}

// Every single net, from every candidate of the sample's sweep states, against the step-by-step
// builder: score, node count, the recorded tables and every node with its path.
TEST(ForcingChain, NetsAgreeWithLiteralBuilder) {
  const auto puzzles = testsupport::samplePuzzles(10);
  std::uint32_t seed = 3;
  literal::ForcingNet reference;
  int recorded = 0, tooLarge = 0;
  for (const std::string& p : puzzles)
    for (const auto& s : testsupport::sweepStates(p, seed++))
      for (int c = 0; c < 81; ++c)
        for (char ch : s.g.candidateText[c]) {
          ChainTables ta, tb;
          buildForcingNet(s.g, ta, ch - '0', c);
          reference.build(s.g, tb, ch - '0', c);
          ASSERT_EQ(advtest::forcingResult(ta), advtest::forcingResult(tb)) << p << " " << s.stage << " " << c << ch;
          ASSERT_EQ(advtest::forcingNodes(ta), advtest::forcingNodes(tb)) << p << " " << s.stage << " " << c << ch;
          if (ta.chainScore < 80) {
            ++recorded;
            EXPECT_TRUE(wellFormedNet(ta, ch - '0', c)) << p << " " << s.stage << " " << c << ch;
          }
          tooLarge += ta.chainScore == 80 && !ta.bestChainCell.empty();
        }
  EXPECT_GT(recorded, 500);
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

namespace {

// Both searches on copies of g; their tables, nodes and pump calls must agree.
::testing::AssertionResult searchesAgree(const GridState& g) {
  GridState a = g, b = g;
  ChainTables ta, tb;
  CountingPump pa, pb;
  searchForcingChain(a, ta, &pa);
  literal::ForcingNet().search(b, tb, &pb);
  if (advtest::forcingResult(ta) != advtest::forcingResult(tb))
    return ::testing::AssertionFailure() << advtest::forcingResult(ta) << "\n vs " << advtest::forcingResult(tb);
  if (advtest::forcingNodes(ta) != advtest::forcingNodes(tb)) return ::testing::AssertionFailure() << "nodes differ";
  if (pa.calls != pb.calls) return ::testing::AssertionFailure() << "pump calls " << pa.calls << " vs " << pb.calls;
  return ::testing::AssertionSuccess();
}

// The next wrong candidate to delete: on even steps the assumption of the net found, else (and
// when there is none) a wrong candidate of a cell with three, which makes the cell bivalue; false
// when no wrong candidate is left.
bool deleteWrongCandidate(GridState& g, int step) {
  int cell = -1, digit = 0;
  if (step % 2 == 0) {
    GridState copy = g;
    ChainTables t;
    searchForcingChain(copy, t);
    if (t.chainScore >= 1 && t.chainScore < 20) {
      cell = t.bestChainCell[0];
      digit = t.bestChainDigit[0];
    }
  }
  for (const std::size_t wanted : {3u, 0u})
    for (int c = 0; c < 81 && cell < 0; ++c) {
      if (wanted && g.candidateText[c].size() != wanted) continue;
      for (char ch : g.candidateText[c])
        if (ch != g.solutionDigit[c]) {
          cell = c;
          digit = ch - '0';
          break;
        }
    }
  if (cell < 0) return false;
  g.candidateMask[cell] &= ~digitBit[digit];
  refreshAfterElimination(g);
  return true;
}

}  // namespace

// The grader searches again after every step on a grid that changed a little; what the search
// keeps from one search to the next must never change a result. Searches of an unrelated grid in
// between must not disturb it either.
TEST(ForcingChain, SearchesOfAGridStepByStepAgreeWithLiteralSearch) {
  const auto puzzles = testsupport::samplePuzzles(12);
  const GridState other = loaded(puzzles.back(), true);
  int steps = 0;
  for (const std::string& p : puzzles) {
    GridState g = loaded(p, true);
    for (int step = 0; step < 25; ++step) {
      ASSERT_TRUE(searchesAgree(g)) << p << " step " << step;
      if (step % 7 == 6) {
        ASSERT_TRUE(searchesAgree(other)) << p << " step " << step;
      }
      if (!deleteWrongCandidate(g, step)) break;
      ++steps;
    }
  }
  EXPECT_GT(steps, 100);
}

namespace {

// Runs a whole search of another grid while the outer search lets events through, as a window
// event could.
class SearchingPump final : public EventPump {
 public:
  explicit SearchingPump(GridState inner) : inner_(std::move(inner)) {}
  void processPendingEvents() override {
    ++calls;
    if (calls == 1) innerAgrees = searchesAgree(inner_);
  }
  int calls = 0;
  ::testing::AssertionResult innerAgrees = ::testing::AssertionFailure() << "no inner search";

 private:
  GridState inner_;
};

}  // namespace

TEST(ForcingChain, SearchRunFromInsideASearchLeavesBothRight) {
  // A grid without a net below 10 cells runs every pass, so the pump is called.
  GridState outer = loaded("........7..2...6...8..1..9....9.1.3.3...8...4.9...5....3..9..4...7...2..6..5.....", true);
  const auto puzzles = testsupport::samplePuzzles(3);
  for (const std::string& p : puzzles) {
    GridState a = outer, b = outer;
    ASSERT_TRUE(searchesAgree(outer));  // the search remembers this grid
    SearchingPump pump(loaded(p, true));
    ChainTables ta, tb;
    searchForcingChain(a, ta, &pump);
    literal::ForcingNet().search(b, tb);
    EXPECT_TRUE(pump.innerAgrees) << p;
    EXPECT_GT(pump.calls, 0);
    EXPECT_EQ(advtest::forcingResult(ta), advtest::forcingResult(tb)) << p;
    EXPECT_EQ(advtest::forcingNodes(ta), advtest::forcingNodes(tb)) << p;
    ASSERT_TRUE(searchesAgree(outer)) << p;
  }
}
