/*
 * Applies a wing finding with no check: logs the digits and the pivot and two wing cells, deletes
 * every listed elimination and appends each cell to the detail line, then applies the technique's
 * level rule before refreshing.
 */
#include "batch/appliers/silent_wing.h"

#include "grid/refresh_chain.h"

namespace nivora {

void applySilentWing(SilentStep& s, const WingTexts& texts, const WingFinding& f) {
  GridState& g = s.g;
  g.stepFound = true;
  std::string digits;
  // Digits follow the finding's order, so 1, 4 and 7 give "147".
  for (int d : f.digits) digits += std::to_string(d);
  const std::string cells = " in " + cellLabel(f.pivot) + ", " + cellLabel(f.wing1) + ", " + cellLabel(f.wing2);
  s.writeStepLine(s.text(texts.englishHead, texts.italianHead) + digits + cells);
  s.writeDetailLine(s.text(" * deleted ", " * eliminato ") + std::to_string(f.z()) + " from ");
  for (const Candidate& e : f.eliminations) {
    g.candidateMask[e.cell] &= ~digitBit[e.digit];
    s.appendEntry("  " + cellLabel(e.cell) + " , ");
  }
  s.applyLevelRule(texts.level);
  pruneCandidates(g);
  buildPositionTables(g);
}

}  // namespace nivora
