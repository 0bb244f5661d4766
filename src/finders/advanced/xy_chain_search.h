#pragma once
// The shortest XY-chain: a chain of two-candidate cells from an assumed candidate back to a cell
// of the same digit that sees the start cell.
#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

// The same outputs as searchLoops; never reads g.mixedStarts.
void searchXYChain(const GridState& g, ChainTables& t);

}  // namespace nivora
