/*
 * Applies one XY-chain step: searches for the best chain, logs its two ends, the first link's sign
 * and links 2 onward, then deletes the digit from the start cell and refreshes under level rule
 * 19.
 */
#include "batch/appliers/xy_chain.h"

#include <string>

#include "batch/appliers/chain_lines.h"
#include "finders/advanced/xy_chain_search.h"
#include "grid/refresh_chain.h"

namespace nivora {

void xychain(SilentStep& s) {
  GridState& g = s.g;
  ChainTables t;
  searchXYChain(g, t);
  const int links = t.bestChainLength;
  // A length of 20 or more means no usable chain; stepFound is left as it came.
  if (links >= 20) return;
  const int digit = t.bestDigit;
  const CellIndex start = t.bestChainCell[0];
  const std::string d = std::to_string(digit);
  // The log names the two ends of the chain; the start cell itself is never named.
  const std::string first = cellLabel(t.bestChainCell[1]);
  const std::string last = cellLabel(t.bestChainCell[links]);
  g.stepFound = true;
  s.writeStepLine(s.text("XY CHAIN, " + d + " , or in " + first + " , or in " + last,
                         "CATENA XY " + d + " , o in " + first + " , o in " + last));
  // A true bestChainState[1] reads "If first = d", a false one reads "If first <> d".
  const std::string sign = t.bestChainState[1] ? " = " : " <> ";
  s.writeDetailLine(s.text(" * If " + first + sign + d + " then", " * Se " + first + sign + d + " allora"));
  for (int k = 2; k <= links; ++k) s.writeDetailLine(chainLinkLine(t, k));
  g.candidateMask[start] &= ~digitBit[digit];
  s.applyLevelRule(19);
  refreshAfterElimination(g);
}

}  // namespace nivora
