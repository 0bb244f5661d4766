/*
 * Takes the first hidden pair, logs its digits and cells, narrows both cells to the pair, then
 * prunes candidates and rebuilds the position tables before applying level rule 5.
 */
#include "batch/appliers/hidden_pair.h"

#include <string>

#include "finders/basic/subset_finding.h"
#include "grid/refresh_chain.h"

namespace nivora {

// stepFound is left as it came: the solver clears it before every pass.
void hiddenpair(SilentStep& s) {
  GridState& g = s.g;
  const std::optional<SubsetFinding> f = hiddenPairFinding(g);
  if (!f) return;
  const int d1 = f->digits[0], d2 = f->digits[1];
  const CellIndex first = f->cells[0], second = f->cells[1];
  // Digits 3 and 8 give "38"; the two cell labels are joined by " , ".
  const std::string digits = std::to_string(d1) + std::to_string(d2);
  const std::string cells = cellLabel(first) + " , " + cellLabel(second);
  s.writeStepLine(
      s.text("HIDDEN PAIR " + digits + ", cells " + cells, "COPPIA NASCOSTA " + digits + " nelle celle " + cells));
  // The two digit bits differ, so their sum equals their union; every other candidate of the cell
  // goes.
  g.candidateMask[first] = digitBit[d1] + digitBit[d2];
  g.candidateMask[second] = digitBit[d1] + digitBit[d2];
  s.writeDetailLine(s.text(" * entered " + digits + " in " + cells, " * inserito " + digits + " in " + cells));
  g.stepFound = true;
  pruneCandidates(g);
  buildPositionTables(g);
  s.applyLevelRule(5);
}

}  // namespace nivora
