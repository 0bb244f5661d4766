/*
 * Runs the X-colours search one digit at a time: each house with exactly two places for the digit
 * gives a link. XColourScan follows both cases of that link, spreading ON and OFF states
 * breadth-first and keeping its queue in the chain tables. Two ON cells in one house make a case
 * impossible. Otherwise the ON cells of both cases yield placements and eliminations, which
 * xColourChanges turns into edits.
 */
#include "finders/advanced/x_colours.h"

#include <bit>
#include <bitset>

#include "grid/house_geometry.h"

namespace nivora {

namespace {

// These are the states in visit_ for the case being followed; each queued cell returns to
// unvisited when the case ends.
constexpr std::uint8_t unvisited = 0;
constexpr std::uint8_t off = 1;
constexpr std::uint8_t on = 2;

class XColourScan {
 public:
  XColourScan(const GridState& g, ChainTables& t, XColourSearch& r) : g_(g), t_(t), r_(r) {}

  // Both cases of the link (a, b), then their comparison; true when the search ends here.
  bool followLink(CellIndex a, CellIndex b) {
    follow(1, a);
    follow(2, b);
    // An impossible case ends the search before any comparison, which leaves case 2's queue in the
    // chain tables.
    if (r_.colourResult == 1 || r_.colourResult == 2) return true;
    collectPlacements();
    collectEliminations();
    if (r_.elimCount > 0) {
      r_.colourResult = 3;
      return true;
    }
    return false;
  }

 private:
  void enqueue(CellIndex c, bool state) {
    visit_[c] = state ? on : off;
    t_.chainCell.push_back(c);
    t_.chainState.push_back(state);
  }

  void follow(int k, CellIndex start) {
    t_.chainCell.clear();
    t_.chainState.clear();
    enqueue(start, true);
    // The chain vectors double as the queue: read walks them while enqueue appends, so cells added
    // late are still processed.
    for (std::size_t read = 0; read < t_.chainCell.size(); ++read) {
      const CellIndex p = t_.chainCell[read];
      const bool pOn = t_.chainState[read];
      for (HouseKind kind : {HouseKind::block, HouseKind::row, HouseKind::column}) {
        const int house = houseOf(kind, p);
        const unsigned places = positionMask(g_, kind, r_.digit, house);
        int openCount = 0;
        CellIndex openCell = noCell;
        bool onSeen = false;
        for (int pos = 0; pos < 9; ++pos) {
          if (!(places & (1u << pos))) continue;
          const CellIndex x = houseCell(kind, house, pos);
          if (visit_[x] != unvisited) {
            onSeen = onSeen || visit_[x] == on;
          } else if (pOn) {
            enqueue(x, false);
          } else {
            ++openCount;
            openCell = x;
          }
        }
        // Take an OFF cell at position 2 of a row whose only other place is position 7. Position 7
        // is the one open place, so it turns ON, unless an ON cell already sits in that row.
        if (!pOn && openCount == 1 && !onSeen) enqueue(openCell, true);
      }
    }
    auto& list = r_.xColourOnCell[k];
    list.clear();
    r_.xColourOnCount[k] = 0;
    for (std::size_t q = 0; q < t_.chainCell.size(); ++q) {
      if (!t_.chainState[q]) continue;
      const CellIndex c = t_.chainCell[q];
      for (CellIndex earlier : list)
        if (sharesHouse(c, earlier)) r_.colourResult = k;
      list.push_back(c);
      ++r_.xColourOnCount[k];
    }
    // Resetting only the queued cells clears visit_ for the next case without touching all 81
    // entries.
    for (CellIndex c : t_.chainCell) visit_[c] = unvisited;
  }

  void collectPlacements() {
    r_.placeCount = 0;
    r_.xColourPlaceCell.clear();
    std::array<bool, 81> onInStart1{};
    for (CellIndex c : r_.xColourOnCell[1]) onInStart1[c] = true;
    for (CellIndex c : r_.xColourOnCell[2]) {
      if (!onInStart1[c]) continue;
      r_.xColourPlaceCell.push_back(c);
      ++r_.placeCount;
    }
  }

