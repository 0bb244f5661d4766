#pragma once
// Houses by kind for the basic finders: rows, then columns, then blocks.
#include <string>

#include "grid/grid_state.h"

namespace nivora::houses {

enum Kind { row = 0, column = 1, block = 2 };

inline const char* kindText(int kind) {
  static const char* const texts[3] = {"row", "column", "block"};
  return texts[kind];
}

// The kind named by a house-kind text, or -1.
inline int kindOf(const std::string& text) {
  for (int k = 0; k < 3; ++k)
    if (text == kindText(k)) return k;
  return -1;
}

// The cell at position p of house h.
constexpr CellIndex cellAt(int kind, int h, int p) {
  switch (kind) {
    case row:
      return 9 * h + p;
    case column:
      return 9 * p + h;
    default:
      return blockCells[h][p];
  }
}

// The 0-based house of the given kind that holds cell c.
constexpr int houseOf(int kind, CellIndex c) {
  switch (kind) {
    case row:
      return cellRow[c] - 1;
    case column:
      return cellColumn[c] - 1;
    default:
      return cellBlock[c] - 1;
  }
}

// The house's slot in the 108-slot tables.
constexpr int slotOf(int kind, int h) {
  switch (kind) {
    case row:
      return rowSlot(h);
    case column:
      return columnSlot(h);
    default:
      return blockSlot(h);
  }
}

inline const PositionMaskTable& positionMasks(const GridState& g, int kind) {
  switch (kind) {
    case row:
      return g.rowPositionMask;
    case column:
      return g.columnPositionMask;
    default:
      return g.blockPositionMask;
  }
}

}  // namespace nivora::houses
