#pragma once
// Naked and hidden triples and quads: the first pattern, in a fixed order, that deletes at least
// one candidate. The finders read the candidate tables and change nothing.
//
// The result structs are in/out: callers pass their own step fields, and after a fruitless search
// houseKind, the digits and the cells still hold the last complete pattern that deleted nothing
// (or what the caller passed in when no pattern was ever complete). subsetKind alone tells
// whether something was found: "NAKED", "HIDDEN", or "" for nothing.
#include <cstdint>
#include <string>

#include "grid/candidate.h"
#include "grid/grid_state.h"

namespace nivora {

struct TripleResult {
  std::string houseKind;   // "row", "column", "block"
  std::string subsetKind;  // "NAKED", "HIDDEN", "" = nothing found
  std::uint8_t digit1 = 0, digit2 = 0, digit3 = 0;
  std::uint8_t cell1 = 0, cell2 = 0, cell3 = 0;  // naked: house order; hidden: order of the position union
};

struct QuadResult {
  std::string houseKind;
  std::string subsetKind;
  std::uint8_t digit1 = 0, digit2 = 0, digit3 = 0, digit4 = 0;
  std::uint8_t cell1 = 0, cell2 = 0, cell3 = 0, cell4 = 0;
};

void searchTriple(const GridState& g, TripleResult& r);
void searchQuad(const GridState& g, QuadResult& r);

// The candidates the reported pattern deletes, in the order the appliers delete them: for a naked
// pattern the other cells of its house in house order, each cell's digits in digit order; for a
// hidden pattern the pattern cells in reported order, each losing every digit outside the set.
// Empty unless subsetKind is "NAKED" or "HIDDEN".
CandidateList tripleEliminations(const GridState& g, const TripleResult& r);
CandidateList quadEliminations(const GridState& g, const QuadResult& r);

}  // namespace nivora
