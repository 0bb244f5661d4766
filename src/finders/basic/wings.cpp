/*
 * Finds the first XY-wing or XYZ-wing in a fixed scan order and lists what it removes. The
 * searches step the result's own fields as loop variables and return at the first shape test that
 * marks a cell; that test has already written kind and the elimination entries. The elimination
 * functions then check those entries against the candidate masks as they stand at the time of the
 * call.
 */
#include "finders/basic/wings.h"

#include <bit>
#include <initializer_list>

#include "grid/house_geometry.h"

namespace nivora {

namespace {

// Bit d stands for digit d, so the trailing zero count is the lowest digit: a mask of 136 (digits
// 3 and 7) gives 3.
int lowestDigit(int mask) { return std::countr_zero(static_cast<unsigned>(mask)); }
char digitChar(int d) { return static_cast<char>('0' + d); }

// Sets an elimination entry: the cell when it holds the bit and is not `excluded`, else 81.
// Returns whether the entry names a cell.
bool setEntry(const GridState& g, std::uint8_t& entry, CellIndex cell, int bit, CellIndex excluded) {
  if ((g.candidateMask[cell] & bit) && cell != excluded) {
    entry = static_cast<std::uint8_t>(cell);
    return true;
  }
  entry = noCell;
  return false;
}

// The test of an XY-wing candidate of the given shape: fills the eight entries; the pattern
// deletes something when one of them names a cell.
bool xyWingTest(const GridState& g, XYWingResult& r, const char* shape, int x, int y) {
  const CellIndex pivot = r.pivotCell, wing1 = r.wingCell1, wing2 = r.wingCell2;
  const int bit = digitBit[r.wingDigit];
  const std::string s = shape;
  bool any = false;
  // With wing1 in the pivot's row and wing2 in its column, crossCell1 is cellAt(pivot row, pivot
  // column), which is the pivot itself, so only crossCell2 can name a cell.
  if (s == "rc") {
    for (std::uint8_t* e : {&r.elimCell1, &r.elimCell2, &r.elimCell3, &r.elimCell4, &r.elimCell5, &r.elimCell6})
      *e = noCell;
  } else {
    const bool byRow = s == "br";
    // The first set is the pivot's row ("br") or column ("bc") inside its block, and each of its
    // cells shares a house with both wings; the second set is wing1's line inside wing2's block.
    // With pivot 0, wing1 10 and wing2 5 as "br", the sets are cells 1 and 2 (0 is the pivot) and
    // cells 12, 13 and 14, each kept only when it holds z.
    std::uint8_t* first[3] = {&r.elimCell1, &r.elimCell2, &r.elimCell3};
    std::uint8_t* second[3] = {&r.elimCell4, &r.elimCell5, &r.elimCell6};
    for (int m = 0; m < 3; ++m) {
      const CellIndex c = byRow ? rowCellInBlock(rowOf(pivot), blockOf(pivot), m)
                                : columnCellInBlock(columnOf(pivot), blockOf(pivot), m);
      any = setEntry(g, *first[m], c, bit, pivot) || any;
    }
    for (int m = 0; m < 3; ++m) {
      const CellIndex c = byRow ? rowCellInBlock(rowOf(wing1), blockOf(wing2), m)
                                : columnCellInBlock(columnOf(wing1), blockOf(wing2), m);
      any = setEntry(g, *second[m], c, bit, wing2) || any;
    }
  }
  // The cross cells stand at wing1's row and wing2's column, and the reverse: cells 14 and 1 in
  // that example. Both are already in the block sets, which is why reportedCells drops repeats.
  any = setEntry(g, r.crossCell1, cellAt(rowOf(wing1), columnOf(wing2)), bit, pivot) || any;
  any = setEntry(g, r.crossCell2, cellAt(rowOf(wing2), columnOf(wing1)), bit, pivot) || any;
  // kind is set only when an entry names a cell, so a fruitless test leaves it empty; pairDigits
  // is written either way.
  if (any) r.kind = shape;
  r.pairDigits = {digitChar(x), digitChar(y)};
  return any;
}

bool xyzWingTest(const GridState& g, XYZWingResult& r, const char* shape, int x, int y, int z) {
  const CellIndex pivot = r.pivotCell;
  const int pb = blockOf(pivot);
  // Only the pivot's row or column inside its block is tested: those cells share the block with
  // the pivot and wing1, and the line with wing2.
  const bool byRow = std::string(shape) == "br";
  std::uint8_t* entries[3] = {&r.elimCell1, &r.elimCell2, &r.elimCell3};
  bool any = false;
  for (int m = 0; m < 3; ++m) {
    const CellIndex c = byRow ? rowCellInBlock(rowOf(pivot), pb, m) : columnCellInBlock(columnOf(pivot), pb, m);
    any = setEntry(g, *entries[m], c, digitBit[z], pivot) || any;
  }
  if (any) r.kind = shape;
  r.wingDigits = {digitChar(x), digitChar(y), digitChar(z)};
  return any;
}

// Skips entries of 81 or more and cells that no longer hold the digit, and keeps only the first of
// any repeated cell, so the list follows entry order with each cell once.
CandidateList reportedCells(const GridState& g, std::initializer_list<std::uint8_t> cells, int digit) {
  CandidateList out;
  for (std::uint8_t c : cells) {
    if (c >= noCell || !(g.candidateMask[c] & digitBit[digit])) continue;
    bool listed = false;
    for (const Candidate& e : out) listed = listed || e.cell == c;
    if (!listed) out.push_back({c, digit});
  }
  return out;
}

}  // namespace

void searchXYWing(const GridState& g, XYWingResult& r) {
  r.kind = "";
  // pivotCell is the loop variable, so a fruitless search leaves it at 81.
  for (r.pivotCell = 0; r.pivotCell <= 80; ++r.pivotCell) {
    const CellIndex pivot = r.pivotCell;
    const int pivotMask = g.candidateMask[pivot];
    // Only cells with exactly two candidates can pivot; x is the lower digit and y the higher.
    if (pivotMask <= 0 || std::popcount(static_cast<unsigned>(pivotMask)) != 2) continue;
    const int x = lowestDigit(pivotMask);
    const int y = lowestDigit(pivotMask & ~digitBit[x]);
    const int pr = rowOf(pivot), pc = columnOf(pivot), pb = blockOf(pivot);
    for (r.wingDigit = 1; r.wingDigit <= 9; ++r.wingDigit) {
      const int z = r.wingDigit;
      if (z == x || z == y) continue;
      const int zBit = digitBit[z];
      // A house whose exclusion mask holds z already has z placed, so once the candidates are
      // refreshed no cell there holds z, and the wing loops of that house are skipped.
      const bool zInBlock = g.exclusionMask[blockSlot(pb)] & zBit;
      const bool zInRow = g.exclusionMask[rowSlot(pr)] & zBit;
      const bool zInColumn = g.exclusionMask[columnSlot(pc)] & zBit;
      // Pass 0 seeks wing1 with {x, z} and wing2 with {y, z}; pass 1 swaps x and y. Shapes go
      // block-row, block-column, then row-column, and the first true test returns with r
      // describing that wing.
      for (int pass = 0; pass < 2; ++pass) {
        const int m1 = zBit | digitBit[pass == 0 ? x : y];
        const int m2 = zBit | digitBit[pass == 0 ? y : x];
        if (!zInBlock) {
          for (int i = 0; i < 9; ++i) {
            r.wingCell1 = blockCells[pb][i];
            if (g.candidateMask[r.wingCell1] != m1 || r.wingCell1 == pivot) continue;
            if (rowOf(r.wingCell1) != pr)
              for (int j = 0; j < 9; ++j) {
                r.wingCell2 = static_cast<std::uint8_t>(cellAt(pr, j));
                if (!zInRow && blockOf(r.wingCell2) != pb && g.candidateMask[r.wingCell2] == m2 &&
                    xyWingTest(g, r, "br", x, y))
                  return;
              }
            if (columnOf(r.wingCell1) != pc)
              for (int j = 0; j < 9; ++j) {
                r.wingCell2 = static_cast<std::uint8_t>(cellAt(j, pc));
                if (!zInColumn && blockOf(r.wingCell2) != pb && g.candidateMask[r.wingCell2] == m2 &&
                    xyWingTest(g, r, "bc", x, y))
                  return;
              }
          }
        }
        if (!zInRow && !zInColumn) {
          for (int i = 0; i < 9; ++i) {
            r.wingCell1 = static_cast<std::uint8_t>(cellAt(pr, i));
            if (g.candidateMask[r.wingCell1] != m1 || r.wingCell1 == pivot) continue;
            for (int j = 0; j < 9; ++j) {
              r.wingCell2 = static_cast<std::uint8_t>(cellAt(j, pc));
              if (blockOf(r.wingCell2) != pb && g.candidateMask[r.wingCell2] == m2 && xyWingTest(g, r, "rc", x, y))
                return;
            }
          }
        }
      }
    }
  }
  r.kind = "";
}

void searchXYZWing(const GridState& g, XYZWingResult& r) {
  r.kind = "";
  for (r.pivotCell = 0; r.pivotCell <= 80; ++r.pivotCell) {
    const CellIndex pivot = r.pivotCell;
    const int pivotMask = g.candidateMask[pivot];
    if (pivotMask <= 0 || std::popcount(static_cast<unsigned>(pivotMask)) != 3) continue;
    const int c1 = lowestDigit(pivotMask);
    const int c2 = lowestDigit(pivotMask & ~digitBit[c1]);
    const int c3 = lowestDigit(pivotMask & ~digitBit[c1] & ~digitBit[c2]);
    const int pr = rowOf(pivot), pc = columnOf(pivot), pb = blockOf(pivot);
    // Each candidate takes the z role once, with the other two as x and y in this order: a pivot
    // {2, 5, 8} tries z 2 (x 5, y 8), then z 5 (x 2, y 8), then z 8 (x 5, y 2).
    const int choice[3][3] = {{c1, c2, c3}, {c2, c1, c3}, {c3, c2, c1}};  // z, x, y
    for (const auto& [z, x, y] : choice) {
      const int m1 = digitBit[z] | digitBit[x];
      const int m2 = digitBit[z] | digitBit[y];
      for (int i = 0; i < 9; ++i) {
        r.wingCell1 = blockCells[pb][i];
        // Pass 0 takes wing1 with {z, x} and wing2 with {z, y}, and pass 1 the reverse; both
        // passes hand x and y to the test in the choice order.
        for (int pass = 0; pass < 2; ++pass) {
          const int own = pass == 0 ? m1 : m2;
          const int other = pass == 0 ? m2 : m1;
          if (g.candidateMask[r.wingCell1] != own || r.wingCell1 == pivot) continue;
          if (rowOf(r.wingCell1) != pr)
            for (int j = 0; j < 9; ++j) {
              r.wingCell2 = static_cast<std::uint8_t>(cellAt(pr, j));
              if (blockOf(r.wingCell2) != pb && g.candidateMask[r.wingCell2] == other &&
                  xyzWingTest(g, r, "br", x, y, z))
                return;
            }
          if (columnOf(r.wingCell1) != pc)
            for (int j = 0; j < 9; ++j) {
              r.wingCell2 = static_cast<std::uint8_t>(cellAt(j, pc));
              if (blockOf(r.wingCell2) != pb && g.candidateMask[r.wingCell2] == other &&
                  xyzWingTest(g, r, "bc", x, y, z))
                return;
            }
        }
      }
    }
  }
  r.kind = "";
}

void clearStepFoundAndSearchXYWing(GridState& g, XYWingResult& r) {
  g.stepFound = false;
  searchXYWing(g, r);
}

void clearStepFoundAndSearchXYZWing(GridState& g, XYZWingResult& r) {
  g.stepFound = false;
  searchXYZWing(g, r);
}

CandidateList xyWingEliminations(const GridState& g, const XYWingResult& r) {
  if (r.kind.empty()) return {};
  return reportedCells(
      g, {r.elimCell1, r.elimCell2, r.elimCell3, r.elimCell4, r.elimCell5, r.elimCell6, r.crossCell1, r.crossCell2},
      r.wingDigit);
}

CandidateList xyzWingEliminations(const GridState& g, const XYZWingResult& r) {
  // The digit is the third character of wingDigits; a shorter text gives an empty list.
  if (r.kind.empty() || r.wingDigits.size() < 3) return {};
  return reportedCells(g, {r.elimCell1, r.elimCell2, r.elimCell3}, r.wingDigits[2] - '0');
}

}  // namespace nivora
