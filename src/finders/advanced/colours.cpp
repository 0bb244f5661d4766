/*
 * Runs the simple-colours search digit by digit and turns its result into eliminations or
 * placements. Each house where the digit has exactly two places starts a chain. ColourScan colours
 * that pair opposite, grows the chain through more two-place houses, then tests every pair of
 * chain cells. The coloured_ marks last for one digit, and the chain stays in the ChainTables that
 * colourChanges must be given.
 */
#include "finders/advanced/colours.h"

#include <array>
#include <bit>

#include "grid/house_geometry.h"

namespace nivora {

namespace {

class ColourScan {
 public:
  ColourScan(const GridState& g, ChainTables& t, ColourSearch& r) : g_(g), t_(t), r_(r) {}

  // True when the search ends at this start.
  bool followStart(CellIndex a, CellIndex b) {
    // Each start rewrites the chain from entry 0. A pair already coloured by an earlier start of
    // this digit leaves chainLength 0 and is skipped.
    r_.chainLength = 0;
    t_.chainCell.clear();
    t_.chainState.clear();
    if (!coloured_[a]) append(a, true);
    if (!coloured_[b]) append(b, false);
    if (r_.chainLength == 0) return false;
    grow();
    return test();
  }

  void startDigit() {
    coloured_.fill(false);
    r_.colourElimCell.clear();
    r_.colourElimCount = 0;
  }

 private:
  void append(CellIndex c, bool colour) {
    coloured_[c] = true;
    t_.chainCell.push_back(c);
    t_.chainState.push_back(colour);
    ++r_.chainLength;
  }

  void grow() {
    // The bound is reread on each pass, so cells appended during the loop are expanded in turn,
    // breadth first; falseColour only carries the opposite colour here.
    for (int i = 0; i < r_.chainLength; ++i) {
      const CellIndex p = t_.chainCell[i];
      r_.falseColour = !t_.chainState[i];
      for (HouseKind kind : {HouseKind::row, HouseKind::column, HouseKind::block}) {
        const int house = houseOf(kind, p);
        const unsigned places = positionMask(g_, kind, r_.digit, house);
        if (std::popcount(places) != 2) continue;
        for (int pos = 0; pos < 9; ++pos) {
          if (!(places & (1u << pos))) continue;
          const CellIndex x = houseCell(kind, house, pos);
          if (!coloured_[x]) append(x, r_.falseColour);
        }
      }
    }
  }

  void record(CellIndex c) {
    if (!(g_.candidateMask[c] & digitBit[r_.digit])) return;
    r_.stepFound = true;
    r_.colourElimCell.push_back(c);
    ++r_.colourElimCount;
    r_.colourResult = 1;
  }

  // Every pair of the chain; true when the search ends here.
  bool test() {
    for (int i = 0; i + 1 < r_.chainLength; ++i) {
      for (int j = i + 1; j < r_.chainLength; ++j) {
        const CellIndex ci = t_.chainCell[i];
        const CellIndex cj = t_.chainCell[j];
        // Two cells of one colour in one house cannot both hold the digit, so that colour is false
        // and the search stops, as with cells 0 and 8 of row 0 both true.
        if (t_.chainState[i] == t_.chainState[j]) {
          if (sharesHouse(ci, cj)) {
            r_.colourResult = 2;
            r_.falseColour = t_.chainState[i];
            return true;
          }
          continue;
        }
        // Opposite colours in one row or column give no corner cells; otherwise each corner sees
        // one cell by row and the other by column.
        if (rowOf(ci) == rowOf(cj) || columnOf(ci) == columnOf(cj)) continue;
        record(cellAt(rowOf(ci), columnOf(cj)));
        record(cellAt(rowOf(cj), columnOf(ci)));
        if (blockOf(ci) == blockOf(cj)) continue;
        // In one band, the three cells of ci's row inside cj's block see ci by row and cj by
        // block, and the reverse holds too; a stack does the same with columns.
        if (sameBand(ci, cj)) {
          for (int k = 0; k < 3; ++k) record(rowCellInBlock(rowOf(ci), blockOf(cj), k));
          for (int k = 0; k < 3; ++k) record(rowCellInBlock(rowOf(cj), blockOf(ci), k));
        } else if (sameStack(ci, cj)) {
          for (int k = 0; k < 3; ++k) record(columnCellInBlock(columnOf(ci), blockOf(cj), k));
          for (int k = 0; k < 3; ++k) record(columnCellInBlock(columnOf(cj), blockOf(ci), k));
        }
      }
    }
    return r_.stepFound;
  }

  const GridState& g_;
  ChainTables& t_;
  ColourSearch& r_;
  std::array<bool, 81> coloured_{};
};

}  // namespace

ColourSearch searchColours(const GridState& g, ChainTables& tables) {
  ColourSearch r;
  ColourScan scan(g, tables, r);
  for (r.digit = 1; r.digit <= 9; ++r.digit) {
    scan.startDigit();
    for (HouseKind kind : {HouseKind::block, HouseKind::row, HouseKind::column}) {
      for (int house = 0; house < 9; ++house) {
        const unsigned places = positionMask(g, kind, r.digit, house);
        if (std::popcount(places) != 2) continue;
        const int first = std::countr_zero(places);
        // first is the lowest set position and second the highest, which with two bits are the two
        // places.
        const int second = 31 - std::countl_zero(places);
        if (scan.followStart(houseCell(kind, house, first), houseCell(kind, house, second))) return r;
      }
    }
  }
  return r;
}

FinderChanges colourChanges(const GridState& g, const ColourSearch& found, const ChainTables& tables) {
  FinderChanges out;
  if (found.colourResult == 1) {
    std::array<bool, 81> deleted{};
    for (CellIndex c : found.colourElimCell) {
      // A cell listed twice yields one elimination.
      if (deleted[c] || !(g.candidateMask[c] & digitBit[found.digit])) continue;
      deleted[c] = true;
      out.eliminations.push_back({c, found.digit});
    }
  } else if (found.colourResult == 2) {
    for (int k = 0; k < found.chainLength; ++k)
      if (tables.chainState[k] != found.falseColour) out.placements.push_back({tables.chainCell[k], found.digit});
  }
  return out;
}

}  // namespace nivora
