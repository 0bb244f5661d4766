#pragma once
// Grids and readable chain texts for the tests of the loop and XY-chain searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

#include "grid/chain_tables.h"
#include "grid/grid_state.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"
#include "support/finder_sweep.h"
#include "support/reference_solver.h"

namespace chaingrids {

// A puzzle loaded with its unique solution in solutionDigit, optionally after every single.
inline nivora::GridState puzzleState(const std::string& puzzle, bool afterSingles) {
  return testsupport::puzzleWithSolution(puzzle, afterSingles);
}

// A candidate state without placed digits: the texts of the 81 cells, comma-separated; no
// solution known.
inline nivora::GridState candidateState(const std::string& texts) {
  nivora::GridState g;
  std::size_t from = 0;
  for (int c = 0; c < 81; ++c) {
    const std::size_t comma = texts.find(',', from);
    int mask = 0;
    for (std::size_t i = from; i < std::min(comma, texts.size()); ++i) mask |= nivora::digitBit[texts[i] - '0'];
    g.candidateMask[c] = mask;
    from = comma + 1;
  }
  nivora::computeExclusionMasks(g);
  nivora::pruneCandidates(g);
  nivora::buildPositionTables(g);
  return g;
}

// The best chain as "r3c8 8+ r3c3 8- ...", '+' for ON and '-' for OFF; "" when none.
inline std::string describeBest(const nivora::ChainTables& t) {
  std::string s;
  if (t.bestChainLength >= 20) return s;
  for (int k = 0; k <= t.bestChainLength; ++k) {
    if (k) s += ' ';
    s += nivora::cellLabel(t.bestChainCell[k]) + ' ' + std::to_string(t.bestChainDigit[k]) +
         (t.bestChainState[k] ? '+' : '-');
  }
  return s;
}

// Every table the search writes, equal field by field.
inline ::testing::AssertionResult sameTables(const nivora::ChainTables& a, const nivora::ChainTables& b) {
  if (a.bestChainLength != b.bestChainLength || a.bestDigit != b.bestDigit)
    return ::testing::AssertionFailure() << "length/digit " << a.bestChainLength << "/" << a.bestDigit << " vs "
                                         << b.bestChainLength << "/" << b.bestDigit;
  if (a.bestChainCell != b.bestChainCell || a.bestChainDigit != b.bestChainDigit ||
      a.bestChainState != b.bestChainState)
    return ::testing::AssertionFailure() << "best chain " << describeBest(a) << " vs " << describeBest(b);
  if (a.chainCell != b.chainCell || a.chainDigit != b.chainDigit || a.chainState != b.chainState ||
      a.chainParent != b.chainParent || a.chainPath != b.chainPath)
    return ::testing::AssertionFailure() << "chain work tables differ";
  return ::testing::AssertionSuccess();
}

inline bool sharesHouse(int a, int b) {
  return nivora::cellRow[a] == nivora::cellRow[b] || nivora::cellColumn[a] == nivora::cellColumn[b] ||
         nivora::cellBlock[a] == nivora::cellBlock[b];
}

// What a reported chain must be: it starts ON from a candidate that is not the solution, each
// node follows from the one before in the same cell or a shared house, it ends ON with the start
// digit in another cell that sees the start cell, and (XY-chains) it stays in two-candidate cells.
// Deleting the start candidate, as the appliers do, keeps the solution and changes the grid.
inline ::testing::AssertionResult soundReport(const nivora::GridState& g, const nivora::ChainTables& t, bool xy,
                                              const std::string& solution) {
  const int n = t.bestChainLength;
  if (n < 2 || n > 19) return ::testing::AssertionFailure() << "length " << n;
  const int start = t.bestChainCell[0], digit = t.bestChainDigit[0];
  if (digit != t.bestDigit || !t.bestChainState[0])
    return ::testing::AssertionFailure() << "start node " << describeBest(t);
  if (solution[start] - '0' == digit)
    return ::testing::AssertionFailure() << "start is the solution: " << describeBest(t);
  for (int k = 0; k <= n; ++k) {
    const int cell = t.bestChainCell[k];
    if (!(g.candidateMask[cell] & nivora::digitBit[t.bestChainDigit[k]]))
      return ::testing::AssertionFailure() << "not a candidate at " << k << ": " << describeBest(t);
    if (xy && std::popcount(static_cast<unsigned>(g.candidateMask[cell])) != 2)
      return ::testing::AssertionFailure() << "XY-chain leaves the two-candidate cells: " << describeBest(t);
    if (k == 0) continue;
    const int before = t.bestChainCell[k - 1];
    const bool sameCell = cell == before;
    const bool houseStep = cell != before && sharesHouse(cell, before);
    if (!sameCell && !houseStep)
      return ::testing::AssertionFailure() << "broken link at " << k << ": " << describeBest(t);
  }
  const int last = t.bestChainCell[n];
  if (t.bestChainDigit[n] != digit || !t.bestChainState[n] || last == start || !sharesHouse(last, start))
    return ::testing::AssertionFailure() << "chain does not close: " << describeBest(t);
  nivora::GridState after = g;
  after.candidateMask[start] &= ~nivora::digitBit[digit];
  nivora::refreshAfterElimination(after);
  if (testsupport::gridFingerprint(after) == testsupport::gridFingerprint(g))
    return ::testing::AssertionFailure() << "deletion changes nothing";
  return testsupport::agreesWithSolution(after, solution);
}

}  // namespace chaingrids
