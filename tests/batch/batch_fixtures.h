#pragma once
// Small grids for the silent side's tests: candidates edited by hand on an empty grid, and the
// objects a silent step works with.
#include <string>
#include <utility>
#include <vector>

#include "batch/silent_step.h"
#include "grid/puzzle_text.h"
#include "grid/refresh_chain.h"

namespace batchtest {

using namespace nivora;

inline const char* solvedGrid = "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

inline int maskOf(const std::string& digits) {
  int m = 0;
  for (char ch : digits) m |= digitBit[ch - '0'];
  return m;
}

// A grid without digits whose every cell holds every candidate.
inline GridState emptyGrid() {
  GridState g;
  loadGivens(g, Digits81{});
  return g;
}

// A solved grid with some cells emptied, candidates rebuilt from scratch.
inline GridState solvedWithHoles(std::initializer_list<int> holes) {
  std::string p = solvedGrid;
  for (int c : holes) p[c] = '.';
  GridState g;
  loadGivens(g, *parsePuzzleText(p));
  return g;
}

inline void keepOnly(GridState& g, CellIndex c, const std::string& digits) { g.candidateMask[c] = maskOf(digits); }

// Removes the digits from every cell of the list.
inline void removeFrom(GridState& g, std::initializer_list<CellIndex> cells, const std::string& digits) {
  for (CellIndex c : cells) g.candidateMask[c] &= ~maskOf(digits);
}

// The cells of row r (kind 0), column (1) or block (2), except the listed ones.
inline std::vector<CellIndex> houseExcept(int kind, int h, std::initializer_list<CellIndex> except) {
  std::vector<CellIndex> out;
  for (int p = 0; p < 9; ++p) {
    const CellIndex c = kind == 0 ? 9 * h + p : kind == 1 ? 9 * p + h : blockCells[h][p];
    bool skip = false;
    for (CellIndex e : except) skip = skip || e == c;
    if (!skip) out.push_back(c);
  }
  return out;
}

inline void removeFrom(GridState& g, const std::vector<CellIndex>& cells, const std::string& digits) {
  for (CellIndex c : cells) g.candidateMask[c] &= ~maskOf(digits);
}

// The (cell, digit) candidates that `before` holds and `after` does not.
inline std::vector<std::pair<CellIndex, int>> removedCandidates(const GridState& before, const GridState& after) {
  std::vector<std::pair<CellIndex, int>> out;
  for (CellIndex c = 0; c < 81; ++c)
    for (int d = 1; d <= 9; ++d)
      if ((before.candidateMask[c] & digitBit[d]) && !(after.candidateMask[c] & digitBit[d])) out.emplace_back(c, d);
  return out;
}

// The candidate texts and position tables spell the candidate masks.
inline bool derivedTablesCurrent(const GridState& g) {
  GridState fresh = g;
  pruneCandidates(fresh);
  buildPositionTables(fresh);
  return fresh.candidateText == g.candidateText && fresh.rowPositions == g.rowPositions &&
         fresh.columnPositions == g.columnPositions && fresh.blockPositions == g.blockPositions;
}

// The objects of one silent step.
struct Harness {
  GridState g;
  BatchContext ctx;
  GradingState state;
  SilentStep step() { return SilentStep{g, ctx, state}; }
};

}  // namespace batchtest
