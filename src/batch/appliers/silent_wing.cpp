#include "batch/appliers/silent_wing.h"

#include "grid/refresh_chain.h"

namespace nivora {

void applySilentWing(SilentStep& s, const WingFinding& f) {
  GridState& g = s.g;
  g.stepFound = true;
  const std::string cells = " in " + cellLabel(f.pivot) + ", " + cellLabel(f.wing1) + ", " + cellLabel(f.wing2);
  s.writeStepLine(s.text(f.englishHead, f.italianHead) + f.digits + cells);
  s.writeDetailLine(s.text(" * deleted ", " * eliminato ") + std::to_string(f.z) + " from ");
  const int bit = digitBit[f.z];
  for (const Elimination& e : f.removals) {
    if (!(g.candidateMask[e.cell] & bit)) continue;
    g.candidateMask[e.cell] &= ~bit;
    s.appendEntry("  " + cellLabel(e.cell) + " , ");
  }
  s.applyLevelRule(f.level);
  pruneCandidates(g);
  buildPositionTables(g);
}

}  // namespace nivora
