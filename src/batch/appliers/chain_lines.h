#pragma once
// The texts the chain appliers share: a link of a chain, one node per DetailLine.
#include <string>

#include "grid/chain_tables.h"
#include "grid/grid_state.h"

namespace nivora {

// " * r4c5 = 7" for an ON node, " * r4c5 <> 7" for an OFF one; the same in both languages.
inline std::string chainLinkLine(const ChainTables& t, int node) {
  return " * " + cellLabel(t.bestChainCell[node]) + (t.bestChainState[node] ? " = " : " <> ") +
         std::to_string(t.bestChainDigit[node]);
}

}  // namespace nivora
