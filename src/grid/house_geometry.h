#pragma once
// Where the cells stand in the houses: the one map between cells and (house kind, house,
// position) that the finders, appliers, explainers and the model share. Rows, columns, blocks and
// positions are 0-based here; a block's positions run left to right, then top to bottom.
#include <array>
#include <cstdint>

#include "grid/constant_tables.h"
#include "grid/grid_state.h"

namespace nivora {

enum class HouseKind : std::uint8_t { row, column, block };

// The kinds in their natural order; a scan that needs another order names its own.
inline constexpr std::array<HouseKind, 3> houseKinds{HouseKind::row, HouseKind::column, HouseKind::block};

// 0 row, 1 column, 2 block: the index of a kind in tables kept per kind.
constexpr int kindIndex(HouseKind kind) { return static_cast<int>(kind); }

constexpr int rowOf(CellIndex c) { return c / 9; }
constexpr int columnOf(CellIndex c) { return c % 9; }
constexpr int blockOf(CellIndex c) { return 3 * (c / 27) + (c % 9) / 3; }
constexpr CellIndex cellAt(int row, int column) { return 9 * row + column; }

namespace detail {
// Lookups for the hot loops of the finders: [kind][house][position] -> cell, [kind][cell] -> house
// and position.
struct HouseTables {
  std::array<std::array<std::array<std::uint8_t, 9>, 9>, 3> cell{};
  std::array<std::array<std::uint8_t, 81>, 3> house{};
  std::array<std::array<std::uint8_t, 81>, 3> position{};
};
constexpr HouseTables makeHouseTables() {
  HouseTables t;
  for (CellIndex c = 0; c < 81; ++c) {
    const int row = rowOf(c), column = columnOf(c), block = blockOf(c);
    const int inBlock = 3 * (row % 3) + column % 3;
    const int houses[3] = {row, column, block};
    const int positions[3] = {column, row, inBlock};
    for (int k = 0; k < 3; ++k) {
      t.house[k][c] = static_cast<std::uint8_t>(houses[k]);
      t.position[k][c] = static_cast<std::uint8_t>(positions[k]);
      t.cell[k][houses[k]][positions[k]] = static_cast<std::uint8_t>(c);
    }
  }
  return t;
}
inline constexpr HouseTables houseTables = makeHouseTables();
}  // namespace detail

// The cell at position p of house h of the given kind.
constexpr CellIndex houseCell(HouseKind kind, int house, int position) {
  return detail::houseTables.cell[kindIndex(kind)][house][position];
}

// The house of the given kind that holds cell c.
constexpr int houseOf(HouseKind kind, CellIndex c) { return detail::houseTables.house[kindIndex(kind)][c]; }

// The position of cell c within its house of the given kind.
constexpr int positionInHouse(HouseKind kind, CellIndex c) { return detail::houseTables.position[kindIndex(kind)][c]; }

// The 27 houses in one numbering: rows 0..8, columns 9..17, blocks 18..26.
constexpr int houseNumber(HouseKind kind, int house) { return 9 * kindIndex(kind) + house; }

// The house's slot in the 108-slot tables (exclusionMask, candidateMask scratch).
constexpr int houseSlot(HouseKind kind, int house) { return 81 + houseNumber(kind, house); }

// The positions of a digit in the houses of one kind, as bit sets (bit p = position p).
constexpr const PositionMaskTable& positionMasks(const GridState& g, HouseKind kind) {
  switch (kind) {
    case HouseKind::row:
      return g.rowPositionMask;
    case HouseKind::column:
      return g.columnPositionMask;
    case HouseKind::block:
      break;
  }
  return g.blockPositionMask;
}

// The positions of digit d in house h, as a bit set.
constexpr std::uint16_t positionMask(const GridState& g, HouseKind kind, int digit, int house) {
  return positionMasks(g, kind)[digit][house];
}

// The same positions as the texts the refresh chain keeps beside the masks ("0".."8" ascending).
constexpr const PositionTable& positionTexts(const GridState& g, HouseKind kind) {
  switch (kind) {
    case HouseKind::row:
      return g.rowPositions;
    case HouseKind::column:
      return g.columnPositions;
    case HouseKind::block:
      break;
  }
  return g.blockPositions;
}

constexpr bool sharesHouse(CellIndex a, CellIndex b) {
  return rowOf(a) == rowOf(b) || columnOf(a) == columnOf(b) || blockOf(a) == blockOf(b);
}
// Blocks in one band share their three rows, blocks in one stack their three columns.
constexpr bool sameBand(CellIndex a, CellIndex b) { return blockOf(a) / 3 == blockOf(b) / 3; }
constexpr bool sameStack(CellIndex a, CellIndex b) { return blockOf(a) % 3 == blockOf(b) % 3; }

// The three cells of a row inside a block of the same band, left to right.
constexpr CellIndex rowCellInBlock(int row, int block, int k) { return cellAt(row, 3 * (block % 3) + k); }
// The three cells of a column inside a block of the same stack, top to bottom.
constexpr CellIndex columnCellInBlock(int column, int block, int k) { return cellAt(3 * (block / 3) + k, column); }

using PeerList = std::array<std::uint8_t, 20>;

namespace detail {
constexpr std::array<PeerList, 81> makePeers() {
  std::array<PeerList, 81> t{};
  for (CellIndex c = 0; c < 81; ++c) {
    int n = 0;
    for (CellIndex o = 0; o < 81; ++o)
      if (o != c && sharesHouse(o, c)) t[c][n++] = static_cast<std::uint8_t>(o);
  }
  return t;
}
inline constexpr std::array<PeerList, 81> peerTable = makePeers();
}  // namespace detail

// The twenty other cells of cell c's row, column and block, ascending.
constexpr const PeerList& peers(CellIndex c) { return detail::peerTable[c]; }

}  // namespace nivora
