/*
 * Applies one loop step: searches for a chain that leads from a candidate back to its own cell,
 * logs the assumption, each link and the resulting <> line, then deletes the start digit and
 * refreshes the grid under level rule 20.
 */
#include "batch/appliers/loops.h"

#include <string>

#include "batch/appliers/chain_lines.h"
#include "finders/advanced/loop_search.h"
#include "grid/refresh_chain.h"

namespace nivora {

void links(SilentStep& s) {
  GridState& g = s.g;
  ChainTables t;
  searchLoops(g, t);
  const int length = t.bestChainLength;
  // A best length of 20 or more means no usable loop; stepFound is left as it came.
  if (length >= 20) return;
  const int digit = t.bestDigit;
  const CellIndex start = t.bestChainCell[0];
  const std::string at = cellLabel(start);
  const std::string d = std::to_string(digit);
  const std::string d0 = std::to_string(t.bestChainDigit[0]);
  g.stepFound = true;
  s.writeStepLine(s.text("LOOP, contradiction found, " + at, "LOOP, trovata contradizione, " + at));
  // After the snapshot, which keeps the mode the loop was found in.
  g.mixedStarts = false;
  s.writeDetailLine(s.text(" * If " + at + "=" + d + " then", " * Se " + at + "=" + d + " allora"));
  // Links 1 to length follow the assumption in order.
  for (int k = 1; k <= length; ++k) s.writeDetailLine(chainLinkLine(t, k));
  s.writeDetailLine(" * " + at + "<>" + d0);
  s.writeDetailLine(s.text(" * CONTRADICTING THE HYPOTESHIS", " * CONTRADDICE L'IPOTESI"));
  s.writeDetailLine(s.text(" * deleting " + d0 + " from " + at, " * elimino " + d0 + " da " + at));
  g.candidateMask[start] &= ~digitBit[digit];
  s.applyLevelRule(20);
  refreshAfterElimination(g);
}

}  // namespace nivora
