#pragma once
// Simple colours: for one digit, cells joined by strong links (a house where the digit has exactly
// two places) and coloured alternately. The first chain that either puts two cells of one colour
// into a house (that colour is false) or lets a cell see both colours is reported.
#include <vector>

#include "finders/advanced/finder_changes.h"
#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

struct ColourSearch {
  int colourResult = 0;      // 0 nothing found, 1 eliminations, 2 contradiction
  int digit = 10;            // the chain's digit; 10 when nothing was found
  int chainLength = 0;       // chain cells in chainCell/chainState 0 .. chainLength - 1 (first colour = true)
  bool falseColour = false;  // result 2: the chainState value of two cells that share a house
  // Result 1: the cells that see both colours and hold the digit, in the order recorded (entry 0 is
  // the first); a cell may be listed twice. With result 2 it may hold what earlier pairs of the chain
  // recorded, which callers ignore.
  std::vector<CellIndex> colourElimCell;
  int colourElimCount = 0;
  // What the search leaves in the grid's stepFound (it clears the flag at entry and sets it at each
  // elimination recorded); callers that keep the flag copy it.
  bool stepFound = false;
};

// Digits 1..9; starts per digit in blocks, rows, columns; the chain grows breadth first through
// each cell's row, column and block. Writes the chain into chainCell and chainState.
ColourSearch searchColours(const GridState& g, ChainTables& tables);

// Result 1: the digit leaves every listed cell that still holds it. Result 2: the digit goes into
// every chain cell of the colour that is not false. Otherwise nothing.
FinderChanges colourChanges(const GridState& g, const ColourSearch& found, const ChainTables& tables);

}  // namespace nivora
