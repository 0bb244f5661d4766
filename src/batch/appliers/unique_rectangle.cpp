#include "batch/appliers/unique_rectangle.h"

#include <string>

#include "finders/advanced/unique_rectangle.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

// "r1c1, r1c5, r4c1, r4c5": the corners a, b, c, d.
std::string cornerList(const UniqueRectangleSearch& found) {
  return cellLabel(found.cornerA) + ", " + cellLabel(found.cornerB) + ", " + cellLabel(found.cornerC) + ", " +
         cellLabel(urFourthCorner(found));
}

void applyTypeOne(SilentStep& s, const UniqueRectangleSearch& found) {
  GridState& g = s.g;
  const CellIndex a = found.cornerA;
  const CellIndex d = urFourthCorner(found);
  g.stepFound = true;
  s.writeStepLine(s.text("UNIQUE RECTANGLE in " + cornerList(found), "RETTANGOLO UNICO in " + cornerList(found)));
  const std::string tail = g.candidateText[a] + " from " + cellLabel(d);
  s.writeDetailLine(s.text(" * deleting " + tail, " * elimino " + tail));
  g.candidateMask[d] &= ~g.candidateMask[a];  // the pair leaves d, its other candidates stay
  refreshAfterElimination(g);
  s.applyLevelRule(17);
}

void applyTypeTwo(SilentStep& s, const UniqueRectangleSearch& found, const FinderChanges& changes) {
  GridState& g = s.g;
  g.stepFound = true;
  s.writeStepLine(
      s.text("UNIQUE RECTANGLE Type 2 in " + cornerList(found), "RETTANGOLO UNICO in " + cornerList(found)));
  // One line per cell that still holds the extra digit; a cell listed twice is named once.
  for (const Candidate& e : changes.eliminations) {
    const std::string tail = std::to_string(e.digit) + " from " + cellLabel(e.cell);
    s.writeDetailLine(s.text(" * deleting " + tail, " * elimino " + tail));
    g.candidateMask[e.cell] &= ~digitBit[e.digit];
  }
  refreshAfterElimination(g);
  s.applyLevelRule(17);
}

}  // namespace

void ur(SilentStep& s) {
  const UniqueRectangleSearch found = searchUniqueRectangle(s.g);
  s.g.stepFound = false;  // the search clears the flag
  if (found.urType != 1 && found.urType != 2) return;
  const FinderChanges changes = uniqueRectangleChanges(s.g, found);
  if (changes.empty()) return;  // the deletions would empty a cell
  if (found.urType == 1)
    applyTypeOne(s, found);
  else
    applyTypeTwo(s, found, changes);
}

}  // namespace nivora
