#pragma once
// The Nishio search: assume a candidate that is not the cell's solution digit, place singles
// until the grid contradicts itself, and report the try with the fewest placements. The grid is
// tried on and put back; when the search returns it is exactly as it was found.
#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

class EventPump;

// Tries the candidates by passes of candidate count (2, 3, ...), cells ascending, candidates
// ascending; keeps the first try with the fewest placements and stops at once when a try needs
// fewer than 11. Results: t.chainScore (81 = nothing found) and, below 81, t.nishioCell,
// t.bestDigit, t.nishioChainCell/Digit (entries 0 .. chainScore - 1) and the nishioContradiction*
// record. Lets `pump` process pending events once after every pass (null: nothing). `insData`,
// when given, is the window's flag that makes the cell boxes ignore edits: True from the first
// try until the search returns, then False.
void searchNishio(GridState& g, ChainTables& t, EventPump* pump = nullptr, bool* insData = nullptr);

// Places hidden singles (block, row, column) and naked singles one after the other on the
// current grid, running the placement refresh after each, until none is left or the contradiction
// test finds one. Results: t.nishioSteps, t.chainCell/chainDigit entries 0 .. nishioSteps - 1,
// t.contradictionFound and the contradiction record.
void propagateSingles(GridState& g, ChainTables& t, bool* insData = nullptr);

// The first empty cell without candidates ("cell"), else the first digit that is neither placed
// nor a candidate in a row, a column or a block (rows first). Writes the contradiction record
// when it finds one; uses candidateMask slots 81..107 for the house unions.
bool findContradiction(GridState& g, ChainTables& t);

}  // namespace nivora
