#include "batch/appliers/nishio.h"

#include <string>

#include "finders/advanced/nishio.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

// The line that names the contradiction the last placement ran into.
std::string contradictionLine(const ChainTables& t) {
  if (t.nishioHouseContradiction)
    return " * " + std::to_string(t.nishioContradictionDigit) + " no more possible in " + t.nishioContradictionKind +
           " " + std::to_string(t.nishioContradictionIndex + 1);
  return " * also " + cellLabel(t.nishioContradictionCell) + "=" + std::to_string(t.nishioChainDigit[t.chainScore - 1]);
}

}  // namespace

void impossible(SilentStep& s) {
  GridState& g = s.g;
  ChainTables t;
  // The grading has no cell boxes for the search to guard, so no flag is passed.
  searchNishio(g, t, s.ctx.pump);
  if (t.chainScore >= 50) return;
  const CellIndex cell = t.nishioCell;
  const int digit = t.bestDigit;
  const std::string assumption = cellLabel(cell) + "=" + std::to_string(digit);
  g.stepFound = true;
  s.writeStepLine(s.text("NISHIO CHAIN - If " + assumption, "CATENA NISHIO - Se " + assumption));
  // After the snapshot, which keeps the mode before this step.
  g.mixedStarts = true;
  for (int k = 0; k < t.chainScore; ++k)
    s.writeDetailLine(" * " + cellLabel(t.nishioChainCell[k]) + "=" + std::to_string(t.nishioChainDigit[k]));
  s.writeDetailLine(contradictionLine(t));
  s.writeDetailLine(" * IMPOSSIBLE");
  g.candidateMask[cell] &= ~digitBit[digit];
  refreshAfterElimination(g);
  s.applyLevelRule(21);
}

}  // namespace nivora
