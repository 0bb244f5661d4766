// Gradings of the hardest shared collection with every applier (skipped where it is absent): each
// puzzle completes or stops where nothing applies, the levels counted are those the log shows,
// and each chain step deletes exactly the one candidate it names.
#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

#include "batch/grading_support.h"
#include "support/puzzle_data.h"

using namespace batchtest;

namespace {

GridState gridOf(const SnapshotRecord& s) {
  GridState g;
  for (int c = 0; c < 81; ++c) g.cellValue[c] = s.snapshotGrid[c] - '0';
  std::istringstream masks(s.snapshotMasks);
  std::string field;
  for (int c = 0; c < 81 && std::getline(masks, field, ','); ++c) g.candidateMask[c] = std::stoi(field);
  return g;
}

CellIndex labelAt(const std::string& text, std::size_t at) { return 9 * (text[at + 1] - '1') + (text[at + 3] - '1'); }

bool sees(CellIndex a, CellIndex b) {
  return cellRow[a] == cellRow[b] || cellColumn[a] == cellColumn[b] || cellBlock[a] == cellBlock[b];
}

bool startsWith(const std::string& line, const std::string& head) { return line.rfind(head, 0) == 0; }

// Nothing the solver tries acts on a copy of the grid.
bool nothingApplies(const GridState& end) {
  const SilentApplierTable appliers = silentAppliers();
  for (const SilentApplier& applier : appliers.entries()) {
    if (!applier) continue;
    Harness h;
    h.g = end;
    h.g.stepFound = false;
    SilentStep s = h.step();
    applier(s);
    if (h.g.stepFound || h.state.log.lineCount() > 1) return false;
  }
  return true;
}

// The chain step at `line` took the grid from `before` to `after`: one candidate deleted, no digit
// placed, and the candidate is the one its lines name (the XY-chain names only the digit and the
// two ends, which the deleted cell sees).
::testing::AssertionResult chainStepDeletesWhatItNames(const ActivityLog& log, int line, const GridState& before,
                                                       const GridState& after) {
  const std::string& head = log.line(line);
  if (before.cellValue != after.cellValue) return ::testing::AssertionFailure() << "a digit was placed";
  std::vector<std::pair<CellIndex, int>> removed;
  for (CellIndex c = 0; c < 81; ++c)
    for (int d = 1; d <= 9; ++d)
      if ((before.candidateMask[c] & digitBit[d]) && !(after.candidateMask[c] & digitBit[d]))
        removed.emplace_back(c, d);
  if (removed.size() != 1) return ::testing::AssertionFailure() << removed.size() << " candidates removed";
  const auto [cell, digit] = removed[0];
  CellIndex named = cell;
  int namedDigit = digit;
  if (startsWith(head, "NISHIO CHAIN - If ")) {
    named = labelAt(head, 18);
    namedDigit = head[23] - '0';
    if (!startsWith(log.line(line + 1), " * ")) return ::testing::AssertionFailure() << "no placement line";
  } else if (startsWith(head, "FORCING CHAIN, number ") || startsWith(head, "LOOP, contradiction found, ")) {
    // The last DetailLine: " * deleting d from rXcY".
    int last = line;
    while (last + 1 < log.lineCount() && isDetailLine(log.line(last + 1))) ++last;
    const std::string& del = log.line(last);
    if (!startsWith(del, " * deleting ")) return ::testing::AssertionFailure() << "last line " << del;
    namedDigit = del[12] - '0';
    named = labelAt(del, del.size() - 4);
    if (startsWith(head, "LOOP") && log.line(last - 2) != " * " + cellLabel(named) + "<>" + std::to_string(namedDigit))
      return ::testing::AssertionFailure() << "the loop does not close on its start";
  } else if (startsWith(head, "XY CHAIN, ")) {
    namedDigit = head[10] - '0';
    const CellIndex end1 = labelAt(head, head.find(" , or in ") + 9);
    const CellIndex end2 = labelAt(head, head.size() - 4);
    if (!sees(cell, end1) || !sees(cell, end2) || cell == end1 || cell == end2)
      return ::testing::AssertionFailure() << cellLabel(cell) << " does not see both ends";
  }
  if (named != cell || namedDigit != digit)
    return ::testing::AssertionFailure() << "removed " << digit << " from " << cellLabel(cell);
  return ::testing::AssertionSuccess();
}

}  // namespace

TEST(ChainGradingSweep, Top1465CompletesOrStopsWhereNothingAppliesAndChainStepsDeleteWhatTheyName) {
  REQUIRE_SHARED_DATA(path, "magictour_top1465.txt");
  int complete = 0, chainSteps = 0, nishioSteps = 0;
  for (const std::string& p : testsupport::readPuzzles(path)) {
    SCOPED_TRACE(p);
    Grading r;
    grade(r, p);
    ASSERT_FALSE(r.solution.empty());
    EXPECT_EQ(r.state.stats.levelUseCount, countsFromLog(r.state.log));
    if (r.outcome.ending == SolveOutcome::Ending::complete) {
      ++complete;
    } else {
      ASSERT_EQ(r.outcome.ending, SolveOutcome::Ending::stuckOneSolution);
      EXPECT_TRUE(nothingApplies(r.g));
    }
    const std::set<int> steps = stepLines(r.state.log);
    for (auto it = steps.begin(); it != steps.end(); ++it) {
      if (levelOfStepLine(r.state.log.line(*it)) < 19) continue;
      ++chainSteps;
      nishioSteps += startsWith(r.state.log.line(*it), "NISHIO");
      const GridState before = gridOf(*r.state.log.snapshots().find(*it));
      const auto next = std::next(it);
      const GridState after = next == steps.end() ? r.g : gridOf(*r.state.log.snapshots().find(*next));
      ASSERT_TRUE(chainStepDeletesWhatItNames(r.state.log, *it, before, after)) << r.state.log.line(*it);
    }
  }
  // Nearly all of the collection completes with the chain appliers.
  EXPECT_GE(complete, 1460);
  EXPECT_GT(chainSteps, 1000);
  EXPECT_GT(nishioSteps, 0);
}
