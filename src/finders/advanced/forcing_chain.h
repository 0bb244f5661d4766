#pragma once
// The forcing-chain search: assume a candidate that is not its cell's solution digit, derive
// breadth first what follows through cells and houses (with cell and house forcing) and stop at
// the first candidate that would have to be both ON and OFF. The net's score is the number of
// distinct cells it uses; the search keeps the smallest net.
#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

class EventPump;

// Builds the net of one assumption (digit in cell). When it meets a contradiction whose net fits
// the tables: t.chainScore = its distinct cells, t.netNodeCount = the index of its last entry in
// t.bestChainCell/Digit/State (entry 0 the assumption, the last the contradicting node).
// Otherwise t.chainScore = t.netNodeCount = 80. The chain work tables hold the net's nodes
// (chainPath in the net's own path form "0,3,12,").
void buildForcingNet(const GridState& g, ChainTables& t, int digit, CellIndex cell);

// Tries the non-solution candidates by passes of candidate count (2, 3, ...), cells ascending,
// candidates ascending; returns at once with a net of fewer than 10 cells, otherwise rebuilds the
// first net of the smallest score when it is below 20. Clears g.stepFound and t.contradictionFound.
// Lets `pump` process pending events once after every pass (null: nothing).
void searchForcingChain(GridState& g, ChainTables& t, EventPump* pump = nullptr);

}  // namespace nivora
