#include "batch/appliers/hidden_pair.h"

#include <string>

#include "grid/house_geometry.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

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
  for (int d1 = 1; d1 <= 8; ++d1)
    for (int d2 = d1 + 1; d2 <= 9; ++d2) {
      const int pair = digitBit[d1] + digitBit[d2];
      for (HouseKind kind : houseKinds)
        for (int h = 0; h < 9; ++h) {
          const PositionTable& positions = positionTexts(g, kind);
          const std::string& p = positions[d1][h];
          if (p.size() != 2 || p != positions[d2][h]) continue;
          const CellIndex first = houseCell(kind, h, p.front() - '0');
          const CellIndex second = houseCell(kind, h, p.back() - '0');
          if ((g.candidateMask[first] & ~pair) == 0 && (g.candidateMask[second] & ~pair) == 0) continue;
          applyStep(s, d1, d2, first, second);
          return;
        }
    }
}

}  // namespace nivora
