#include "batch/appliers/silent_subset.h"

#include "grid/refresh_chain.h"

namespace nivora {

namespace {

void writeHeader(SilentStep& s, const SubsetFinding& f) {
  s.g.stepFound = true;
  const bool hidden = f.subsetKind == "HIDDEN";
  std::string digits, cells;
  for (int i = 0; i < f.size; ++i) {
    digits += std::to_string(f.digits[i]);
    cells += (i ? " , " : "") + cellLabel(f.cells[i]);
  }
  const std::string italianKind = hidden ? "NASCOSTA " : "NUDA ";
  const std::string englishWord = f.size == 3 ? " TRIPLE " : " QUAD ";
  const std::string italianWord = f.size == 3 ? "TRIPLA " : "QUADRUPLA ";
  s.writeStepLine(s.text(f.subsetKind + englishWord + digits + ", cells " + cells,
                         italianWord + italianKind + " " + digits + " nelle celle " + cells));
  if (hidden)
    s.writeDetailLine(s.text(" * entered " + digits + " in " + cells, " * inserito " + digits + " in " + cells));
  else
    s.writeDetailLine(s.text(" * deleted ", " * eliminato "));
  s.applyLevelRule(f.size == 3 ? 6 : 7);
}

}  // namespace

void applySilentSubset(SilentStep& s, const SubsetFinding& f) {
  GridState& g = s.g;
  g.stepFound = false;
  int digitSet = 0;
  for (int i = 0; i < f.size; ++i) digitSet |= digitBit[f.digits[i]];

  if (f.subsetKind == "HIDDEN") {
    writeHeader(s, f);
    for (int i = 0; i < f.size; ++i) g.candidateMask[f.cells[i]] &= digitSet;
    pruneCandidates(g);
    buildPositionTables(g);
    return;
  }
  if (f.subsetKind != "NAKED") return;
  if (f.houseKind != "row" && f.houseKind != "column" && f.houseKind != "block") return;

  const CellIndex first = f.cells[0];
  const int r = cellRow[first] - 1, c = cellColumn[first] - 1, b = cellBlock[first] - 1;
  bool headerWritten = false;
  for (int k = 0; k < 9; ++k) {
    const CellIndex cell = f.houseKind == "row" ? 9 * r + k : f.houseKind == "column" ? 9 * k + c : blockCells[b][k];
    if (g.candidateMask[cell] == 0) continue;
    bool inPattern = false;
    for (int i = 0; i < f.size; ++i) inPattern = inPattern || f.cells[i] == cell;
    if (inPattern) continue;
    for (int i = 0; i < f.size; ++i) {
      const int d = f.digits[i];
      if (!(g.candidateMask[cell] & digitBit[d])) continue;
      if (!headerWritten) {
        writeHeader(s, f);
        headerWritten = true;
      }
      g.candidateMask[cell] &= ~digitBit[d];
      s.appendEntry(std::to_string(d) + " from r" + std::to_string(cellRow[cell]) + "c" +
                    std::to_string(cellColumn[cell]) + " , ");
    }
  }
  if (g.stepFound) {
    pruneCandidates(g);
    buildPositionTables(g);
  }
}

}  // namespace nivora
