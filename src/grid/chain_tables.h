#pragma once
// Shared work and result tables of the colour, chain, Nishio and forcing-chain searches. A search
// fills them afresh and its caller reads them right after it returns. The lists grow as needed,
// so no search can overflow them.
#include <cstdint>
#include <string>
#include <vector>

namespace nivora {

struct ChainTables {
  // Chain work tables: entry k is node k (cell, digit, state ON = true) with its bookkeeping.
  std::vector<int> chainCell;
  std::vector<int> chainDigit;
  std::vector<bool> chainState;
  std::vector<int> chainParent;
  std::vector<std::string> chainPath;

  // The best loop, XY-chain or forcing net: entry 0 is the start node.
  std::vector<int> bestChainCell;
  std::vector<int> bestChainDigit;
  std::vector<bool> bestChainState;
  int bestChainLength = 20;  // links of the best loop or XY-chain; 20 = none
  int bestDigit = 81;        // start digit of the best loop/XY-chain, or the Nishio digit; 81 = none

  // Forcing net.
  int netNodeCount = 80;  // index of the last recorded node; 80 = none
  int chainScore = 81;    // Nishio: placements of the best try (81 none); forcing net: distinct cells (80 none)

  // Contradiction record of the Nishio contradiction test.
  bool contradictionFound = false;
  std::string contradictionKind;  // "cell", "row", "column", "block"
  int contradictionIndex = 0;
  int contradictionDigit = 0;
  int contradictionCell = 0;
  bool houseContradiction = false;

  // Best Nishio try.
  int nishioSteps = 0;
  int nishioCell = 81;
  std::vector<int> nishioChainCell;
  std::vector<int> nishioChainDigit;
  std::string nishioContradictionKind;
  int nishioContradictionIndex = 0;
  int nishioContradictionDigit = 0;
  int nishioContradictionCell = 0;
  bool nishioHouseContradiction = false;
};

}  // namespace nivora
