#pragma once
// Field-by-field text of a forcing net as the search leaves it.
#include <sstream>
#include <string>

#include "grid/chain_tables.h"

namespace advtest {

// Score, node count and the recorded entries (the whole best-chain tables).
inline std::string forcingResult(const nivora::ChainTables& t) {
  std::ostringstream s;
  s << "score " << t.chainScore << " nodes " << t.netNodeCount << " best";
  for (std::size_t k = 0; k < t.bestChainDigit.size(); ++k)
    s << " " << (k < t.bestChainCell.size() ? t.bestChainCell[k] : -1) << (t.bestChainState[k] ? "=" : "<>")
      << t.bestChainDigit[k];
  return s.str();
}

// The net's nodes in the chain work tables.
inline std::string forcingNodes(const nivora::ChainTables& t) {
  std::ostringstream s;
  s << t.chainCell.size() << ":";
  for (std::size_t k = 0; k < t.chainCell.size(); ++k)
    s << " " << t.chainCell[k] << (t.chainState[k] ? "=" : "<>") << t.chainDigit[k] << "^" << t.chainParent[k] << "@"
      << t.chainPath[k];
  return s.str();
}

// The reported net in cell labels, entries 0 .. netNodeCount.
inline std::string forcingNet(const nivora::ChainTables& t) {
  std::ostringstream s;
  for (int k = 0; k <= t.netNodeCount && k < static_cast<int>(t.bestChainCell.size()); ++k)
    s << (k ? " " : "") << "r" << t.bestChainCell[k] / 9 + 1 << "c" << t.bestChainCell[k] % 9 + 1
      << (t.bestChainState[k] ? "=" : "<>") << t.bestChainDigit[k];
  return s.str();
}

}  // namespace advtest
