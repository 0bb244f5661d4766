#pragma once
// The breadth-first chain search behind the loop and XY-chain searches. It assumes a candidate
// true, follows what that forces through cells and houses, and keeps the shortest chain that
// turns the same candidate false in its own cell through a house.
#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

enum class ChainMode {
  loops,    // cells of up to three candidates start; any cell may join; mixed starts when asked
  xyChain,  // only two-candidate cells start or join; the link digit alone starts
};

void runChainSearch(const GridState& g, ChainTables& t, ChainMode mode);

}  // namespace nivora
