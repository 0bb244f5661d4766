#pragma once
// What the colour steps and their explanation share: the pencil-mark box of the step's digit in a
// cell, painted or read back through the main window's box colours.
#include <vector>

#include "grid/constant_tables.h"
#include "grid/grid_state.h"

namespace nivora {

class MainWindowModel;

// The pencil-mark box of the digit in the cell.
constexpr int markBox(CellIndex c, int digit) { return 10 * c + digit; }

// The digit's pencil-mark box in each of the cells gets the colour.
void paintMarks(MainWindowModel& main, const std::vector<CellIndex>& cells, int digit, ColourValue colour);

}  // namespace nivora
