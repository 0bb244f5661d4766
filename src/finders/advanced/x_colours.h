#pragma once
// X-colours: for each strong link of a digit, both cases (first cell ON, second cell ON) are
// propagated; a case that puts two ON cells into one house is impossible, otherwise the cells that
// see an ON cell of each case lose the digit and the cells ON in both cases receive it.
#include <array>
#include <vector>

#include "finders/advanced/finder_changes.h"
#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

struct XColourSearch {
  // 0 nothing found; 1 start 1 impossible (the digit goes into xColourOnCell[2][0]); 2 start 2
  // impossible (into xColourOnCell[1][0]); 3 eliminations, possibly with placements.
  int colourResult = 0;
  int digit = 10;      // the link's digit; 10 when nothing was found
  int elimCount = 0;   // result 3: entries of xColourElimCell
  int placeCount = 0;  // result 3: entries of xColourPlaceCell
  // For start k = 1, 2 (entry 0 unused): the cells found ON, the start cell first.
  std::array<int, 3> xColourOnCount{};
  std::array<std::vector<CellIndex>, 3> xColourOnCell;
  std::vector<CellIndex> xColourPlaceCell;  // ON in both cases, in start 2's order
  std::vector<CellIndex> xColourElimCell;   // in the order recorded; a cell may repeat
};

// Digits 1..9; links per digit in rows, blocks, columns, a pair of cells followed once per digit;
// each case propagates through the cell's block, row and column. The propagation queue of the
// last case followed is left in chainCell and chainState (true = ON).
XColourSearch searchXColours(const GridState& g, ChainTables& tables);

// Result 3: the digit leaves every listed cell that still holds it, then goes into the placement
// cells. Result 1 or 2: the digit goes into the start cell of the other case only. Otherwise nothing.
FinderChanges xColourChanges(const GridState& g, const XColourSearch& found);

}  // namespace nivora
