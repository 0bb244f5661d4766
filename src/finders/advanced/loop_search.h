#pragma once
// The shortest contradiction loop: a candidate that, assumed true, forces itself false.
#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

// Fills the best-chain tables of `t` afresh (41 entries each, 0 / false past the chain): on
// success bestChainLength is 2..19, bestDigit the start digit and entries 0..bestChainLength of
// bestChainCell/Digit/State the loop, entry 0 the start (delete bestDigit from bestChainCell[0]);
// bestChainLength 20 and bestDigit 81 when none. Reads g.mixedStarts and g.solutionDigit. The
// chain work tables (at least 261 entries, more when a start needs them) keep the last start's
// nodes with their paths ("00,07,31,105,").
void searchLoops(const GridState& g, ChainTables& t);

}  // namespace nivora
