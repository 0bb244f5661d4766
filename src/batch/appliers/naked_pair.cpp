/*
 * Applies the first naked pair: logs its digits and cells, applies level rule 4, deletes each
 * listed elimination while appending "d from cell , " to the detail line, then sets stepFound and
 * refreshes.
 */
#include "batch/appliers/naked_pair.h"

#include <string>

#include "finders/basic/subset_finding.h"
#include "grid/refresh_chain.h"

namespace nivora {

void nakedpair(SilentStep& s) {
  GridState& g = s.g;
  g.stepFound = false;
  const std::optional<SubsetFinding> f = nakedPairFinding(g);
  if (!f) return;
  // Digits 2 and 7 read "27", so the step line begins "NAKED PAIR 27".
  const std::string digits = std::to_string(f->digits[0]) + std::to_string(f->digits[1]);
  const std::string cells = cellLabel(f->cells[0]) + " , " + cellLabel(f->cells[1]);
  s.writeStepLine(s.text("NAKED PAIR " + digits + " ,  cells " + cells, "COPPIA NUDA " + digits + " , celle " + cells));
  s.writeDetailLine(s.text(" * deleted ", " * eliminato "));
  s.applyLevelRule(4);
  for (const Candidate& e : f->eliminations) {
    g.candidateMask[e.cell] &= ~digitBit[e.digit];
    s.appendEntry(std::to_string(e.digit) + " from " + cellLabel(e.cell) + " , ");
  }
  g.stepFound = true;
  pruneCandidates(g);
  buildPositionTables(g);
}

}  // namespace nivora
