#pragma once
// Unique rectangle: corners a (two candidates, the pair), b in a's row, c in a's column and d at
// c's row and b's column, over exactly two blocks. Type 1: b and c hold only the pair, so the pair
// leaves d. Type 2: the two corners with three candidates share one extra digit, which leaves every
// other cell of their line (and of their block when they share one).
#include <vector>

#include "finders/advanced/finder_changes.h"
#include "grid/grid_state.h"

namespace nivora {

struct UniqueRectangleSearch {
  // 1 type 1; 2 type 2; 3 a rectangle with the corner sizes of type 2 gave nothing; 0 (the
  // callers' preset) when no rectangle was analysed. Callers act on 1 and 2 only.
  int urType = 0;
  CellIndex cornerA = noCell;  // the scan's cell: 81 after a search that found nothing
  CellIndex cornerB = noCell;
  CellIndex cornerC = noCell;
  // Type 2: the cells that lose the extra digit, in the order found; a cell may occur twice.
  std::vector<CellIndex> urElimCell;
  int urElimCount = 0;
};

// The search also clears stepFound at entry; callers that keep the flag clear it themselves.
UniqueRectangleSearch searchUniqueRectangle(const GridState& g);

// The fourth corner, at c's row and b's column.
CellIndex urFourthCorner(const UniqueRectangleSearch& found);

// Type 1: both digits of the pair leave d. Type 2: the extra digit leaves every listed cell that
// still holds it. Nothing when a deletion would leave a cell without candidates (a deadly pattern,
// which a puzzle with one solution never holds), and nothing for any other urType.
FinderChanges uniqueRectangleChanges(const GridState& g, const UniqueRectangleSearch& found);

}  // namespace nivora
