#pragma once
// Bivalue universal grave plus one: every empty cell but one has two candidates and that one has
// three; it must take the candidate that occurs three times in one of its houses.
#include "finders/advanced/finder_changes.h"
#include "grid/grid_state.h"

namespace nivora {

// graveCell: the cell with three candidates, or 81 when nothing is found; graveDigit: the digit to
// place there, left as passed when nothing is found. Nothing is reported while a single or a dead
// end is pending (an empty cell with fewer than two candidates, or a digit missing from a house
// with fewer than two places there): the rule would then place a wrong digit.
void searchBug(const GridState& g, CellIndex& graveCell, int& graveDigit);

// The digit placed in the cell; nothing when the cell is 81.
FinderChanges bugChanges(CellIndex graveCell, int graveDigit);

}  // namespace nivora
