/*
 * Hands the XY-chain search to runChainSearch with ChainMode::xyChain, adding nothing else.
 */
#include "finders/advanced/xy_chain_search.h"

#include "finders/advanced/chain_search.h"

namespace nivora {

void searchXYChain(const GridState& g, ChainTables& t) { runChainSearch(g, t, ChainMode::xyChain); }

}  // namespace nivora
