#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finders/advanced/grid_compare.h"
#include "finders/advanced/literal_nishio.h"
#include "finders/advanced/nishio.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "platform/event_pump.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"
#include "support/reference_solver.h"

using namespace nivora;

namespace {

// A puzzle loaded with its unique solution in solutionDigit, optionally after all singles.
GridState loaded(const std::string& puzzle, bool afterSingles) {
  return testsupport::puzzleWithSolution(puzzle, afterSingles);
}

const char* escargot = "1....7.9..3..2...8..96..5....53..9...1..8...26....4...3......1..4......7..7...3..";
const char* easterMonster = "1.......2.9.4...5...6...7...5.9.3.......7.......85..4.7.....6...3...9.8...2.....1";
const char* puzzle2012 = "8..........36......7..9.2...5...7.......457.....1...3...1....68..85...1..9....4..";
const char* solvedGrid = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// Counts the pump calls and checks at each that the search shows the grid as it found it.
class WatchingPump final : public EventPump {
 public:
  WatchingPump(const GridState& g, const bool* flag) : grid_(g), start_(g), flag_(flag) {}
  void processPendingEvents() override {
    ++calls;
    sawChangedGrid = sawChangedGrid || !advtest::sameGrid(grid_, start_);
    if (flag_) flagSeen.push_back(*flag_);
  }
  int calls = 0;
  bool sawChangedGrid = false;
  std::vector<bool> flagSeen;

 private:
  const GridState& grid_;
  GridState start_;
  const bool* flag_;
};

}  // namespace

TEST(Nishio, KnownGrids) {
  struct Case {
    const char* puzzle;
    bool afterSingles;
    const char* result;
  };
  // Cells are 0-based indexes: r7c6 = 59; r2c4 = 12, r6c5 = 49, r5c1 = 36.
  const Case cases[] = {
      {escargot, true,
       "score 3 cell 59 digit 9 placements 12=9 49=9 36=9 contradiction row index 7 digit 9 cell 0 house 1"},
      // No try below 11 placements: every pass runs and the first try of 41 placements stays.
      {"..3..67...5..8.....9.1.........9..1...7..32..8..5...4.37....4.......4..6..4....72", false,
       "score 41 cell 36 digit 4 placements 1=4 20=8 47=9 30=4 22=4 12=3 17=4 66=7 49=7 35=7 53=3 28=3 26=5 4=5 "
       "43=5 44=9 33=8 39=8 40=6 50=1 37=1 32=2 3=2 14=9 23=7 9=7 7=9 8=8 15=1 0=1 46=2 51=6 62=1 65=1 76=1 67=3 "
       "58=2 63=2 11=2 18=6 25=2 contradiction column index 7 digit 3 cell 0 house 1"},
      {easterMonster, false, "score 81"},
      {puzzle2012, false, "score 81"},
  };
  for (const Case& k : cases) {
    GridState fast = loaded(k.puzzle, k.afterSingles), ref = fast;
    ChainTables tf, tr;
    searchNishio(fast, tf);
    literal::searchNishio(ref, tr);
    EXPECT_EQ(advtest::nishioResult(tr), k.result) << k.puzzle;
    EXPECT_EQ(advtest::nishioResult(tf), k.result) << k.puzzle;
    EXPECT_FALSE(tf.contradictionFound);
    EXPECT_FALSE(fast.stepFound);
  }
}

TEST(Nishio, ContradictionTest) {
  struct Case {
    std::vector<int> holes;                          // cells of the solved grid emptied
    std::vector<std::pair<int, const char*>> masks;  // candidates set by hand afterwards
    const char* expected;                            // "kind index digit cell", "" for none
  };
  // Solved-grid digits: cell 0 = 5, 1 = 3, 4 = 7, 9 = 6, 36 = 4, 40 = 5.
  const Case cases[] = {
      {{0, 1, 9, 40}, {}, ""},
      {{0, 1, 9, 40}, {{40, ""}}, "cell 40 - 40"},
      // 5 lost in r1c1: its row, column and block all miss 5; the row is reported.
      {{0, 1, 9, 40}, {{0, "3"}}, "row 0 5 -"},
      // An empty cell without candidates wins over a house.
      {{0, 1, 9, 40}, {{0, "3"}, {40, ""}}, "cell 40 - 40"},
      // Every row can still take its digits; column 2 (index 1) has no place for 3.
      {{0, 1, 9, 40}, {{0, "35"}, {1, "5"}}, "column 1 3 -"},
      // Rows and columns are complete in their candidates, block 1 (index 0) misses 5.
      {{0, 4, 36, 40}, {{0, "7"}, {4, "5"}, {36, "45"}, {40, "7"}}, "block 0 5 -"},
  };
  for (const Case& k : cases) {
    std::string p = solvedGrid;
    for (int c : k.holes) p[c] = '.';
    GridState g;
    loadGivens(g, *parsePuzzleText(p));
    for (auto [c, digits] : k.masks) {
      g.candidateMask[c] = 0;
      for (const char* d = digits; *d; ++d) g.candidateMask[c] |= digitBit[*d - '0'];
    }
    ChainTables t;
    const bool found = findContradiction(g, t);
    std::string got;
    if (found)
      got = t.contradictionKind + " " + std::to_string(t.contradictionIndex) + " " +
            (t.houseContradiction ? std::to_string(t.contradictionDigit) + " -"
                                  : "- " + std::to_string(t.contradictionCell));
    EXPECT_EQ(got, k.expected);
    EXPECT_EQ(t.contradictionFound, found);
  }
}

