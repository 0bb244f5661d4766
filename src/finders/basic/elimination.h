#pragma once
// One candidate that a pattern rules out: the digit goes from the cell.
#include <vector>

#include "grid/constant_tables.h"

namespace nivora {

struct Elimination {
  CellIndex cell = noCell;
  int digit = 0;
  friend bool operator==(const Elimination&, const Elimination&) = default;
};

using EliminationList = std::vector<Elimination>;

}  // namespace nivora
