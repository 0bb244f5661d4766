/*
 * Runs the shared chain search in its loop mode, nothing more.
 */
#include "finders/advanced/loop_search.h"

#include "finders/advanced/chain_search.h"

namespace nivora {

void searchLoops(const GridState& g, ChainTables& t) { runChainSearch(g, t, ChainMode::loops); }

}  // namespace nivora
