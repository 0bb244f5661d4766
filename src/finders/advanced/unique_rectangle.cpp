#include "finders/advanced/unique_rectangle.h"

#include <array>
#include <bit>

#include "grid/house_geometry.h"

namespace nivora {

namespace {

int candidateCount(const GridState& g, CellIndex c) { return std::popcount(static_cast<unsigned>(g.candidateMask[c])); }

// A cell other than a that holds the pair and at most one more digit.
bool isPartner(const GridState& g, CellIndex x, CellIndex a, int pair) {
  return x != a && (g.candidateMask[x] & pair) == pair && candidateCount(g, x) <= 3;
}

CellIndex firstRowPartner(const GridState& g, CellIndex a, int pair) {
  for (int k = 0; k < 9; ++k)
    if (const CellIndex x = cellAt(rowOf(a), k); isPartner(g, x, a, pair)) return x;
  return noCell;
}

CellIndex firstColumnPartner(const GridState& g, CellIndex a, int pair) {
  for (int k = 0; k < 9; ++k)
    if (const CellIndex x = cellAt(k, columnOf(a)); isPartner(g, x, a, pair)) return x;
  return noCell;
}

// The first partner of a's block, in block order, that also lies in a's row (or column).
CellIndex firstBlockPartner(const GridState& g, CellIndex a, int pair, bool inRow) {
  for (int k = 0; k < 9; ++k) {
    const CellIndex x = blockCells[blockOf(a)][k];
    const bool inLine = inRow ? rowOf(x) == rowOf(a) : columnOf(x) == columnOf(a);
    if (inLine && isPartner(g, x, a, pair)) return x;
  }
  return noCell;
}

int extraDigit(const GridState& g, CellIndex c, int pair) { return bitToDigit(g.candidateMask[c] ^ pair); }

// A roof (two corners with the same extra digit) in one line: the extra digit's other cells of
// the line, then, when the roof shares a block, of that block. True when it ends the search.
bool analyseRoof(const GridState& g, UniqueRectangleSearch& r, CellIndex roof1, CellIndex roof2, bool roofInColumn,
                 int e1, int e2) {
  if (e1 != e2) {
    r.urType = 3;
    return false;
  }
  const int bit = digitBit[e1];
  r.urElimCell.clear();
  r.urElimCount = 0;
  auto collect = [&](CellIndex x) {
    if (x == roof1 || x == roof2 || !(g.candidateMask[x] & bit)) return;
    r.urElimCell.push_back(x);
    ++r.urElimCount;
  };
  for (int k = 0; k < 9; ++k) collect(roofInColumn ? cellAt(k, columnOf(roof1)) : cellAt(rowOf(roof1), k));
  if (blockOf(roof1) == blockOf(roof2))
    for (int k = 0; k < 9; ++k) collect(blockCells[blockOf(roof1)][k]);
  if (r.urElimCount > 0) {
    r.urType = 2;
    return true;
  }
  r.urType = 3;
  return false;
}

// True when the rectangle ends the search.
bool analyse(const GridState& g, UniqueRectangleSearch& r, int pair, CellIndex b, CellIndex c, CellIndex d) {
  const int nb = candidateCount(g, b), nc = candidateCount(g, c), nd = candidateCount(g, d);
  if (nb == 2 && nc == 2) {
    r.urType = 1;
    return true;
  }
  if (nc == 2 && nb == 3 && nd == 3 &&
      analyseRoof(g, r, b, d, /*roofInColumn=*/true, extraDigit(g, d, pair), extraDigit(g, b, pair)))
    return true;
  if (nb == 2 && nc == 3 && nd == 3 &&
      analyseRoof(g, r, c, d, /*roofInColumn=*/false, extraDigit(g, c, pair), extraDigit(g, d, pair)))
    return true;
  return false;
}

}  // namespace

UniqueRectangleSearch searchUniqueRectangle(const GridState& g) {
  UniqueRectangleSearch r;
  for (r.cornerA = 0; r.cornerA < 81; ++r.cornerA) {
    const CellIndex a = r.cornerA;
    CellIndex& b = r.cornerB;
    CellIndex& c = r.cornerC;
    b = noCell;
    c = noCell;
    if (candidateCount(g, a) != 2) continue;
    const int pair = g.candidateMask[a];
    b = firstRowPartner(g, a, pair);
    if (b != noCell && blockOf(b) != blockOf(a)) c = firstBlockPartner(g, a, pair, /*inRow=*/false);
    if (b == noCell || c == noCell) {
      b = noCell;
      c = firstColumnPartner(g, a, pair);
      if (c != noCell && blockOf(c) != blockOf(a)) b = firstBlockPartner(g, a, pair, /*inRow=*/true);
    }
    if (b == noCell || c == noCell) continue;
    const CellIndex d = cellAt(rowOf(c), columnOf(b));
    if ((g.candidateMask[d] & pair) == pair && analyse(g, r, pair, b, c, d)) return r;
  }
  return r;
}

CellIndex urFourthCorner(const UniqueRectangleSearch& found) {
  if (found.cornerB == noCell || found.cornerC == noCell) return noCell;
  return cellAt(rowOf(found.cornerC), columnOf(found.cornerB));
}

FinderChanges uniqueRectangleChanges(const GridState& g, const UniqueRectangleSearch& found) {
  FinderChanges out;
  if (found.urType == 1) {
    const CellIndex d = urFourthCorner(found);
    const int pair = g.candidateMask[found.cornerA];
    if ((g.candidateMask[d] & ~pair) == 0) return out;  // d would be left empty
    for (int digit = 1; digit <= 9; ++digit)
      if (pair & digitBit[digit]) out.eliminations.push_back({d, digit});
  } else if (found.urType == 2) {
    const int e = bitToDigit(g.candidateMask[found.cornerA] ^ g.candidateMask[urFourthCorner(found)]);
    std::array<bool, 81> deleted{};
    for (CellIndex x : found.urElimCell) {
      if (deleted[x] || !(g.candidateMask[x] & digitBit[e])) continue;
      if (g.candidateMask[x] == digitBit[e]) return {};  // x would be left empty
      deleted[x] = true;
      out.eliminations.push_back({x, e});
    }
  }
  return out;
}

}  // namespace nivora
