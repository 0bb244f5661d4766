/*
 * Finds a bivalue-universal-grave-plus-one and turns it into a placement. searchBug needs exactly
 * one cell with more than two candidates, that cell holding three, and noSinglePending true. It
 * then takes a candidate of that cell with three places in one of its houses. bugChanges reads
 * searchBug's two outputs.
 */
#include "finders/advanced/bug.h"

#include <bit>

#include "grid/house_geometry.h"

namespace nivora {

namespace {

int candidateCount(const GridState& g, CellIndex c) { return std::popcount(static_cast<unsigned>(g.candidateMask[c])); }

// No empty cell with fewer than two candidates and no missing digit with fewer than two places.
bool noSinglePending(const GridState& g) {
  for (CellIndex c = 0; c < 81; ++c)
    if (g.cellValue[c] == 0 && candidateCount(g, c) < 2) return false;
  // A house is skipped for a digit when the digit's bit is set in that house's exclusionMask slot;
  // otherwise fewer than two places there means a pending single or dead end.
  for (int digit = 1; digit <= 9; ++digit) {
    for (int house = 0; house < 9; ++house) {
      if (!(g.exclusionMask[rowSlot(house)] & digitBit[digit]) && std::popcount(g.rowPositionMask[digit][house]) < 2)
        return false;
      if (!(g.exclusionMask[columnSlot(house)] & digitBit[digit]) &&
          std::popcount(g.columnPositionMask[digit][house]) < 2)
        return false;
      if (!(g.exclusionMask[blockSlot(house)] & digitBit[digit]) &&
          std::popcount(g.blockPositionMask[digit][house]) < 2)
        return false;
    }
  }
  return true;
}

}  // namespace

void searchBug(const GridState& g, CellIndex& graveCell, int& graveDigit) {
  graveCell = noCell;
  int wideCells = 0;
  for (CellIndex i = 0; i < 81; ++i) {
    if (candidateCount(g, i) <= 2) continue;
    // A second cell with more than two candidates ends the search at once: cells 10 and 40 with
    // three each leave graveCell at noCell.
    if (++wideCells == 2) {
      graveCell = noCell;
      return;
    }
    graveCell = i;
  }
  if (wideCells == 0 || candidateCount(g, graveCell) != 3 || !noSinglePending(g)) {
    graveCell = noCell;
    return;
  }
  const int row = rowOf(graveCell), column = columnOf(graveCell), block = blockOf(graveCell);
  bool qualified = false;
  for (int x = 1; x <= 9; ++x) {
    if (!(g.candidateMask[graveCell] & digitBit[x])) continue;
    // When several candidates qualify, later digits overwrite graveDigit, so the highest one is
    // kept.
    if (std::popcount(g.blockPositionMask[x][block]) == 3 || std::popcount(g.columnPositionMask[x][column]) == 3 ||
        std::popcount(g.rowPositionMask[x][row]) == 3) {
      graveDigit = x;
      qualified = true;
    }
  }
  if (!qualified) graveCell = noCell;
}

FinderChanges bugChanges(CellIndex graveCell, int graveDigit) {
  FinderChanges out;
  if (graveCell < noCell) out.placements.push_back({graveCell, graveDigit});
  return out;
}

}  // namespace nivora
