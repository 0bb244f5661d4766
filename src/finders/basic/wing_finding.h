#pragma once
// XY-wings and XYZ-wings as every applier takes them, silent or guided: the first wing of a
// finder's scan, with the cells that lose its digit z.
#include <array>
#include <cstdint>
#include <optional>

#include "grid/candidate.h"
#include "grid/grid_state.h"

namespace nivora {

// Where the wings stand: in the pivot's block and row, its block and column, or its row and
// column.
enum class WingShape : std::uint8_t { blockRow, blockColumn, rowColumn };

struct WingFinding {
  WingShape shape = WingShape::blockRow;
  std::array<int, 3> digits{};  // x, y, then z: XY the pivot's pair ascending; XYZ the finder's order
  CellIndex pivot = noCell, wing1 = noCell, wing2 = noCell;
  CandidateList eliminations;  // z from the reported cells that hold it, in the finder's order
  int z() const { return digits[2]; }
};

std::optional<WingFinding> xyWingFinding(const GridState& g);
std::optional<WingFinding> xyzWingFinding(const GridState& g);

}  // namespace nivora
