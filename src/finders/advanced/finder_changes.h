#pragma once
// What a finder's report does to the grid when its silent applier applies it: the candidates it
// deletes and the digits it places, in the applier's order (every deletion before any placement).
#include <vector>

#include "grid/candidate.h"

namespace nivora {

struct FinderChanges {
  CandidateList eliminations;  // each candidate once, and only while the cell holds it
  CandidateList placements;    // cellValue := digit, candidateMask := 0, filledCount + 1
  bool empty() const { return eliminations.empty() && placements.empty(); }
};

}  // namespace nivora
