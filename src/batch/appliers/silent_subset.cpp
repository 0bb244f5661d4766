/*
 * Applies a triple or quad finding. writeHeader builds the step line from the digits and cells,
 * picks the triple or quad word from the digit count and the hidden or naked wording, and applies
 * level rule 6 or 7 while setting stepFound. applySilentSubset then changes the grid and refreshes
 * it when stepFound is set.
 */
#include "batch/appliers/silent_subset.h"

#include "grid/refresh_chain.h"

namespace nivora {

namespace {

void writeHeader(SilentStep& s, const SubsetFinding& f) {
  s.g.stepFound = true;
  const bool hidden = f.kind == SubsetKind::hidden;
  const bool triple = f.digits.size() == 3;
  std::string digits, cells;
  for (std::size_t i = 0; i < f.digits.size(); ++i) {
    digits += std::to_string(f.digits[i]);
    // Cells are joined by " , " with none before the first; the loop runs over the digits, so as
    // many cells are named as there are digits.
    cells += (i ? " , " : "") + cellLabel(f.cells[i]);
  }
  const std::string englishKind = hidden ? "HIDDEN" : "NAKED";
  const std::string italianKind = hidden ? "NASCOSTA " : "NUDA ";
  const std::string englishWord = triple ? " TRIPLE " : " QUAD ";
  const std::string italianWord = triple ? "TRIPLA " : "QUADRUPLA ";
  s.writeStepLine(s.text(englishKind + englishWord + digits + ", cells " + cells,
                         italianWord + italianKind + " " + digits + " nelle celle " + cells));
  if (hidden)
    s.writeDetailLine(s.text(" * entered " + digits + " in " + cells, " * inserito " + digits + " in " + cells));
  else
    s.writeDetailLine(s.text(" * deleted ", " * eliminato "));
  s.applyLevelRule(triple ? 6 : 7);
}

}  // namespace

void applySilentSubset(SilentStep& s, const SubsetFinding& f) {
  GridState& g = s.g;
  g.stepFound = false;
  if (f.kind == SubsetKind::hidden) {
    writeHeader(s, f);
    int digitSet = 0;
    for (int d : f.digits) digitSet |= digitBit[d];
    // Digits 2, 5 and 9 make the set; a cell with 1, 2, 5 and 7 keeps 2 and 5.
    for (CellIndex c : f.cells) g.candidateMask[c] &= digitSet;
  } else {
    for (const Candidate& e : f.eliminations) {
      if (!(g.candidateMask[e.cell] & digitBit[e.digit])) continue;
      if (!g.stepFound) writeHeader(s, f);
      g.candidateMask[e.cell] &= ~digitBit[e.digit];
      s.appendEntry(std::to_string(e.digit) + " from " + cellLabel(e.cell) + " , ");
    }
  }
  if (g.stepFound) {
    pruneCandidates(g);
    buildPositionTables(g);
  }
}

}  // namespace nivora
