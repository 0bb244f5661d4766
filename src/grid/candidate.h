#pragma once
// A candidate: a digit that a cell may still take. The one name of a (cell, digit) pair for what
// a pattern deletes or places.
#include <vector>

#include "grid/constant_tables.h"

namespace nivora {

struct Candidate {
  CellIndex cell = noCell;
  int digit = 0;
  friend bool operator==(const Candidate&, const Candidate&) = default;
};

using CandidateList = std::vector<Candidate>;

}  // namespace nivora
