#pragma once
// The five singles searches. Each returns the first single it meets as a short text that
// callers take apart by character position, or "" when there is none.
//   searchOneMissing:  house letter (b, r, c), digit, cell index   e.g. "r520"
//   searchSingleIn{Block,Row,Column}: digit, house, position       e.g. "532"
//   searchSingleInCell: digit, cell index                           e.g. "520"
#include <string>

#include "grid/grid_state.h"

namespace nivora {

std::string searchOneMissing(const GridState& g);
std::string searchSingleInBlock(const GridState& g);
std::string searchSingleInRow(const GridState& g);
std::string searchSingleInColumn(const GridState& g);
std::string searchSingleInCell(const GridState& g);

// A single taken apart: its digit and cell (cell 81 and digit 0 when the text is "").
struct SingleStep {
  int digit = 0;
  CellIndex cell = noCell;
};
SingleStep decodeOneMissing(const std::string& result);
SingleStep decodeSingleInBlock(const std::string& result);
SingleStep decodeSingleInRow(const std::string& result);
SingleStep decodeSingleInColumn(const std::string& result);
SingleStep decodeSingleInCell(const std::string& result);

// The first single of the five searches in the solvers' order, taken apart; digit 0 when none.
SingleStep firstSingle(const GridState& g);

// Places singles, the first of the five searches each time, until none is left (no log, no
// level): the state after singles that tests and benchmarks search from.
void placeAllSingles(GridState& g);

}  // namespace nivora
