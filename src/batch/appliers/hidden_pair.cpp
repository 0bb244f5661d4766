#include "batch/appliers/hidden_pair.h"

#include <string>

#include "grid/refresh_chain.h"

namespace nivora {

namespace {

// The cell at position p of house h: rows (kind 0), columns (1), blocks (2).
CellIndex houseCell(int kind, int h, int p) {
  switch (kind) {
    case 0:
      return 9 * h + p;
    case 1:
      return 9 * p + h;
    default:
      return blockCells[h][p];
  }
}

void applyStep(SilentStep& s, int d1, int d2, CellIndex first, CellIndex second) {
  GridState& g = s.g;
  const std::string digits = std::to_string(d1) + std::to_string(d2);
  const std::string cells = cellLabel(first) + " , " + cellLabel(second);
  s.writeStepLine(
      s.text("HIDDEN PAIR " + digits + ", cells " + cells, "COPPIA NASCOSTA " + digits + " nelle celle " + cells));
  g.candidateMask[first] = digitBit[d1] + digitBit[d2];
  g.candidateMask[second] = digitBit[d1] + digitBit[d2];
  s.writeDetailLine(s.text(" * entered " + digits + " in " + cells, " * inserito " + digits + " in " + cells));
  g.stepFound = true;
  pruneCandidates(g);
  buildPositionTables(g);
  s.applyLevelRule(5);
}

}  // namespace

// stepFound is left as it came: the solver clears it before every pass.
void hiddenpair(SilentStep& s) {
  const GridState& g = s.g;
  const PositionTable* tables[3] = {&g.rowPositions, &g.columnPositions, &g.blockPositions};
  for (int d1 = 1; d1 <= 8; ++d1)
    for (int d2 = d1 + 1; d2 <= 9; ++d2) {
      const int pair = digitBit[d1] + digitBit[d2];
      for (int kind = 0; kind < 3; ++kind)
        for (int h = 0; h < 9; ++h) {
          const std::string& p = (*tables[kind])[d1][h];
          if (p.size() != 2 || p != (*tables[kind])[d2][h]) continue;
          const CellIndex first = houseCell(kind, h, p.front() - '0');
          const CellIndex second = houseCell(kind, h, p.back() - '0');
          if ((g.candidateMask[first] & ~pair) == 0 && (g.candidateMask[second] & ~pair) == 0) continue;
          applyStep(s, d1, d2, first, second);
          return;
        }
    }
}

}  // namespace nivora
