#pragma once
// Small cell and house helpers shared by the colour and rectangle finders.
#include "grid/constant_tables.h"
#include "grid/grid_state.h"

namespace nivora::geometry {

constexpr int rowOf(CellIndex c) { return c / 9; }
constexpr int columnOf(CellIndex c) { return c % 9; }
constexpr int blockOf(CellIndex c) { return cellBlock[c] - 1; }
constexpr CellIndex cellAt(int row, int column) { return 9 * row + column; }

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

// The kinds of house in the order a scan names them, and the cell at a position of a house.
enum class HouseKind { row, column, block };

constexpr CellIndex houseCell(HouseKind kind, int house, int position) {
  switch (kind) {
    case HouseKind::row:
      return cellAt(house, position);
    case HouseKind::column:
      return cellAt(position, house);
    case HouseKind::block:
      return blockCells[house][position];
  }
  return noCell;
}

inline std::uint16_t positionMask(const GridState& g, HouseKind kind, int digit, int house) {
  switch (kind) {
    case HouseKind::row:
      return g.rowPositionMask[digit][house];
    case HouseKind::column:
      return g.columnPositionMask[digit][house];
    case HouseKind::block:
      return g.blockPositionMask[digit][house];
  }
  return 0;
}

// The house of a cell of the given kind.
constexpr int houseOf(HouseKind kind, CellIndex c) {
  switch (kind) {
    case HouseKind::row:
      return rowOf(c);
    case HouseKind::column:
      return columnOf(c);
    case HouseKind::block:
      return blockOf(c);
  }
  return 0;
}

}  // namespace nivora::geometry
