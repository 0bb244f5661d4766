// The Nishio and forcing-chain searches over two whole collections of hard puzzles, each at three
// stages (loaded, after singles, after random sound eliminations): the fast searches against the
// step-by-step ones field by field, every single forcing net against the step-by-step builder,
// and what the searches report deleted on a copy without losing the solution.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "finders/advanced/forcing_chain.h"
#include "finders/advanced/forcing_compare.h"
#include "finders/advanced/grid_compare.h"
#include "finders/advanced/literal_forcing.h"
#include "finders/advanced/literal_nishio.h"
#include "finders/advanced/nishio.h"
#include "grid/refresh_chain.h"
#include "platform/event_pump.h"
#include "support/finder_sweep.h"
#include "support/puzzle_data.h"

using namespace nivora;

namespace {

// Counts calls, so each fast search can be checked to yield to the event loop exactly as often as
// its step-by-step version.
class CountingPump final : public EventPump {
 public:
  void processPendingEvents() override { ++calls; }
  int calls = 0;
};

// Counts printed at the end of a collection; nishioAccepted and forcingGuided must end above zero.
struct Tally {
  int states = 0, nets = 0, nishioFound = 0, nishioAccepted = 0, forcingBatch = 0, forcingGuided = 0;
};

::testing::AssertionResult deletionKeepsSolution(const GridState& g, int cell, int digit, const std::string& solution) {
  // A deletion passes only when the digit is not the cell's solution, removing it on a copy
  // changes the grid after the refresh, and the copy still agrees with the solution.
  if (solution[cell] - '0' == digit)
    return ::testing::AssertionFailure() << "deletes the solution of " << cellLabel(cell);
  GridState copy = g;
  const std::string before = testsupport::gridFingerprint(copy);
  copy.candidateMask[cell] &= ~digitBit[digit];
  refreshAfterElimination(copy);
  // Deleting a candidate the cell no longer holds leaves the fingerprint unchanged.
  if (testsupport::gridFingerprint(copy) == before) return ::testing::AssertionFailure() << "changes nothing";
  return testsupport::agreesWithSolution(copy, solution);
}

// Runs the fast and step-by-step Nishio and forcing searches on copies of one state. It checks
// that they agree, that the grid comes back unchanged and that accepted deletions keep the
// solution; with the solution known, it also compares the single-net builders for every candidate.
void checkState(const std::string& puzzle, const testsupport::SweepCase& s, bool withSolution, Tally& tally) {
  const std::string where = puzzle + " " + s.stage + (withSolution ? "" : " (solution unknown)");
  GridState start = s.g;
  // Blanked solution digits match no candidate, so both searches then try every candidate.
  if (!withSolution) start.solutionDigit.fill('\0');
  ++tally.states;

  GridState a = start, b = start;
  ChainTables ta, tb;
  CountingPump pa, pb;
  searchNishio(a, ta, &pa);
  literal::searchNishio(b, tb, &pb);
  ASSERT_EQ(advtest::nishioResult(ta), advtest::nishioResult(tb)) << where;
  ASSERT_EQ(advtest::nishioLeftovers(ta), advtest::nishioLeftovers(tb)) << where;
  ASSERT_EQ(pa.calls, pb.calls) << where;
  // Both Nishio searches place trial digits on the grid and must restore it.
  ASSERT_TRUE(advtest::sameGrid(a, start)) << where;
  ASSERT_EQ(a.candidateMask, start.candidateMask) << where;
  ASSERT_TRUE(advtest::sameGrid(b, start)) << where;
  // 81 is the score left when no contradiction was found.
  tally.nishioFound += ta.chainScore < 81;
  if (withSolution && ta.chainScore < 50) {
    ++tally.nishioAccepted;
    EXPECT_TRUE(deletionKeepsSolution(start, ta.nishioCell, ta.bestDigit, s.solution)) << where;
  }

  GridState c = start, d = start;
  ChainTables tc, td;
  CountingPump pc, pd;
  searchForcingChain(c, tc, &pc);
  literal::ForcingNet().search(d, td, &pd);
  ASSERT_EQ(advtest::forcingResult(tc), advtest::forcingResult(td)) << where;
  ASSERT_EQ(advtest::forcingNodes(tc), advtest::forcingNodes(td)) << where;
  ASSERT_EQ(pc.calls, pd.calls) << where;
  ASSERT_TRUE(advtest::sameGrid(c, start)) << where;
  // Scores 1 to 19 count as found; those under 15 are also tallied as batch finds.
  if (withSolution && tc.chainScore >= 1 && tc.chainScore <= 19) {
    tally.forcingBatch += tc.chainScore < 15;
    ++tally.forcingGuided;
    // The first best-chain entry is the net's root, the assumed candidate, and that is what is
    // checked as deleted.
    EXPECT_TRUE(deletionKeepsSolution(start, tc.bestChainCell[0], tc.bestChainDigit[0], s.solution)) << where;
  }

  if (!withSolution) return;
  // One reference object serves every build, so its kept table carries over from net to net.
  literal::ForcingNet reference;
  // Every candidate of every cell is built, solution digits included.
  for (int cell = 0; cell < 81; ++cell)
    for (char ch : start.candidateText[cell]) {
      ChainTables te, tf;
      buildForcingNet(start, te, ch - '0', cell);
      reference.build(start, tf, ch - '0', cell);
      ASSERT_EQ(advtest::forcingResult(te), advtest::forcingResult(tf)) << where << " " << cellLabel(cell) << ch;
      ASSERT_EQ(advtest::forcingNodes(te), advtest::forcingNodes(tf)) << where << " " << cellLabel(cell) << ch;
      ++tally.nets;
    }
}

void sweepCollection(const std::string& path) {
  const auto puzzles = testsupport::readPuzzles(path);
  ASSERT_GT(puzzles.size(), 300u);
  Tally tally;
  std::uint32_t seed = 101;
  for (const std::string& p : puzzles) {
    const auto states = testsupport::sweepStates(p, seed++);
    ASSERT_EQ(states.size(), 3u) << p;
    for (const auto& s : states)
      for (const bool withSolution : {true, false}) {
        checkState(p, s, withSolution, tally);
        // ASSERT failures return only from checkState, so this check stops the sweep.
        if (::testing::Test::HasFatalFailure()) return;
      }
  }
  std::cout << path << ": " << puzzles.size() << " puzzles, " << tally.states << " searched states, " << tally.nets
            << " single nets compared; Nishio found " << tally.nishioFound << ", accepted " << tally.nishioAccepted
            << "; forcing nets accepted " << tally.forcingBatch << " (batch) / " << tally.forcingGuided
            << " (guided)\n";
  // Each collection must yield at least one accepted deletion from each search.
  EXPECT_GT(tally.nishioAccepted, 0);
  EXPECT_GT(tally.forcingGuided, 0);
}

}  // namespace

TEST(NishioForcingSlow, Top1465) {
  REQUIRE_SHARED_DATA(path, "magictour_top1465.txt");
  sweepCollection(path);
}

TEST(NishioForcingSlow, ForumHardest1106) {
  REQUIRE_SHARED_DATA(path, "forum_hardest_1106.txt");
  sweepCollection(path);
}
