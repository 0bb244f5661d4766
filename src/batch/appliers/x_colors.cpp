/*
 * Applies one X-colours step. searchXColours chooses the case: colourResult 3 leads to
 * eliminations and placements under level 15, 1 or 2 to a contradiction placement under level 16,
 * and any other value changes nothing. Both paths list the ON cells of each start and take their
 * changes from xColourChanges before writing. They refresh with refreshAfterPlacement because
 * digits may be placed.
 */
#include "batch/appliers/x_colors.h"

#include <string>
#include <vector>

#include "batch/appliers/colour_lines.h"
#include "finders/advanced/x_colours.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

// The cells ON under start k = 1, 2, the start cell first.
std::vector<CellIndex> onCells(const XColourSearch& found, int k) {
  const std::vector<CellIndex>& all = found.xColourOnCell[k];
  // Only the first xColourOnCount[k] entries are filled in, so the copy stops there.
  return {all.begin(), all.begin() + found.xColourOnCount[k]};
}

void writeColourClasses(SilentStep& s, const XColourSearch& found) {
  s.writeDetailLine(colourClassLine(1, onCells(found, 1)));
  s.writeDetailLine(colourClassLine(2, onCells(found, 2)));
}

void applyEliminations(SilentStep& s, const XColourSearch& found) {
  GridState& g = s.g;
  const std::string d = std::to_string(found.digit);
  const FinderChanges changes = xColourChanges(g, found);
  s.applyLevelRule(15);
  s.writeStepLine(s.text("X-COLORS," + d + " may be deleted from red and entered on blue cells ",
                         "COLORI-X, è possibile eliminare il candidato dalle celle rosse"));
  writeColourClasses(s, found);
  s.writeDetailLine(s.text(" * deleted number " + d + " from", " * eliminato il candidato " + d + " da"));
  // A cell listed twice is deleted and named once.
  for (const Candidate& e : changes.eliminations) {
    s.appendEntry(xColourDeletionEntry(e.cell));
    g.candidateMask[e.cell] &= ~digitBit[e.digit];
  }
  // Set even when the finding lists no deletions, since the step line has already been written.
  g.stepFound = true;
  // Cells ON under both starts get the digit; the placement line is written only when there are
  // some.
  if (!changes.placements.empty()) {
    s.writeDetailLine(s.text(" * placed " + d + " in ", " * inserito " + d + " in "));
    for (const Candidate& p : changes.placements) {
      s.appendEntry(changedCellEntry(p.cell));
      placeDigit(g, p.cell, p.digit);
    }
  }
  refreshAfterPlacement(g);
}

// Start 1 (colourResult 1) or start 2 (2) is impossible: the other start's cell takes the digit.
void applyContradiction(SilentStep& s, const XColourSearch& found) {
  GridState& g = s.g;
  const std::string d = std::to_string(found.digit);
  // Result 2 rules out start 2, so the color1 cells carry the digit; result 1 names color2.
  const std::string word = found.colourResult == 2 ? "color1" : "color2";
  const FinderChanges changes = xColourChanges(g, found);
  g.stepFound = true;
  s.writeStepLine(s.text("X-COLORS CONTRADICTION, the number " + d + " it is forced in " + word + " cells",
                         "COLORI X CONTRADIZIONE, il numero " + d + " è forzato nelle celle " + word));
  s.applyLevelRule(16);
  writeColourClasses(s, found);
  s.writeDetailLine(s.text(" * entered " + d + " in ", " * inserito " + d + " in "));
  // placeDigit sets each forced cell; the single refresh after the loop covers all placements
  // together.
  for (const Candidate& p : changes.placements) {
    s.appendEntry(changedCellEntry(p.cell));
    placeDigit(g, p.cell, p.digit);
  }
  refreshAfterPlacement(g);
}

}  // namespace

void applyXColors(SilentStep& s) {
  ChainTables tables;
  const XColourSearch found = searchXColours(s.g, tables);
  if (found.colourResult == 3)
    applyEliminations(s, found);
  else if (found.colourResult == 1 || found.colourResult == 2)
    applyContradiction(s, found);
}

}  // namespace nivora
