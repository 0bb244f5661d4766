/*
 * Applies one forcing-chain step: searches a net from a candidate, logs the assumption, each link
 * and the cell found both = and <> a digit, then deletes the start candidate and refreshes the
 * grid. A chain score of 15 or more counts as no usable net.
 */
#include "batch/appliers/forcing_chain.h"

#include <string>

#include "batch/appliers/chain_lines.h"
#include "finders/advanced/forcing_chain.h"
#include "grid/refresh_chain.h"

namespace nivora {

void xlinks(SilentStep& s) {
  GridState& g = s.g;
  ChainTables t;
  searchForcingChain(g, t, s.ctx.pump);
  // The puzzle level is raised here while stepFound stays as it came, so the step is left to a
  // later applier.
  if (t.chainScore >= 15) {
    // No net small enough: the puzzle needs at least this level, though no step was taken.
    s.state.stats.puzzleLevel = highestLevel;
    return;
  }
  const int last = t.netNodeCount;
  const CellIndex start = t.bestChainCell[0];
  const int digit = t.bestChainDigit[0];
  const std::string at = cellLabel(start);
  const std::string d0 = std::to_string(digit);
  g.stepFound = true;
  s.writeStepLine(s.text("FORCING CHAIN, number " + d0 + " , " + at, "CATENA FORZATA, numero " + d0 + " , " + at));
  // After the snapshot, which keeps the mode the net was searched in.
  g.mixedStarts = false;
  s.writeDetailLine(s.text(" * If " + at + "=" + d0 + " then", " * Se " + at + "=" + d0 + " allora"));
  // Net nodes 1 to last are logged in order; node 0 is the assumption written above, and node last
  // is the cell that contradicts.
  for (int k = 1; k <= last; ++k) s.writeDetailLine(chainLinkLine(t, k));
  s.writeDetailLine(s.text(" * CONTRADICTION", " * CONTRADDIZIONE"));
  const std::string both = cellLabel(t.bestChainCell[last]);
  const std::string lastDigit = std::to_string(t.bestChainDigit[last]);
  s.writeDetailLine(s.text(" * cell " + both + " is at the same time = and <> " + lastDigit,
                           " * cell " + both + " allo stesso tempo = e <> " + lastDigit));
  s.writeDetailLine(s.text(" * deleting " + d0 + " from " + at, " * elimino " + d0 + " da " + at));
  g.candidateMask[start] &= ~digitBit[digit];
  s.applyLevelRule(21);
  refreshAfterElimination(g);
}

}  // namespace nivora