  void record(CellIndex c) {
    if (!(g_.candidateMask[c] & digitBit[r_.digit])) return;
    r_.xColourElimCell.push_back(c);
    ++r_.elimCount;
  }

  void collectEliminations() {
    r_.elimCount = 0;
    r_.xColourElimCell.clear();
    for (CellIndex x : r_.xColourOnCell[1]) {
      for (CellIndex y : r_.xColourOnCell[2]) {
        // For each ON cell of case 1 paired with each ON cell of case 2, every cell that sees both
        // loses the digit.
        const int rx = rowOf(x), ry = rowOf(y), kx = columnOf(x), ky = columnOf(y), bx = blockOf(x), by = blockOf(y);
        if (rx != ry && kx != ky) {
          record(cellAt(rx, ky));
          record(cellAt(ry, kx));
          if (bx != by) {
            // x's row inside y's block sees x by row and y by block, and the same holds the other
            // way round.
            if (sameBand(x, y)) {
              for (int k = 0; k < 3; ++k) record(rowCellInBlock(rx, by, k));
              for (int k = 0; k < 3; ++k) record(rowCellInBlock(ry, bx, k));
            } else if (sameStack(x, y)) {
              for (int k = 0; k < 3; ++k) record(columnCellInBlock(kx, by, k));
              for (int k = 0; k < 3; ++k) record(columnCellInBlock(ky, bx, k));
            }
          }
        }
        if (rx == ry)
          for (int k = 0; k < 9; ++k)
            if (const CellIndex c = cellAt(rx, k); c != x && c != y) record(c);
        if (kx == ky)
          for (int k = 0; k < 9; ++k)
            if (const CellIndex c = cellAt(k, kx); c != x && c != y) record(c);
        if (bx == by)
          for (int k = 0; k < 9; ++k)
            if (const CellIndex c = blockCells[bx][k]; c != x && c != y) record(c);
      }
    }
  }

  const GridState& g_;
  ChainTables& t_;
  XColourSearch& r_;
  std::array<std::uint8_t, 81> visit_{};
};

}  // namespace

XColourSearch searchXColours(const GridState& g, ChainTables& tables) {
  XColourSearch r;
  XColourScan scan(g, tables, r);
  std::bitset<81 * 81> linkDone;
  for (r.digit = 1; r.digit <= 9; ++r.digit) {
    linkDone.reset();
    for (HouseKind kind : {HouseKind::row, HouseKind::block, HouseKind::column}) {
      for (int house = 0; house < 9; ++house) {
        const unsigned places = positionMask(g, kind, r.digit, house);
        if (std::popcount(places) != 2) continue;
        const CellIndex a = houseCell(kind, house, std::countr_zero(places));
        const CellIndex b = houseCell(kind, house, 31 - std::countl_zero(places));
        // a is the lowest place and b the highest, and both orders get marked. A link met again in
        // another house is therefore not followed twice for this digit.
        if (linkDone[81 * a + b]) continue;
        if (scan.followLink(a, b)) return r;
        linkDone[81 * a + b] = true;
        linkDone[81 * b + a] = true;
      }
    }
  }
  return r;
}

FinderChanges xColourChanges(const GridState& g, const XColourSearch& found) {
  FinderChanges out;
  if (found.colourResult == 3) {
    std::array<bool, 81> deleted{};
    for (CellIndex c : found.xColourElimCell) {
      // The list may repeat cells, so deleted keeps each elimination once, and only cells still
      // holding the digit are kept.
      if (deleted[c] || !(g.candidateMask[c] & digitBit[found.digit])) continue;
      deleted[c] = true;
      out.eliminations.push_back({c, found.digit});
    }
    for (CellIndex c : found.xColourPlaceCell) out.placements.push_back({c, found.digit});
  } else if (found.colourResult == 1) {
    // Case 1 is impossible, so case 2's start cell, stored first in its ON list, takes the digit.
    out.placements.push_back({found.xColourOnCell[2][0], found.digit});
  } else if (found.colourResult == 2) {
    out.placements.push_back({found.xColourOnCell[1][0], found.digit});
  }
  return out;
}

}  // namespace nivora
