#include <cstddef>
#include <string>

#include "finders/advanced/nishio.h"
#include "finders/basic/singles.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

void setEntry(std::vector<int>& table, int k, int value) {
  if (table.size() <= static_cast<std::size_t>(k)) table.resize(k + 1);
  table[k] = value;
}

// Unions of the candidate masks of each house of one kind into the scratch slots, then the
// first digit that the house neither holds nor can still take.
bool houseContradiction(GridState& g, ChainTables& t, const char* kind, int firstSlot, CellIndex (*cellAt)(int, int)) {
  for (int h = 0; h < 9; ++h) {
    int u = 0;
    for (int k = 0; k < 9; ++k) u |= g.candidateMask[cellAt(h, k)];
    g.candidateMask[firstSlot + h] = u;
  }
  for (int h = 0; h < 9; ++h)
    for (int d = 1; d <= 9; ++d) {
      if ((g.exclusionMask[firstSlot + h] & digitBit[d]) || (g.candidateMask[firstSlot + h] & digitBit[d])) continue;
      t.contradictionKind = kind;
      t.contradictionIndex = h;
      t.contradictionDigit = d;
      t.contradictionFound = true;
      t.houseContradiction = true;
      return true;
    }
  return false;
}

CellIndex rowCell(int h, int k) { return 9 * h + k; }
CellIndex columnCell(int h, int k) { return h + 9 * k; }
CellIndex blockCell(int h, int k) { return blockCells[h][k]; }

}  // namespace

bool findContradiction(GridState& g, ChainTables& t) {
  t.houseContradiction = false;
  for (int c = 0; c < 81; ++c) {
    if (g.candidateMask[c] != 0 || g.cellValue[c] != 0) continue;
    t.contradictionCell = c;
    t.contradictionKind = "cell";
    t.contradictionIndex = c;
    t.contradictionFound = true;
    return true;
  }
  return houseContradiction(g, t, "row", rowSlot(0), rowCell) ||
         houseContradiction(g, t, "column", columnSlot(0), columnCell) ||
         houseContradiction(g, t, "block", blockSlot(0), blockCell);
}

void propagateSingles(GridState& g, ChainTables& t, bool* insData) {
  t.nishioSteps = 0;
  t.contradictionFound = false;
  if (insData) *insData = true;
  for (;;) {
    SingleStep s;
    if (std::string r = searchSingleInBlock(g); !r.empty())
      s = decodeSingleInBlock(r);
    else if (r = searchSingleInRow(g); !r.empty())
      s = decodeSingleInRow(r);
    else if (r = searchSingleInColumn(g); !r.empty())
      s = decodeSingleInColumn(r);
    else if (r = searchSingleInCell(g); !r.empty())
      s = decodeSingleInCell(r);
    else
      return;
    g.cellValue[s.cell] = s.digit;
    g.candidateMask[s.cell] = 0;
    computeExclusionMasks(g, s.cell);
    pruneCandidates(g);
    buildPositionTables(g);
    setEntry(t.chainCell, t.nishioSteps, s.cell);
    setEntry(t.chainDigit, t.nishioSteps, s.digit);
    ++t.nishioSteps;
    if (findContradiction(g, t)) return;
  }
}

}  // namespace nivora
