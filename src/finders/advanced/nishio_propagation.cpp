/*
 * Tests a grid for contradictions and propagates singles after an assumption, recording each
 * forced placement. propagateSingles places the first single found, block before row, column and
 * cell, then refreshes the grid. It then asks findContradiction, which checks for an empty cell
 * without candidates before any row, column or block that lacks a digit. The step count and chain
 * tables stay behind for callers to read.
 */
#include <cstddef>
#include <string>

#include "finders/advanced/nishio.h"
#include "finders/basic/singles.h"
#include "grid/house_geometry.h"
#include "grid/refresh_chain.h"

namespace nivora {

namespace {

// Grows the table on demand so that step k can always be written; entries past k are left as they
// were.
void setEntry(std::vector<int>& table, int k, int value) {
  if (table.size() <= static_cast<std::size_t>(k)) table.resize(k + 1);
  table[k] = value;
}

// Unions of the candidate masks of each house of one kind into the scratch slots, then the
// first digit that the house neither holds nor can still take.
bool houseContradiction(GridState& g, ChainTables& t, HouseKind kind, const char* kindText) {
  for (int h = 0; h < 9; ++h) {
    int u = 0;
    for (int k = 0; k < 9; ++k) u |= g.candidateMask[houseCell(kind, h, k)];
    g.candidateMask[houseSlot(kind, h)] = u;
  }
  for (int h = 0; h < 9; ++h)
    for (int d = 1; d <= 9; ++d) {
      const int slot = houseSlot(kind, h);
      // A digit counts as covered when the slot's exclusion mask or the candidate union holds it.
      // The first uncovered one is reported, taking the lowest house and then the lowest digit.
      if ((g.exclusionMask[slot] & digitBit[d]) || (g.candidateMask[slot] & digitBit[d])) continue;
      t.contradictionKind = kindText;
      t.contradictionIndex = h;
      t.contradictionDigit = d;
      t.contradictionFound = true;
      t.houseContradiction = true;
      return true;
    }
  return false;
}

}  // namespace

bool findContradiction(GridState& g, ChainTables& t) {
  t.houseContradiction = false;
  for (int c = 0; c < 81; ++c) {
    // A placed cell also has mask 0, so only empty cells without candidates count here.
    if (g.candidateMask[c] != 0 || g.cellValue[c] != 0) continue;
    t.contradictionCell = c;
    t.contradictionKind = "cell";
    t.contradictionIndex = c;
    t.contradictionFound = true;
    return true;
  }
  return houseContradiction(g, t, HouseKind::row, "row") || houseContradiction(g, t, HouseKind::column, "column") ||
         houseContradiction(g, t, HouseKind::block, "block");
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
    // These three refreshes must all run before the next search, or the singles finders would read
    // stale candidates and positions.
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
