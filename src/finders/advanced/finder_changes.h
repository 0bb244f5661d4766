#pragma once
// What a finder's report does to the grid when its silent applier applies it: the candidates it
// deletes and the digits it places, in the applier's order (every deletion before any placement).
#include <vector>

#include "grid/constant_tables.h"

namespace nivora {

struct CandidateRef {
  CellIndex cell = noCell;
  int digit = 0;
  bool operator==(const CandidateRef&) const = default;
};

struct FinderChanges {
  std::vector<CandidateRef> eliminations;  // each candidate once, and only while the cell holds it
  std::vector<CandidateRef> placements;    // cellValue := digit, candidateMask := 0, filledCount + 1
  bool empty() const { return eliminations.empty() && placements.empty(); }
};

}  // namespace nivora