TEST(Nishio, ContradictionIsTestedOnlyAfterAPlacement) {
  // Holes r1c1 (5) and r1c2 (3). The wrong try 3 in r1c1 leaves r1c2 without candidates and no
  // single to place: the propagation places nothing and reports no contradiction.
  std::string p = solvedGrid;
  p[0] = p[1] = '.';
  GridState g;
  loadGivens(g, *parsePuzzleText(p));
  g.cellValue[0] = 3;
  g.candidateMask[0] = 0;
  refreshAfterPlacement(g);
  ChainTables t;
  propagateSingles(g, t);
  EXPECT_EQ(t.nishioSteps, 0);
  EXPECT_FALSE(t.contradictionFound);

  // The right digit in r1c1 leaves one single, placed and recorded, and no contradiction.
  GridState h;
  loadGivens(h, *parsePuzzleText(p));
  h.cellValue[0] = 5;
  h.candidateMask[0] = 0;
  refreshAfterPlacement(h);
  bool insData = false;
  ChainTables u;
  propagateSingles(h, u, &insData);
  EXPECT_TRUE(insData);
  ASSERT_EQ(u.nishioSteps, 1);
  EXPECT_EQ(u.chainCell[0], 1);
  EXPECT_EQ(u.chainDigit[0], 3);
  EXPECT_EQ(h.cellValue[1], 3);
  EXPECT_FALSE(u.contradictionFound);
}

TEST(Nishio, GridIsExactlyRestoredAndPumpRunsOncePerPass) {
  const auto puzzles = testsupport::samplePuzzles(40);
  for (const std::string& p : puzzles) {
    for (const bool withSolution : {true, false}) {
      GridState g = loaded(p, true);
      if (!withSolution) g.solutionDigit.fill('\0');
      const GridState before = g;
      bool insData = false;
      WatchingPump pump(g, &insData);
      ChainTables t;
      searchNishio(g, t, &pump, &insData);
      EXPECT_TRUE(advtest::sameGrid(g, before)) << p;
      EXPECT_EQ(g.candidateMask, before.candidateMask) << p;  // scratch slots too
      EXPECT_FALSE(insData);
      EXPECT_FALSE(pump.sawChangedGrid);
      int largest = 0;
      for (int c = 0; c < 81; ++c) largest = std::max(largest, static_cast<int>(g.candidateText[c].size()));
      // Passes 2 .. largest + 1, unless a try of fewer than 11 placements ended the search.
      if (t.chainScore >= 11)
        EXPECT_EQ(pump.calls, std::max(largest, 1)) << p;
      else
        EXPECT_LT(pump.calls, std::max(largest, 1)) << p;
      for (bool f : pump.flagSeen) EXPECT_TRUE(f) << p;  // every pass made a try here

      GridState r = before;
      ChainTables tr;
      literal::searchNishio(r, tr);
      EXPECT_TRUE(advtest::sameGrid(r, before)) << p;
    }
  }
}

TEST(Nishio, NoCandidateCellsMeansOnePassAndNothing) {
  GridState g;
  loadGivens(g, *parsePuzzleText(solvedGrid));
  WatchingPump pump(g, nullptr);
  ChainTables t;
  t.nishioCell = 17;
  searchNishio(g, t, &pump);
  EXPECT_EQ(t.chainScore, 81);
  EXPECT_EQ(t.nishioCell, 17);  // left as an earlier search left it
  EXPECT_EQ(pump.calls, 1);
}

// The fast driver against the step-by-step one, on the sample's sweep states, with the solution
// known and unknown (unknown: every candidate is tried, which exercises far more tries).
TEST(Nishio, AgreesWithLiteralDriver) {
  const auto puzzles = testsupport::samplePuzzles(60);
  std::uint32_t seed = 7;
  int found = 0;
  for (const std::string& p : puzzles)
    for (const auto& s : testsupport::sweepStates(p, seed++))
      for (const bool withSolution : {true, false}) {
        GridState a = s.g;
        if (!withSolution) a.solutionDigit.fill('\0');
        GridState b = a;
        ChainTables ta, tb;
        searchNishio(a, ta);
        literal::searchNishio(b, tb);
        ASSERT_EQ(advtest::nishioResult(ta), advtest::nishioResult(tb)) << p << " " << s.stage;
        ASSERT_EQ(advtest::nishioLeftovers(ta), advtest::nishioLeftovers(tb)) << p << " " << s.stage;
        ASSERT_EQ(ta.bestDigit, tb.bestDigit);
        found += ta.chainScore < 81;
      }
  EXPECT_GT(found, 100);
}

// Deleting what the search reports keeps the solution and changes the grid.
TEST(Nishio, SoundnessSweep) {
  const auto puzzles = testsupport::samplePuzzles();
  std::uint32_t seed = 11;
  int accepted = 0;
  for (const std::string& p : puzzles)
    for (const auto& s : testsupport::sweepStates(p, seed++)) {
      GridState g = s.g;
      ChainTables t;
      searchNishio(g, t);
      if (t.chainScore >= 50) continue;
      ++accepted;
      ASSERT_NE(s.solution[t.nishioCell] - '0', t.bestDigit) << p << " " << s.stage;
      GridState copy = g;
      const std::string before = testsupport::gridFingerprint(copy);
      copy.candidateMask[t.nishioCell] &= ~digitBit[t.bestDigit];
      refreshAfterElimination(copy);
      EXPECT_TRUE(testsupport::agreesWithSolution(copy, s.solution)) << p << " " << s.stage;
      EXPECT_NE(testsupport::gridFingerprint(copy), before);
    }
  EXPECT_GT(accepted, 300);
}
