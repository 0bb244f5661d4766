/*
 * When the BUG search names a cell, writes the step and detail lines, places the digit through
 * bugChanges, refreshes and applies level rule 18.
 */
#include "batch/appliers/bug.h"

#include <string>

#include "finders/advanced/bug.h"
#include "grid/refresh_chain.h"

namespace nivora {

void bug(SilentStep& s) {
  GridState& g = s.g;
  CellIndex cell = noCell;
  int digit = 0;
  searchBug(g, cell, digit);
  // A cell at or beyond noCell means nothing was found.
  if (cell >= noCell) return;
  g.stepFound = true;
  const std::string at = cellLabel(cell);
  s.writeStepLine("BUG in " + at);
  const std::string tail = std::to_string(digit) + " in " + at;
  s.writeDetailLine(s.text(" * entered " + tail, " * inserito " + tail));
  for (const Candidate& p : bugChanges(cell, digit).placements) placeDigit(g, p.cell, p.digit);
  refreshAfterPlacement(g);
  s.applyLevelRule(18);
}

}  // namespace nivora
